/*
 * Builds the match console's window and wires its controls to the functions that record events and
 * write reports. The constructor fills m_sheet with widgets, then creates the clock, connects the
 * signals and sets the starting values; later stages use pointers and object names set by earlier
 * ones, so that order matters. A click on a player, roster, report or kick-off button goes through
 * runOperation, which makes the change and puts the resulting step on the undo stack. The undo
 * keys are split by focus: in a text box they act on the typing, elsewhere on the stack.
 */
#include "window.h"

#include "clock.h"
#include "dialogs.h"
#include "events.h"
#include "goal_count.h"
#include "kick_off_step.h"
#include "outlined_option.h"
#include "reports.h"
#include "roster_file.h"
#include "roster_load.h"
#include "row_tool_tip.h"
#include "sheet_step.h"
#include "twips.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QUndoStack>

namespace {

// Positions and sizes are in twips and become pixels when a widget is placed. RowTop and
// ManagerRowTop count from the top of the client area, ClientLeft and ClientTop from the corner of
// the screen.
constexpr int ClientWidth = 9900;
constexpr int ClientHeight = 7725;
constexpr int ClientLeft = 1500;
constexpr int ClientTop = 1200;
constexpr int RowTop = 840;
constexpr int RowStep = 240;
constexpr int ManagerRowTop = 6480;

// The index becomes part of the object name: "Text6" and 3 give "Text6(3)".
QString indexed(const char *name, int index) {
    return QLatin1String(name) + u'(' + QString::number(index) + u')';
}

QLineEdit *textBox(QWidget *area, const QString &name, Qt::Alignment alignment) {
    auto *box = new QLineEdit(area);
    box->setObjectName(name);
    box->setAlignment(alignment | Qt::AlignVCenter);
    return box;
}

QPushButton *button(QWidget *area, const QString &name, const QString &caption) {
    auto *b = new QPushButton(caption, area);
    // bindEvents finds several buttons by this name, so a name changed in a build method must be
    // changed there too.
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

QLabel *label(QWidget *area, const QString &name, const QString &caption,
              Qt::Alignment alignment = Qt::AlignLeft) {
    auto *l = new QLabel(caption, area);
    l->setObjectName(name);
    l->setAlignment(alignment | Qt::AlignTop);
    return l;
}

QFont scoreFont() {
    QFont font;
    // The Windows family first; IPAPGothic is what Linux draws in its place.
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
    font.setPointSizeF(14.25);
    font.setBold(true);
    return font;
}

QLabel *scoreLabel(QWidget *area, const QString &name) {
    QLabel *score = label(area, name, name, Qt::AlignHCenter);
    score->setFont(scoreFont());
    return score;
}

// One option button of the middle column. `index` is its id in the button group, its slot in
// m_sheet.options and the number of its EventKind; an invalid captionColour keeps the palette's
// own colour.
struct OptionPlace {
    int index;
    const char *caption;
    int top;
    int width;
    QColor captionColour;
    bool outlined = false; // a light colour, unreadable on the window without an edge
};

// The whole combination must match, so Ctrl+Shift+C is not the close key.
bool isCloseKey(const QKeyEvent *event) {
    return event->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_C);
}

enum class TypingKey { None, Undo, Redo };

// These are the same keys that buildMenus gives to undo and redo. A shortcut added there needs an
// entry here as well, or the event filter will not keep it for the typing.
TypingKey typingKey(const QKeyEvent *event) {
    const QKeyCombination key = event->keyCombination();
    if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_Z))
        return TypingKey::Undo;
    if (key == QKeyCombination(Qt::ControlModifier, Qt::Key_Y) ||
        key == QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_Z))
        return TypingKey::Redo;
    return TypingKey::None;
}

// Takes back or makes again the operator's typing in a text box, the period box's edit field
// or the report box.
void undoTyping(QObject *textBox, TypingKey key) {
    // The combo box has no undo of its own, so its line edit takes its place and the next branch
    // handles it. An object that is neither kind of box is left alone.
    if (auto *combo = qobject_cast<QComboBox *>(textBox))
        textBox = combo->lineEdit();
    if (auto *box = qobject_cast<QLineEdit *>(textBox))
        key == TypingKey::Undo ? box->undo() : box->redo();
    else if (auto *report = qobject_cast<QPlainTextEdit *>(textBox))
        key == TypingKey::Undo ? report->undo() : report->redo();
}

} // namespace

