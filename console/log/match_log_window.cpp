/*
 * Shows the log in a list and turns keys, the view's own call and the save button into copying or
 * saving. The log's signals drive the scrolling: an inserted row starts a short timer, while a
 * reset scrolls at once. Copying reads the entries through the model's roles, so times and labels
 * stay out of the clipboard; saving takes the log's file text, which has both.
 */
#include "console/log/match_log_window.h"

#include "common/files/safe_save.h"
#include "common/result.h"
#include "common/text/line_breaks.h"
#include "console/log/clipboard_copy.h"
#include "console/log/log_entry_delegate.h"
#include "console/log/log_view.h"
#include "console/log/match_log.h"

#include <QAction>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

constexpr int FrameMs = 16;

} // namespace

MatchLogWindow::MatchLogWindow(MatchLog &log, Dialogs *dialogs, QWidget *console)
    : QWidget(console, Qt::Window)
    , m_log(log)
    , m_dialogs(dialogs, this) {
    setObjectName(QStringLiteral("MatchLog"));
    setWindowTitle(QStringLiteral("実況ログ"));

    m_view = new LogView([this] { copyCurrent(); }, this);
    // The view does not take ownership of its delegate; being the delegate's parent is what gets
    // it deleted.
    m_view->setItemDelegate(new LogEntryDelegate(m_view));
    m_view->setModel(&m_log);
    m_view->setObjectName(QStringLiteral("entries"));
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto *saveButton = new QPushButton(QStringLiteral("保存…"), this);
    saveButton->setObjectName(QStringLiteral("save"));
    saveButton->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_view);
    layout->addWidget(saveButton, 0, Qt::AlignRight);
    resize(560, 360);

    addShortcut(QKeySequence::Copy, [this] { copySelected(); });
    addShortcut(QKeySequence::SelectAll, [this] { m_view->selectAll(); });
    connect(saveButton, &QPushButton::clicked, this, &MatchLogWindow::save);
    // The newest entry stays in sight. It comes into sight at the next frame rather than within
    // the click that copied it: the window scrolls after the clipboard has answered a paste,
    // and a few copies at once scroll it once.
    m_scroll.setSingleShot(true);
    m_scroll.setInterval(FrameMs);
    connect(&m_scroll, &QTimer::timeout, m_view, &QAbstractItemView::scrollToBottom);
    connect(&m_log, &QAbstractItemModel::rowsInserted, this, [this] {
        // A running timer is left alone, as starting it again would put the scroll off with every
        // copy. Entries added at 0, 5 and 10 ms are scrolled to once, about 16 ms after the first.
        if (!m_scroll.isActive())
            m_scroll.start();
    });
    // Connected after setModel(), so the view has handled the reset itself before it is scrolled.
    connect(&m_log, &QAbstractItemModel::modelReset, m_view, &QAbstractItemView::scrollToBottom);
    m_view->scrollToBottom();
}

template <typename Slot> void MatchLogWindow::addShortcut(QKeySequence keys, Slot slot) {
    auto *action = new QAction(this);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, slot);
    // The shortcut works only once the action belongs to a widget of the window; having the window
    // as parent is not enough.
    addAction(action);
}

void MatchLogWindow::copyCurrent() {
    const QModelIndex current = m_view->currentIndex();
    if (current.isValid() && current.data(MatchLog::StandsRole).toBool())
        copyToClipboard(current.data(MatchLog::TextRole).toString());
}

void MatchLogWindow::copySelected() {
    QModelIndexList rows = m_view->selectionModel()->selectedRows();
    // The selection model promises no order. Indexes of one list compare by row, so rows picked as
    // 4, then 1, are copied as 1, then 4.
    std::sort(rows.begin(), rows.end());
    QString text;
    for (const QModelIndex &row : rows) {
        if (row.data(MatchLog::StandsRole).toBool())
            text += row.data(MatchLog::TextRole).toString() + crLf();
    }
    // With nothing selected, or only undone entries, the clipboard keeps what it holds.
    if (!text.isEmpty())
        copyToClipboard(text);
}

void MatchLogWindow::save() {
    const QString path = m_dialogs->chooseFileToSave(
        QStringLiteral("logFile"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QString());
    // An empty path means no file was chosen, and is tested first so that no question about
    // replacing is asked then.
    if (path.isEmpty() || !mayReplaceFile(*m_dialogs, path))
        return;
    // The log is read only now, so entries added while the dialogs were open are saved too. A
    // Problem that holds something means the save failed.
    if (const Problem problem = saveWholeFile(path, m_log.fileText().toUtf8()))
        m_dialogs->showMessage(*problem);
}
