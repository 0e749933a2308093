#include "console/log/match_log_window.h"

#include "common/result.h"
#include "common/safe_save.h"
#include "console/log/match_log.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QStandardPaths>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// An entry as tall as its lines, wrapped to the width of the view. The tree view measures
// entries without a width, and would make a wrapped entry too short to show its end.
class WrappedEntry : public QStyledItemDelegate {
public:
    explicit WrappedEntry(QAbstractItemView *view)
        : QStyledItemDelegate(view)
        , m_view(view) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        QStyleOptionViewItem wrapped(option);
        // The style wraps text only within a valid rectangle; its height plays no part.
        wrapped.rect.setSize(QSize(m_view->viewport()->width(), 1));
        return QStyledItemDelegate::sizeHint(wrapped, index);
    }

private:
    QAbstractItemView *m_view;
};

// The entries, with Enter copying the current one again. A flat tree scrolled an entry at a
// time: it measures only the entries in sight and those at the bottom that set how far it
// scrolls, where a list view measures every entry whenever one is added. An entry of several
// lines (a post) shows them all, long lines wrapped.
class LogView : public QTreeView {
public:
    explicit LogView(MatchLogWindow *window)
        : QTreeView(window)
        , m_window(window) {
        setHeaderHidden(true);
        setRootIsDecorated(false);
        setItemsExpandable(false);
        setExpandsOnDoubleClick(false);
        setUniformRowHeights(false);
        setWordWrap(true);
        setItemDelegate(new WrappedEntry(this));
        setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

protected:
    void keyPressEvent(QKeyEvent *event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            m_window->copyCurrent();
            return;
        }
        QTreeView::keyPressEvent(event);
    }

    void resizeEvent(QResizeEvent *event) override {
        QTreeView::resizeEvent(event);
        // Wrapped to another width, the entries are measured again as they come into sight.
        if (event->size().width() != event->oldSize().width())
            scheduleDelayedItemsLayout();
    }

private:
    MatchLogWindow *m_window;
};

} // namespace

MatchLogWindow::MatchLogWindow(MatchLog &log, Dialogs *dialogs, QWidget *console)
    : QWidget(console, Qt::Window)
    , m_log(log)
    , m_dialogs(dialogs, this) {
    setObjectName(QStringLiteral("MatchLog"));
    setWindowTitle(QStringLiteral("実況ログ"));

    m_view = new LogView(this);
    m_view->setObjectName(QStringLiteral("entries"));
    m_view->setModel(&m_log);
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
    connect(m_view, &QAbstractItemView::doubleClicked, this, &MatchLogWindow::copyCurrent);
    connect(saveButton, &QPushButton::clicked, this, &MatchLogWindow::save);
    // The newest entry stays in sight.
    connect(&m_log, &QAbstractItemModel::rowsInserted, m_view, &QAbstractItemView::scrollToBottom);
    connect(&m_log, &QAbstractItemModel::modelReset, m_view, &QAbstractItemView::scrollToBottom);
    m_view->scrollToBottom();
}

template <typename Slot> void MatchLogWindow::addShortcut(QKeySequence keys, Slot slot) {
    auto *action = new QAction(this);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, slot);
    addAction(action);
}

void MatchLogWindow::copyCurrent() {
    const QModelIndex current = m_view->currentIndex();
    if (current.isValid() && current.data(MatchLog::StandsRole).toBool())
        QGuiApplication::clipboard()->setText(current.data(MatchLog::TextRole).toString());
}

void MatchLogWindow::copySelected() {
    QModelIndexList rows = m_view->selectionModel()->selectedRows();
    std::sort(rows.begin(), rows.end());
    QString text;
    for (const QModelIndex &row : rows) {
        if (row.data(MatchLog::StandsRole).toBool())
            text += row.data(MatchLog::TextRole).toString() + QStringLiteral("\r\n");
    }
    if (!text.isEmpty())
        QGuiApplication::clipboard()->setText(text);
}

void MatchLogWindow::save() {
    const QString path = m_dialogs->chooseFileToSave(
        QStringLiteral("logFile"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QString());
    if (path.isEmpty() || !mayReplaceFile(*m_dialogs, path))
        return;
    if (const Problem problem = saveWholeFile(path, m_log.fileText().toUtf8()))
        m_dialogs->showMessage(*problem);
}