ConsoleWindow::ConsoleWindow(Dialogs *dialogs, QWidget *parent, MatchClock::TimeSource now)
    : QMainWindow(parent)
    , m_undoStack(new QUndoStack(this))
    , m_dialogs(dialogs, this) {
    setObjectName(QStringLiteral("Live"));
    setWindowTitle(QStringLiteral("Kicktalk"));
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("client"));
    setCentralWidget(area);
    // The build methods fill m_sheet's widget pointers, so they come before anything that reads
    // them. The order in which they create widgets also decides the tab order after the player
    // buttons.
    buildTopStrip(area);
    buildPlayerRows(area);
    buildManagerRow(area);
    buildMiddleColumn(area);
    buildReportBox(area);
    buildMenus();
    for (Side side : {Side::Home, Side::Away}) {
        for (int row = 0; row < NameRows; ++row)
            keepRowToolTip(m_sheet.cells(side).names[row], rosterRowName(row));
    }

    // The clock comes before bindEvents, which connects the clock box to it, and both come before
    // startUp, whose first text in that box should already reach the clock.
    m_clock = new MatchClock(m_sheet, this, std::move(now));
    bindEvents();
    setTabOrder();
    watchTextBoxKeys();

    // The menu bar takes its height from the window, so the window grows by that height and moves
    // up by the same amount: the client area keeps its size and its place on the screen.
    const int menuHeight = menuBar()->sizeHint().height();
    setGeometry(twipsToPixels(ClientLeft), twipsToPixels(ClientTop) - menuHeight,
                twipsToPixels(ClientWidth), twipsToPixels(ClientHeight) + menuHeight);
    startUp();
    m_sheet.home.buttons[0]->setFocus();
}

ConsoleWindow::~ConsoleWindow() = default;

void ConsoleWindow::buildTopStrip(QWidget *area) {
    placeInTwips(button(area, QStringLiteral("Command5"), QStringLiteral("入力")), 480, 480, 975,
                 255);
    m_sheet.home.names[TeamRow] = textBox(area, indexed("Text6", TeamRow), Qt::AlignLeft);
    placeInTwips(m_sheet.home.names[TeamRow], 1560, 480, 1695, 270);

    m_sheet.bar = new QProgressBar(area);
    m_sheet.bar->setObjectName(QStringLiteral("ProgressBar1"));
    m_sheet.bar->setRange(0, MatchClock::BarMaximum);
    m_sheet.bar->setValue(0);
    m_sheet.bar->setTextVisible(false);
    placeInTwips(m_sheet.bar, 2400, 240, 5055, 135);

    m_sheet.home.score = scoreLabel(area, QStringLiteral("Label8"));
    placeInTwips(m_sheet.home.score, 3480, 360, 375, 375);

    m_sheet.period = new QComboBox(area);
    m_sheet.period->setObjectName(QStringLiteral("Combo1"));
    m_sheet.period->setEditable(true);
    // The five periods stay the only items: Enter in the box must not add the typed text.
    m_sheet.period->setInsertPolicy(QComboBox::NoInsert);
    placeInTwips(m_sheet.period, 4080, 480, 975, 300);

    m_sheet.clock = textBox(area, QStringLiteral("Text10"), Qt::AlignRight);
    placeInTwips(m_sheet.clock, 5040, 480, 615, 270);

    m_sheet.away.score = scoreLabel(area, QStringLiteral("Label9"));
    placeInTwips(m_sheet.away.score, 6000, 360, 375, 375);

    m_sheet.away.names[TeamRow] = textBox(area, indexed("Text7", TeamRow), Qt::AlignLeft);
    placeInTwips(m_sheet.away.names[TeamRow], 6600, 480, 1695, 270);
    placeInTwips(button(area, QStringLiteral("Command6"), QStringLiteral("入力")), 8400, 480, 975,
                 255);
}

