#include "rosterpad/roster_window.h"

#include "common/app/dialogs.h"
#include "common/controls/beginning_in_view.h"
#include "common/controls/box_text.h"
#include "common/controls/control_place.h"
#include "common/controls/placed_controls.h"
#include "common/controls/row_tool_tip.h"
#include "common/files/file_names.h"
#include "common/files/safe_save.h"
#include "common/look/window_zoom.h"
#include "common/roster/roster_folder.h"
#include "common/text/line_breaks.h"
#include "rosterpad/roster_layout.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace Layout = RosterpadLayout;

namespace {

constexpr int ManagerRow = RosterSize - 2;
constexpr int TeamRow = RosterSize - 1;
static_assert(Layout::PlayerRows == ManagerRow, "the roster's rows are the players, then two");

const QString Caption = QStringLiteral("Form1");
const QString FileDialog = QStringLiteral("CommonDialog1");

QAction *addCommand(QMenu *menu, const char *name, const QString &caption, QKeySequence shortcut) {
    QAction *action = menu->addAction(caption);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

Question stalePreviewQuestion() {
    return {QStringLiteral(
                "プレビューは今のボックスの内容ではありません。保存する前に組み立てますか？\n"
                "「いいえ」ならプレビューをそのまま保存します。"),
            {Choice::Yes, Choice::No, Choice::Cancel},
            Choice::Yes,
            Choice::Cancel};
}

// Asked before a preview is saved that Kicktalk would not read as the 25 values it holds.
Question valueCountQuestion(int count) {
    return {QStringLiteral("プレビューは %1 個の値です。Kicktalk は %2 個を読みます。"
                           "このまま保存しますか？")
                .arg(count)
                .arg(RosterSize),
            {Choice::Yes, Choice::No},
            Choice::No,
            Choice::No};
}

Question unsavedChangesQuestion(const QString &file) {
    const QString roster = file.isEmpty()
                               ? QStringLiteral("メンバー表")
                               : QStringLiteral("「%1」").arg(QFileInfo(file).fileName());
    return {QStringLiteral("%1は変更されています。変更を保存しますか？").arg(roster),
            {Choice::Save, Choice::Discard, Choice::Cancel},
            Choice::Save,
            Choice::Cancel};
}

// The file name offered for a roster of another team than its file's: the team name and ".txt",
// each character that a file name cannot hold on Windows or Linux as "_", a long name cut to what
// a file system takes; none without a team name.
QString teamFileName(const QString &team) {
    QString name = team.trimmed();
    if (name.isEmpty())
        return QString();
    const QStringView notInNames = u"\\/:*?\"<>|";
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || notInNames.contains(c))
            c = u'_';
    }
    return fittedFileName(name, QStringLiteral(".txt"));
}

// A value read from a file may span lines, which no box can hold: its line breaks become blanks.
// Returns the rows changed so.
QList<int> joinLines(RosterValues &values) {
    QList<int> joined;
    for (int row = 0; row < RosterSize; ++row) {
        const QString oneLine = withLf(values[row]).replace(u'\n', u' ');
        if (oneLine == values[row])
            continue;
        values[row] = oneLine;
        joined.append(row);
    }
    return joined;
}

QString joinedLinesMessage(const QString &path, const QList<int> &rows) {
    QStringList boxes;
    for (int row : rows)
        boxes.append(rosterBoxName(row));
    return QStringLiteral("「%1」の%2の値は複数行にわたるため、改行を空白にして開きました。")
        .arg(QDir::toNativeSeparators(path), boxes.join(QStringLiteral("・")));
}

} // namespace

RosterWindow::RosterWindow(Dialogs *dialogs, QWidget *parent)
    : QMainWindow(parent)
    , m_dialogs(dialogs, this) {
    setObjectName(Caption);
    setWindowTitle(Caption);
    tellSettingsProblems(this, *m_dialogs);
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("client"));
    setCentralWidget(area);
    buildLabels(area);
    buildBoxes(area);
    buildPreview(area);
    buildMenus();
    setTabOrder();
    buildZoom();
    m_boxes[0]->setFocus();
}

RosterWindow::~RosterWindow() = default;

void RosterWindow::buildLabels(QWidget *area) {
    placedLabel(area, Layout::TeamHead, Qt::AlignRight);
    placedLabel(area, Layout::ManagerHead, Qt::AlignHCenter);
}

