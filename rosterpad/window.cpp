/*
 * Builds the roster window in code and carries text from its boxes through the preview to a file.
 * The constructor creates the controls from the places in RosterpadLayout, and the button and menu
 * entries then call the members by signal. Composing reads the boxes and replaces the preview;
 * saving reads the preview alone, so box edits reach a file only after a compose. Failures in
 * either step come back as a problem text, shown through m_dialogs.
 */
#include "rosterpad/window.h"

#include "control_place.h"
#include "dialogs.h"
#include "layout.h"
#include "line_breaks.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace Layout = RosterpadLayout;

namespace {

// With 25 values, rows 0 to 22 are the players, row 23 the manager and row 24 the team name.
constexpr int ManagerRow = RosterSize - 2;
constexpr int TeamRow = RosterSize - 1;
// buildBoxes relies on this: with fewer player rows some entries of m_boxes would stay null, and
// composing would dereference them.
static_assert(Layout::PlayerRows == ManagerRow, "the roster's rows are the players, then two");

// Sets no position, so each caller places the label itself. AlignTop replaces QLabel's default of
// centring the text vertically.
QLabel *label(QWidget *area, const ControlPlace &place, Qt::Alignment alignment) {
    auto *l = new QLabel(place.caption, area);
    l->setObjectName(place.name);
    l->setAlignment(alignment | Qt::AlignTop);
    return l;
}

QLineEdit *box(QWidget *area, const ControlPlace &place) {
    auto *b = new QLineEdit(area);
    putInPlace(b, place);
    return b;
}

} // namespace

RosterWindow::RosterWindow(Dialogs *dialogs, QWidget *parent)
    : QMainWindow(parent)
    , m_dialogs(dialogs, this) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("client"));
    setCentralWidget(area);
    buildLabels(area);
    buildBoxes(area);
    buildPreview(area);
    buildMenus();
    // Comes after the build calls, since it links the boxes, preview and button they create.
    setTabOrder();

    // The layout's height leaves out the menu bar, so its height is added; buildMenus has to run
    // first for the hint to count its entries.
    resize(twipsToPixels(Layout::ClientWidth),
           twipsToPixels(Layout::ClientHeight) + menuBar()->sizeHint().height());
    m_boxes[0]->setFocus();
}

RosterWindow::~RosterWindow() = default;

void RosterWindow::buildLabels(QWidget *area) {
    placeInTwips(label(area, Layout::TeamHead, Qt::AlignRight), Layout::TeamHead.place);
    QLabel *manager = label(area, Layout::ManagerHead, Qt::AlignHCenter);
    // Sized to its caption before the move, so only left and top of the layout's place are used.
    manager->adjustSize();
    manager->move(twipsToPixels(Layout::ManagerHead.place.left),
                  twipsToPixels(Layout::ManagerHead.place.top));
}

void RosterWindow::buildBoxes(QWidget *area) {
    for (int row = 0; row < Layout::PlayerRows; ++row)
        m_boxes[row] = box(area, {Layout::PlayerBoxes, row});
    m_boxes[ManagerRow] = box(area, Layout::ManagerBox);
    m_boxes[TeamRow] = box(area, Layout::TeamBox);
}

void RosterWindow::buildPreview(QWidget *area) {
    m_preview = new QPlainTextEdit(area);
    putInPlace(m_preview, Layout::Preview);
    m_preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the button: a TAB character has no place in a roster.
    m_preview->setTabChangesFocus(true);

    const ControlPlace compose(Layout::Compose);
    m_compose = new QPushButton(compose.caption, area);
    putInPlace(m_compose, compose);
    m_compose->setAutoDefault(false);
    connect(m_compose, &QPushButton::clicked, this, &RosterWindow::composeRoster);
}

void RosterWindow::buildMenus() {
    QMenu *control = menuBar()->addMenu(QStringLiteral("コントロール"));
    control->setObjectName(QStringLiteral("ctr"));
    QAction *save = control->addAction(QStringLiteral("保存"));
    save->setObjectName(QStringLiteral("save"));
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    addAction(save); // keeps the shortcut alive while the menu is closed
    connect(save, &QAction::triggered, this, &RosterWindow::saveRoster);
    QAction *end = control->addAction(QStringLiteral("終了"));
    end->setObjectName(QStringLiteral("End"));
    connect(end, &QAction::triggered, this, &QWidget::close);

    QMenu *help = menuBar()->addMenu(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("Help"));
    QAction *info = help->addAction(QStringLiteral("バージョン情報"));
    info->setObjectName(QStringLiteral("VarInfo"));
    connect(info, &QAction::triggered, this, [this] { m_dialogs->showAbout(); });
}

void RosterWindow::setTabOrder() {
    // Players 1 to 23, the manager, then the team name, though that box stands at the top.
    QList<QWidget *> order(m_boxes.cbegin(), m_boxes.cend());
    order.append(m_preview);
    order.append(m_compose);
    // Links neighbours in pairs: 27 widgets give 26 calls. The QWidget:: prefix is needed because
    // this member hides the static function.
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void RosterWindow::composeRoster() {
    RosterValues boxes;
    for (int row = 0; row < RosterSize; ++row)
        boxes[row] = m_boxes[row]->text();
    // The leading :: picks the free function; the member of the same name would hide it. On a
    // problem the preview keeps its earlier text.
    const Result<QString> roster = ::composeRoster(boxes);
    if (!roster.ok()) {
        m_dialogs->showMessage(roster.problem());
        return;
    }
    // A multi-line box keeps '\n' breaks; CR LF would show as two.
    m_preview->setPlainText(withLf(roster.value()));
}

void RosterWindow::saveRoster() {
    // An empty path ends the save with nothing written and no message.
    const QString path = m_dialogs->chooseFileToSave(QStringLiteral("CommonDialog1"));
    if (path.isEmpty())
        return;
    // The raw text, as toPlainText() would turn a no-break space into a plain one.
    if (const Problem problem = ::saveRoster(path, m_preview->document()->toRawText()))
        m_dialogs->showMessage(*problem);
}