void ConsoleWindow::buildPlayerRows(QWidget *area) {
    for (int i = 0; i < PlayerRows; ++i) {
        // Row i stands at 840 + 240 * i, so row 2 is at 1320. The boxes are 270 high, 30 more than
        // the step, so neighbouring rows overlap slightly.
        const int top = RowTop + RowStep * i;
        SideCells &home = m_sheet.home;
        SideCells &away = m_sheet.away;
        // The array index is the row number that recordPlayerStep receives later, so a widget must
        // be stored under the same i that names and places it.
        home.goals[i] = textBox(area, indexed("Text2", i), Qt::AlignRight);
        placeInTwips(home.goals[i], 480, top, 375, 270);
        home.yellows[i] = textBox(area, indexed("Text3", i), Qt::AlignRight);
        placeInTwips(home.yellows[i], 960, top, 375, 270);
        home.buttons[i] = button(area, indexed("Command1", i), QStringLiteral("←"));
        placeInTwips(home.buttons[i], 1560, top, 400, 255);
        home.names[i] = textBox(area, indexed("Text6", i), Qt::AlignLeft);
        placeInTwips(home.names[i], 2040, top, 1695, 270);

        away.names[i] = textBox(area, indexed("Text7", i), Qt::AlignRight);
        placeInTwips(away.names[i], 6120, top, 1695, 270);
        away.buttons[i] = button(area, indexed("Command2", i), QStringLiteral("→"));
        placeInTwips(away.buttons[i], 7920, top, 400, 255);
        away.goals[i] = textBox(area, indexed("Text4", i), Qt::AlignRight);
        placeInTwips(away.goals[i], 8520, top, 375, 270);
        away.yellows[i] = textBox(area, indexed("Text5", i), Qt::AlignRight);
        placeInTwips(away.yellows[i], 9000, top, 375, 270);
    }
}

void ConsoleWindow::buildManagerRow(QWidget *area) {
    // The manager has a name and a button but no goal or yellow card box; the captions of those
    // two columns stand in that space instead.
    const int top = ManagerRowTop;
    placeInTwips(label(area, QStringLiteral("Label3"), QStringLiteral("得点"), Qt::AlignHCenter),
                 480, top, 375, 255);
    placeInTwips(label(area, QStringLiteral("Label4"), QStringLiteral("黄紙")), 960, top, 495, 255);
    m_sheet.home.buttons[ManagerRow] =
        button(area, indexed("Command1", ManagerRow), QStringLiteral("○"));
    placeInTwips(m_sheet.home.buttons[ManagerRow], 1440, top, 400, 255);
    m_sheet.home.names[ManagerRow] = textBox(area, indexed("Text6", ManagerRow), Qt::AlignLeft);
    placeInTwips(m_sheet.home.names[ManagerRow], 1920, top, 1695, 270);
    placeInTwips(label(area, QStringLiteral("Label5"), QStringLiteral("監督"), Qt::AlignHCenter),
                 4680, top, 495, 255);
    m_sheet.away.names[ManagerRow] = textBox(area, indexed("Text7", ManagerRow), Qt::AlignRight);
    placeInTwips(m_sheet.away.names[ManagerRow], 6240, top, 1695, 270);
    m_sheet.away.buttons[ManagerRow] =
        button(area, indexed("Command2", ManagerRow), QStringLiteral("○"));
    placeInTwips(m_sheet.away.buttons[ManagerRow], 8040, top, 400, 255);
    placeInTwips(label(area, QStringLiteral("Label6"), QStringLiteral("得点")), 8520, top, 375,
                 255);
    placeInTwips(label(area, QStringLiteral("Label7"), QStringLiteral("黄紙")), 9000, top, 375,
                 255);
}

