#include "rosterpad/window.h"

#include "dialogs.h"
#include "line_breaks.h"
#include "twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

constexpr int ClientWidth = 8415;
constexpr int ClientHeight = 9405;
constexpr int BoxLeft = 960;
constexpr int BoxWidth = 1500;
constexpr int BoxHeight = 270;
constexpr int PlayerTop = 960;
constexpr int PlayerStep = 240;
constexpr int ManagerRow = RosterSize - 2;
constexpr int TeamRow = RosterSize - 1;

QLabel *label(QWidget *area, const char *name, const QString &caption, Qt::Alignment alignment) {
    auto *l = new QLabel(caption, area);
    l->setObjectName(QLatin1String(name));
    l->setAlignment(alignment | Qt::AlignTop);
    return l;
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
    setTabOrder();

    resize(twipsToPixels(ClientWidth),
           twipsToPixels(ClientHeight) + menuBar()->sizeHint().height());
    m_boxes[0]->setFocus();
}

RosterWindow::~RosterWindow() = default;

void RosterWindow::buildLabels(QWidget *area) {
    placeInTwips(label(area, "Label1", QStringLiteral("チーム名"), Qt::AlignRight), 120, 240, 735,
                 255);
    // The manager's label is as large as its text.
    QLabel *manager = label(area, "Label2", QStringLiteral("監督"), Qt::AlignHCenter);
    manager->adjustSize();
    manager->move(twipsToPixels(480), twipsToPixels(600));
}

void RosterWindow::buildBoxes(QWidget *area) {
    for (int row = 0; row < RosterSize; ++row) {
        m_boxes[row] = new QLineEdit(area);
        m_boxes[row]->setObjectName(QStringLiteral("Text1(%1)").arg(row));
    }
    placeInTwips(m_boxes[TeamRow], BoxLeft, 240, BoxWidth, BoxHeight);
    placeInTwips(m_boxes[ManagerRow], BoxLeft, 600, BoxWidth, BoxHeight);
    for (int row = 0; row < ManagerRow; ++row)
        placeInTwips(m_boxes[row], BoxLeft, PlayerTop + PlayerStep * row, BoxWidth, BoxHeight);
}

void RosterWindow::buildPreview(QWidget *area) {
    m_preview = new QPlainTextEdit(area);
    m_preview->setObjectName(QStringLiteral("Text2"));
    m_preview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the button: a TAB character has no place in a roster.
    m_preview->setTabChangesFocus(true);
    placeInTwips(m_preview, 2640, 240, 1455, 6255);

    auto *compose = new QPushButton(QStringLiteral("Command1"), area);
    compose->setObjectName(QStringLiteral("Command1"));
    compose->setAutoDefault(false);
    placeInTwips(compose, 1920, 6600, 1215, 255);
    connect(compose, &QPushButton::clicked, this, &RosterWindow::composeRoster);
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
    order.append(centralWidget()->findChild<QPushButton *>(QStringLiteral("Command1")));
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void RosterWindow::composeRoster() {
    RosterValues boxes;
    for (int row = 0; row < RosterSize; ++row)
        boxes[row] = m_boxes[row]->text();
    const Result<QString> roster = ::composeRoster(boxes);
    if (!roster.ok()) {
        m_dialogs->showMessage(roster.problem());
        return;
    }
    // A multi-line box keeps '\n' breaks; CR LF would show as two.
    m_preview->setPlainText(withLf(roster.value()));
}

void RosterWindow::saveRoster() {
    const QString path = m_dialogs->chooseFileToSave(QStringLiteral("CommonDialog1"));
    if (path.isEmpty())
        return;
    // The raw text, as toPlainText() would turn a no-break space into a plain one.
    if (const Problem problem = ::saveRoster(path, m_preview->document()->toRawText()))
        m_dialogs->showMessage(*problem);
}