void RosterWindow::buildBoxes(QWidget *area) {
    for (int row = 0; row < Layout::PlayerRows; ++row)
        m_boxes[row] = placedTextBox(area, {Layout::PlayerBoxes, row});
    m_boxes[ManagerRow] = placedTextBox(area, Layout::ManagerBox);
    m_boxes[TeamRow] = placedTextBox(area, Layout::TeamBox);
    for (int row = 0; row < RosterSize; ++row) {
        keepRowToolTip(m_boxes[row], rosterRowName(row));
        keepBeginningInView(m_boxes[row]);
        connect(m_boxes[row], &QLineEdit::textChanged, this, &RosterWindow::noteChange);
    }
}

void RosterWindow::buildPreview(QWidget *area) {
    m_preview = new QPlainTextEdit(area);
    putInPlace(m_preview, Layout::Preview);
    m_preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the button: a TAB character has no place in a roster.
    m_preview->setTabChangesFocus(true);
    connect(m_preview, &QPlainTextEdit::textChanged, this, &RosterWindow::noteChange);

    m_compose = placedButton(area, Layout::Compose);
    connect(m_compose, &QPushButton::clicked, this, &RosterWindow::composeRoster);
}

void RosterWindow::buildMenus() {
    QMenu *control = menuBar()->addMenu(QStringLiteral("コントロール"));
    control->setObjectName(QStringLiteral("ctr"));
    QAction *newRoster =
        addCommand(control, "new", QStringLiteral("新規(&N)"), QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(newRoster, &QAction::triggered, this, &RosterWindow::newRoster);
    QAction *open = addCommand(control, "open", QStringLiteral("開く(&O)…"),
                               QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(open, &QAction::triggered, this, &RosterWindow::openRoster);
    QAction *save =
        addCommand(control, "save", QStringLiteral("保存"), QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(save, &QAction::triggered, this, &RosterWindow::saveRoster);
    // The shortcuts stay alive while the menu is closed.
    addActions({newRoster, open, save});
    QAction *end = control->addAction(QStringLiteral("終了"));
    end->setObjectName(QStringLiteral("End"));
    connect(end, &QAction::triggered, this, &QWidget::close);

    QMenu *help = menuBar()->addMenu(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("Help"));
    QAction *info = help->addAction(QStringLiteral("バージョン情報"));
    info->setObjectName(QStringLiteral("VarInfo"));
    connect(info, &QAction::triggered, this, [this] { m_dialogs->showAbout(); });
}

// The window's zoom; the system places the window, the zoom then keeps it on the screen.
void RosterWindow::buildZoom() {
    new WindowZoom(this,
                   {QStringLiteral("rosterpadZoom"),
                    QSize(Layout::ClientWidth, Layout::ClientHeight),
                    Layout::SmallestZoom,
                    {}},
                   findChild<QMenu *>(QStringLiteral("Help")));
}

void RosterWindow::setTabOrder() {
    // Players 1 to 23, the manager, then the team name, though that box stands at the top.
    QList<QWidget *> order(m_boxes.cbegin(), m_boxes.cend());
    order.append(m_preview);
    order.append(m_compose);
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

bool RosterWindow::composeRoster() {
    const RosterValues boxes = boxTexts();
    const Result<QString> roster = ::composeRoster(boxes);
    if (!roster.ok()) {
        m_dialogs->showMessage(roster.problem());
        return false;
    }
    // A multi-line box keeps '\n' breaks; CR LF would show as two. The same text again is no
    // change to save.
    const QString preview = withLf(roster.value());
    if (withLf(boxText(m_preview)) != preview)
        m_preview->setPlainText(preview);
    m_composedFrom = boxes;
    return true;
}

bool RosterWindow::saveRoster() {
    if (!previewShowsTheBoxes()) {
        const Choice choice = m_dialogs->ask(stalePreviewQuestion());
        if (choice == Choice::Cancel || (choice == Choice::Yes && !composeRoster()))
            return false;
    }
    const QString preview = boxText(m_preview);
    if (!mayBeSavedAsItStands(preview))
        return false;
    // A form typed over with another team is another roster: it is offered a file of its own,
    // beside its file, and its file is replaced only when the operator says so.
    const QString team = m_boxes[TeamRow]->text();
    const bool sameTeam = !m_file.isEmpty() && team == m_fileTeam;
    RosterDialogStart start = rosterDialogStart(m_file);
    if (!sameTeam || start.fileName.isEmpty())
        start.fileName = teamFileName(team);
    const QString path = m_dialogs->chooseFileToSave(FileDialog, start.folder, start.fileName);
    if (path.isEmpty())
        return false;
    // Saving the same team again replaces the form's own file without a question.
    const bool ownFile = sameTeam && QFileInfo(path) == QFileInfo(m_file);
    if (!ownFile && !mayReplaceFile(*m_dialogs, path))
        return false;
    if (const Problem problem = ::saveRoster(path, preview)) {
        m_dialogs->showMessage(*problem);
        return false;
    }
    rememberRosterFolder(path);
    setCurrentFile(path);
    return true;
}

bool RosterWindow::mayBeSavedAsItStands(const QString &preview) {
    // A preview that cannot be written is refused by the save itself, naming the file.
    const Result<QByteArray> bytes = rosterBytes(preview);
    if (!bytes.ok())
        return true;
    const int count = rosterValueCount(bytes.value());
    return count == RosterSize || m_dialogs->ask(valueCountQuestion(count)) == Choice::Yes;
}

void RosterWindow::newRoster() {
    if (!mayReplaceTheRoster())
        return;
    showRoster(RosterValues(), QString());
    m_composedFrom.reset();
    setCurrentFile(QString());
    m_boxes[0]->setFocus();
}

void RosterWindow::openRoster() {
    if (!mayReplaceTheRoster())
        return;
    const QString path = m_dialogs->chooseFileToOpen(FileDialog, rosterFolder(), QString());
    if (path.isEmpty())
        return;
    Result<RosterValues> read = readRosterFile(path);
    if (!read.ok()) {
        m_dialogs->showMessage(read.problem());
        return;
    }
    RosterValues values = std::move(read).value();
    if (const Problem problem = tooLongForBoxes(values, m_boxes[0]->maxLength(), path)) {
        m_dialogs->showMessage(*problem);
        return;
    }
    const QList<int> joined = joinLines(values);
    // Values as read always compose; should one not, nothing is opened.
    const Result<QString> preview = ::composeRoster(values);
    if (!preview.ok()) {
        m_dialogs->showMessage(preview.problem());
        return;
    }
    showRoster(values, withLf(preview.value()));
    rememberRosterFolder(path);
    setCurrentFile(path);
    if (joined.isEmpty())
        return;
    // The boxes no longer hold what the file does.
    noteChange();
    m_dialogs->showMessage(joinedLinesMessage(path, joined));
}

void RosterWindow::closeEvent(QCloseEvent *event) {
    if (mayReplaceTheRoster())
        event->accept();
    else
        event->ignore();
}

RosterValues RosterWindow::boxTexts() const {
    RosterValues texts;
    for (int row = 0; row < RosterSize; ++row)
        texts[row] = m_boxes[row]->text();
    return texts;
}

bool RosterWindow::previewShowsTheBoxes() const {
    if (m_composedFrom)
        return *m_composedFrom == boxTexts();
    // Never composed: a preview typed into an empty form is the roster as it stands, while an
    // empty preview is no roster at all.
    return boxTexts() == RosterValues() && !m_preview->document()->isEmpty();
}

bool RosterWindow::mayReplaceTheRoster() {
    if (!m_unsaved)
        return true;
    switch (m_dialogs->ask(unsavedChangesQuestion(m_file))) {
    case Choice::Save:
        return saveRoster();
    case Choice::Discard:
        return true;
    default:
        return false;
    }
}

void RosterWindow::showRoster(const RosterValues &values, const QString &preview) {
    for (int row = 0; row < RosterSize; ++row)
        m_boxes[row]->setText(values[row]);
    m_preview->setPlainText(preview);
    m_composedFrom = values;
}

void RosterWindow::setCurrentFile(const QString &path) {
    m_file = path;
    m_fileTeam = m_boxes[TeamRow]->text();
    m_unsaved = false;
    updateCaption();
}

void RosterWindow::noteChange() {
    m_unsaved = true;
    updateCaption();
}

void RosterWindow::updateCaption() {
    // Until a file is opened or saved the caption is the bare window name, with no mark.
    if (m_file.isEmpty()) {
        setWindowTitle(Caption);
        return;
    }
    setWindowTitle(QStringLiteral("%1 - %2[*]").arg(Caption, QFileInfo(m_file).fileName()));
    setWindowModified(m_unsaved);
}