void ConsoleWindow::buildMiddleColumn(QWidget *area) {
    placeInTwips(button(area, QStringLiteral("Command7"), QStringLiteral("Kick Off")), 4440, 840,
                 975, 255);

    // OUT (4) stands above IN (3): the index, not the place, names the event kind.
    const OptionPlace places[] = {
        {0, "得点", 1200, 735, QColor()},
        {1, "赤紙", 1560, 735, QColor(255, 0, 0)},
        {2, "黄紙", 1920, 735, QColor(255, 255, 0), true},
        {4, "OUT", 2280, 735, QColor(0, 255, 0), true},
        {3, "IN", 2640, 615, QColor(0, 0, 255)},
        {5, "FK", 3000, 735, QColor()},
        {6, "CK", 3360, 735, QColor()},
        {7, "PK", 3720, 735, QColor()},
        {8, "＜なし＞", 4080, 975, QColor()},
    };
    // The group is exclusive, so once a kind has been picked, a click can move the mark to another
    // option but not clear it.
    m_sheet.optionGroup = new QButtonGroup(this);
    m_sheet.optionGroup->setExclusive(true);
    // Keys are numbered by place from the top, not by index: IN is fifth, so it gets Alt+5
    // although its index is 3, and OUT gets Alt+4. The nine options use up the digits 1 to 9.
    int number = 0;
    for (const OptionPlace &place : places) {
        const QString caption = QString::fromUtf8(place.caption);
        auto *option =
            place.outlined ? new OutlinedOption(caption, area) : new QRadioButton(caption, area);
        option->setObjectName(indexed("Option1", place.index));
        if (place.captionColour.isValid()) {
            QPalette palette = option->palette();
            palette.setColor(QPalette::WindowText, place.captionColour);
            palette.setColor(QPalette::ButtonText, place.captionColour);
            option->setPalette(palette);
        }
        placeInTwips(option, 4560, place.top, place.width, 255);
        m_sheet.optionGroup->addButton(option, place.index);
        m_sheet.options[place.index] = option;
        addKindKey(option, ++number);
    }

    placeInTwips(button(area, QStringLiteral("Command4"), QStringLiteral("ｷﾀｰ")), 4440, 4440, 975,
                 255);
    placeInTwips(button(area, QStringLiteral("Command8"), QStringLiteral("おしい・・・")), 4440,
                 4800, 975, 255);
    placeInTwips(button(area, QStringLiteral("Command3"), QStringLiteral("現状出力")), 4440, 5160,
                 975, 255);
    placeInTwips(button(area, QStringLiteral("Command9"), QStringLiteral("TimeUp")), 4440, 6000,
                 975, 255);
}

void ConsoleWindow::buildReportBox(QWidget *area) {
    m_sheet.report = new QPlainTextEdit(area);
    m_sheet.report->setObjectName(QStringLiteral("Text1"));
    m_sheet.report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_sheet.report->setTabChangesFocus(true);
    placeInTwips(m_sheet.report, 1560, 6840, 6735, 735);
}

void ConsoleWindow::buildMenus() {
    QMenu *file = menuBar()->addMenu(QStringLiteral("コントロール"));
    file->setObjectName(QStringLiteral("file"));
    m_close = file->addAction(QStringLiteral("閉じる(&C)"));
    m_close->setObjectName(QStringLiteral("close"));
    m_close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    m_close->setShortcutContext(Qt::WindowShortcut);
    addAction(m_close); // keeps the shortcut alive while the menu is closed

    QMenu *edit = menuBar()->addMenu(QStringLiteral("編集"));
    edit->setObjectName(QStringLiteral("edit"));
    // The stack keeps these two actions up to date: it enables them when there is something to
    // undo or redo, and adds the step's name after the prefix given here.
    QAction *undo = m_undoStack->createUndoAction(this, QStringLiteral("元に戻す(&U)"));
    undo->setObjectName(QStringLiteral("undo"));
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction *redo = m_undoStack->createRedoAction(this, QStringLiteral("やり直し(&R)"));
    redo->setObjectName(QStringLiteral("redo"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    for (QAction *action : {undo, redo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        edit->addAction(action);
        addAction(action);
    }

    QMenu *help = menuBar()->addMenu(QStringLiteral("ヘルプ"));
    help->setObjectName(QStringLiteral("help"));
    QAction *info = help->addAction(QStringLiteral("バージョン情報"));
    info->setObjectName(QStringLiteral("info"));
    connect(info, &QAction::triggered, this, [this] { m_dialogs->showAbout(); });
}

// Alt+number selects the event kind `number`-th from the top, wherever the focus is, and
// leaves the focus where it is.
void ConsoleWindow::addKindKey(QRadioButton *option, int number) {
    const QKeySequence key(Qt::ALT | Qt::Key(Qt::Key_0 + number));
    option->setToolTip(key.toString(QKeySequence::NativeText));
    auto *select = new QAction(this);
    select->setShortcut(key);
    select->setShortcutContext(Qt::WindowShortcut);
    connect(select, &QAction::triggered, option, [option] { option->setChecked(true); });
    addAction(select);
}

void ConsoleWindow::runOperation(const std::function<std::unique_ptr<QUndoCommand>()> &operation) {
    // push calls redo() at once, when the operation has already changed the sheet, so a step has
    // to cope with a first redo that finds its change in place. push also takes ownership, hence
    // the release, and drops any steps that had been undone. An empty pointer skips all this, so
    // an operation that changed nothing leaves those steps available for redo.
    if (std::unique_ptr<QUndoCommand> step = operation())
        m_undoStack->push(step.release());
}

// A player event's step is named by the selected kind's caption and the player's name.
void ConsoleWindow::recordPlayerStep(Side side, int row) {
    // The name is put together before the event is recorded, so it shows the kind and the player
    // as they stood at the click. With no kind selected the caption is empty and the name begins
    // with a blank.
    const std::optional<EventKind> kind = m_sheet.selectedKind();
    const QString caption = kind ? m_sheet.options[static_cast<int>(*kind)]->text() : QString();
    const QString name = caption + u' ' + m_sheet.cells(side).names[row]->text();
    runOperation([&] {
        return recordStep(m_sheet, name, playerEventPlaces(m_sheet, side, row),
                          [&] { recordPlayerEvent(m_sheet, side, row, *m_dialogs); });
    });
}

void ConsoleWindow::bindEvents() {
    for (int i = 0; i < ButtonRows; ++i) {
        connect(m_sheet.home.buttons[i], &QPushButton::clicked, this,
                [this, i] { recordPlayerStep(Side::Home, i); });
        connect(m_sheet.away.buttons[i], &QPushButton::clicked, this,
                [this, i] { recordPlayerStep(Side::Away, i); });
    }
    // Kick Off does not use recordStep: recordKickOff works on the clock and returns its own step.
    connect(findChild<QPushButton *>(QStringLiteral("Command7")), &QPushButton::clicked, this,
            [this] { runOperation([this] { return recordKickOff(*m_clock); }); });
    // The other buttons' steps bear the button's caption, for a roster load followed by the
    // side, and note what the operation can change.
    auto onClick = [this](const char *name, const QString &side, auto places, auto operation) {
        auto *b = centralWidget()->findChild<QPushButton *>(QLatin1String(name));
        // The caption is read once, at binding: Command5 gives "入力 ホーム", and a later change of the
        // caption would not reach the step's name.
        const QString step = side.isEmpty() ? b->text() : b->text() + u' ' + side;
        // step, places and operation are copied into the slot, as the parameters are gone by the
        // time of the click. The inner lambda may use references because runOperation calls it
        // before returning.
        connect(b, &QPushButton::clicked, this, [this, step, places, operation] {
            runOperation([&] { return recordStep(m_sheet, step, places, operation); });
        });
    };
    const QList<SheetPlace> report = reportPlaces(m_sheet);
    onClick("Command3", QString(), report, [this] { statusReport(m_sheet); });
    onClick("Command9", QString(), report, [this] { timeUpReport(m_sheet); });
    onClick("Command4", QString(), report, [this] { cheerReport(m_sheet); });
    onClick("Command8", QString(), report, [this] { nearMissReport(m_sheet); });
    onClick("Command5", QStringLiteral("ホーム"), namePlaces(m_sheet, Side::Home),
            [this] { loadRoster(m_sheet, Side::Home, *m_dialogs); });
    onClick("Command6", QStringLiteral("アウェイ"), namePlaces(m_sheet, Side::Away),
            [this] { loadRoster(m_sheet, Side::Away, *m_dialogs); });
    // textChanged fires for setText as well as for typing, so text written by the program
    // refreshes the clock too.
    connect(m_sheet.clock, &QLineEdit::textChanged, m_clock, &MatchClock::refresh);
    connect(m_close, &QAction::triggered, this, &QWidget::close);
}

void ConsoleWindow::setTabOrder() {
    // The player buttons come first, home then away; everything else follows in its own order.
    QList<QWidget *> order;
    for (int i = 0; i < PlayerRows; ++i)
        order.append(m_sheet.home.buttons[i]);
    for (int i = 0; i < PlayerRows; ++i)
        order.append(m_sheet.away.buttons[i]);
    const QList<QWidget *> all = centralWidget()->findChildren<QWidget *>();
    for (QWidget *widget : all) {
        // findChildren also returns widgets inside other widgets, such as the period box's line
        // edit. The parent test drops those, the focus test drops the labels, and the last test
        // drops the buttons already listed.
        if (widget->focusPolicy() & Qt::TabFocus && widget->parentWidget() == centralWidget() &&
            !order.contains(widget))
            order.append(widget);
    }
    for (qsizetype i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

void ConsoleWindow::watchTextBoxKeys() {
    // Text boxes (and the period box for its line edit) claim Ctrl+C for copying before any
    // shortcut is looked at; the window takes the key from them so that "閉じる" works wherever the
    // focus is. The undo keys go the other way: in a text box they act on the typing there, on
    // every platform (on X11 Qt's boxes would let Ctrl+Y through to "やり直し").
    const QList<QWidget *> all = centralWidget()->findChildren<QWidget *>();
    for (QWidget *widget : all) {
        if (qobject_cast<QLineEdit *>(widget) || qobject_cast<QPlainTextEdit *>(widget) ||
            qobject_cast<QComboBox *>(widget))
            widget->installEventFilter(this);
    }
}

// Qt sends ShortcutOverride to the focused widget before it tries shortcuts: accepted means the
// key comes back as a plain key press, ignored means the shortcuts get it. Returning true in both
// cases keeps the box from giving its own answer. Ctrl+Y in the clock box, for instance, is
// accepted here, returns as KeyPress and ends in the box's redo(), without touching the undo
// stack.
bool ConsoleWindow::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (isCloseKey(key)) {
            event->ignore();
            return true;
        }
        if (typingKey(key) != TypingKey::None) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress) {
        if (const TypingKey key = typingKey(static_cast<QKeyEvent *>(event));
            key != TypingKey::None) {
            // The key stops here, or the box could act on it a second time.
            undoTyping(watched, key);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void ConsoleWindow::startUp() {
    m_clock->start();
    // This goes through the connection made in bindEvents, so the clock refreshes as soon as the
    // box reads "0".
    m_sheet.clock->setText(QStringLiteral("0"));
    m_sheet.period->setEditText(QStringLiteral("1st"));
    // Adding items to an empty combo box makes the first one current, so the box still reads "1st"
    // afterwards.
    m_sheet.period->addItems({QStringLiteral("1st"), QStringLiteral("2nd"), QStringLiteral("Ex1st"),
                              QStringLiteral("Ex2nd"), QStringLiteral("PK")});
    // A new option button is not checked, so this only states that no event kind is selected.
    m_sheet.options[static_cast<int>(EventKind::NoEvent)]->setChecked(false);
    for (Side side : {Side::Home, Side::Away}) {
        SideCells &cells = m_sheet.cells(side);
        // readGoalCount takes the side because home and away may round a count differently, so a
        // cell must be read with its own side. Here the total comes to 0, and writing it replaces
        // the object name that the score label has shown as its caption until now.
        qint64 total = 0;
        // The cells are empty here; an empty or unreadable cell counts as no goals.
        for (QLineEdit *goal : cells.goals)
            total += readGoalCount(goal->text(), side).value_or(0);
        cells.score->setText(QString::number(total));
    }
}
