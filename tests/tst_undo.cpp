/*
 * Drives a real console window with clicks and keys and checks that undo and redo put its sheet,
 * clock, clipboard and keyboard focus where they belong. Before each test function, and before
 * each data row of one, a new window is built whose clock reads a number held by the test, so time
 * moves when the test changes it. A typical test writes a starting state straight into the cells,
 * records the sheet as text, acts, records it again, then expects undo to give the first text and
 * redo the second. Typing in a cell becomes a step when the cursor leaves the cell or an undo
 * comes, so the order of focus changes matters throughout.
 */
#include "console/log/clipboard_copy.h"
#include "console/undo/sheet_step.h"
#include "tests/support/code_points.h"
#include "tests/support/console_fixture.h"
#include "tests/support/files.h"
#include "tests/support/metatypes.h"
#include "tests/support/sheet_text.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace {
// What a case does on the window.
using Clicks = std::function<void(ConsoleFixture &)>;
} // namespace

// These specialise a Qt template and so must stand at global scope, which is why the unnamed
// namespace closes before them and opens again after. QFETCH and addColumn need them for the types
// used as test columns.
Q_DECLARE_METATYPE(EventKind)
Q_DECLARE_METATYPE(Clicks)

namespace {

// Counted from zero and used as the index in widget names such as "Text6(6)". Step names count
// players from one, so typing in this row is named 選手 7.
constexpr int Row = 6;
const QString Team = QStringLiteral("横浜");
const QString Player = QStringLiteral("斉藤　陸");
// Stands in the report box before a click. It must not be empty for the IN case, whose line is
// appended to it instead of replacing it.
const QString Earlier = QStringLiteral("1st  3:10  earlier line");
// Put on the clipboard before an action; finding it there afterwards shows that the action copied
// nothing.
const QString Marker = QStringLiteral("(clipboard before)");

// Written out as numbers here, so the tests compare against fixed colours and not against the
// console's own constants.
const QColor SentOff(255, 128, 128);
const QColor SubbedIn(128, 128, 255);
const QColor SubbedOut(128, 255, 128);

// Returns a C string because addRow formats row names in printf style, where a QString cannot be
// passed for %s.
const char *sideName(Side side) {
    return side == Side::Home ? "home" : "away";
}

// Asks a fresh line edit for its background, since an unmarked cell has the colour of the running
// style and palette, which need not be white.
QColor unmarked() {
    return QLineEdit().palette().color(QPalette::Base);
}

// The cells of one row that a player event changes, as one text, so a failure shows them all.
QString rowPicture(const QString &goal, const QString &yellow, const QColor &colour, bool enabled,
                   bool shown, const QString &score, const QString &report) {
    // One arg call with seven strings replaces the places in a single pass, so a value that itself
    // contains something like %1 is not filled in by a later one.
    return QStringLiteral("goal '%1' | yellow '%2' | colour %3 | button %4 %5 | score %6 | "
                          "report '%7'")
        .arg(goal, yellow, colour.name(), enabled ? "enabled" : "disabled",
             shown ? "shown" : "hidden", score, report);
}

// Reads the live sheet into the same format as the overload above, so expected and actual rows
// compare as plain text. isVisible is true just while the window itself is shown, so this needs
// the console that init has started.
QString rowPicture(const MatchSheet &sheet, Side side, int row) {
    const SideCells &cells = sheet.cells(side);
    const QPushButton *button = cells.buttons[row];
    return rowPicture(cells.goals[row]->text(), cells.yellows[row]->text(),
                      cells.names[row]->palette().color(QPalette::Base), button->isEnabled(),
                      button->isVisible(), cells.score->text(), sheet.reportText());
}

} // namespace

// Qt Test runs init and cleanup around each data row, not once per function, so rows share no
// sheet, undo stack or window. Every slot ending in _data fills the table for the slot of the same
// name without that ending.
class UndoTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void playerEventSteps_data();
    void playerEventSteps();
    void reportSteps_data();
    void reportSteps();
    void clipboardAfterUndoAndRedo_data();
    void clipboardAfterUndoAndRedo();
    void rosterLoadStep_data();
    void rosterLoadStep();
    void kickOffStep();
    void clicksThatAreNoStep_data();
    void clicksThatAreNoStep();
    void stepsComeBackInOrder();
    void menuItems();
    void undoKeysInTextBoxes_data();
    void undoKeysInTextBoxes();
    void undoKeyOnPlayerButton();
    void kindKeys_data();
    void kindKeys();
    void focusAfterWithdrawal_data();
    void focusAfterWithdrawal();
    void typingComesBackInOrder_data();
    void typingComesBackInOrder();
    void typingAroundAnOperation();
    void visitsThatAreNoStep_data();
    void visitsThatAreNoStep();
    void periodBoxTyping_data();
    void periodBoxTyping();

private:
    MatchSheet &sheet() { return m_console->sheet(); }
    QUndoStack &stack() { return m_console->window->undoStack(); }
    // Looks the action up by object name, as the menu's own actions are named. An unknown name
    // gives null, which trigger would then dereference, so the names here must match the window's.
    QAction *action(const char *name) {
        return m_console->window->findChild<QAction *>(QLatin1String(name));
    }
    // Fires the action as the menu does, without a key press, so the text box that has the focus
    // gets no chance to take the shortcut for itself.
    void trigger(const char *name) { action(name)->trigger(); }
    void clickPlayer(Side side, int row = Row) {
        m_console->click(m_console->playerButton(side, row));
    }
    QWidget *focusOn(const QString &name);
    void nameRow();
    static void typeAtEnd(QWidget *cell, const QString &text);

    // The time in milliseconds that the window's clock reads through the function given in init.
    // It is declared before m_console, so it is destroyed after the window that reads it.
    qint64 m_nowMs = 1000;
    std::unique_ptr<ConsoleFixture> m_console;
};

// The order matters: the window goes into the fixture with its own time source before start is
// called, and the marker goes on the clipboard last, after whatever starting up may do. The clock
// set to 22:05 here is the time in the expected report lines.
void UndoTest::init() {
    m_nowMs = 1000;
    m_console = std::make_unique<ConsoleFixture>();
    m_console->window = std::make_unique<ConsoleWindow>(
        &m_console->dialogs, nullptr, ConsoleClocks{[this] { return m_nowMs; }, {}});
    QVERIFY(m_console->start(22, 5));
    // Focus and key shortcuts work just in an active window; without this wait, focusWidget could
    // return null and the key tests would fail at random.
    m_console->window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_console->window.get()));
    ConsoleFixture::setClipboardText(Marker);
}

// Closes the old console before the next init. Otherwise the assignment there would create the new
// fixture while the old one and its window still existed.
void UndoTest::cleanup() {
    m_console.reset();
}

// Gives both sides the same team and player, so expected lines differ between sides just where the
// console words them differently. Setting the text from code adds no undo step: playerEventSteps
// does so and still counts one step after its click.
void UndoTest::nameRow() {
    for (Side side : {Side::Home, Side::Away}) {
        sheet().cells(side).names[TeamRow]->setText(Team);
        sheet().cells(side).names[Row]->setText(Player);
    }
}

// Returns the widget that really has the focus, which can differ from the one asked for when that
// one hands its focus on, and is null when none has it. Key presses should go to the returned
// widget.
QWidget *UndoTest::focusOn(const QString &name) {
    auto *widget = m_console->find<QWidget>(name);
    widget->setFocus();
    return QApplication::focusWidget();
}

// Puts the cursor in `cell` and types `text` after what it holds.
void UndoTest::typeAtEnd(QWidget *cell, const QString &text) {
    // Moving the focus here also ends the visit to the cell that had it before, which can add that
    // cell's typing to the undo stack.
    cell->setFocus();
    // End goes to the end of the line in a multi-line box, so the report box needs Ctrl+End to
    // reach the end of its text. In a line edit End is enough.
    const bool report = qobject_cast<QPlainTextEdit *>(cell);
    QTest::keyClick(cell, Qt::Key_End, report ? Qt::ControlModifier : Qt::NoModifier);
    QTest::keyClicks(cell, text);
}

// Nine cases for each side give eighteen rows. The expected row is built as one text by
// rowPicture, so a case lists just the cells that the event changes.
void UndoTest::playerEventSteps_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<EventKind>("kind");
    QTest::addColumn<QString>("goalBefore");
    QTest::addColumn<QString>("yellowBefore");
    QTest::addColumn<QString>("scoreBefore");
    QTest::addColumn<QString>("after"); // the row's cells after the step
    QTest::addColumn<QString>("step");

    for (Side side : {Side::Home, Side::Away}) {
        const QString lead = "1st  22:05  " + Team + "  " + Player;
        // The sides word their goal and free kick lines differently, spacing included, so these
        // two expected texts are chosen by side.
        const QString goalLine = lead + (side == Side::Home ? "  ゴ～ル！" : "  ゴ～ル!!");
        const QString freeKick = side == Side::Home ? "フリーキック" : "  フリーキック";
        // A withdrawn player's button is expected both disabled and hidden, so one flag fills both
        // places.
        const auto row = [&](const QString &goal, const QString &yellow, const QColor &colour,
                             bool withdrawn, const QString &score, const QString &report) {
            return rowPicture(goal, yellow, colour, !withdrawn, !withdrawn, score, report);
        };
        // Filled by position, so the order of the fields must match the rows below. `step` holds
        // just the front of the step's name; the player is added when the row is made.
        struct Case {
            const char *name;
            EventKind kind;
            QString goalBefore, yellowBefore, scoreBefore, after, step;
        };
        // The goal count is padded to two places once it is counted up from a number: an empty
        // cell becomes "1", while " 2" becomes " 3" and the score goes from 2 to 3. A yellow on an
        // empty cell gives "1" and the button stays; a yellow on "1" gives "2", the sent-off
        // colour and a withdrawn button.
        const Case cases[] = {
            {"goal", EventKind::Goal, "", "", "0", row("1", "", unmarked(), false, "1", goalLine),
             "得点 "},
            {"goal on a cell holding ' 2'", EventKind::Goal, " 2", "", "2",
             row(" 3", "", unmarked(), false, "3", goalLine), "得点 "},
            {"red card", EventKind::RedCard, "", "", "0",
             row("", "", SentOff, true, "0", lead + "  レッドカードで一発退場!!"), "赤紙 "},
            {"first yellow", EventKind::YellowCard, "", "", "0",
             row("", "1", unmarked(), false, "0", lead + "  イエローカード"), "黄紙 "},
            {"second yellow", EventKind::YellowCard, "", "1", "0",
             row("", "2", SentOff, true, "0", lead + "  イエロー２枚で退場!!"), "黄紙 "},
            {"OUT", EventKind::SubOut, "", "", "0",
             row("", "", SubbedOut, true, "0", "1st  22:05  " + Team + "  Out  " + Player), "OUT "},
            {"IN appended to a report", EventKind::SubIn, "", "", "0",
             row("", "", SubbedIn, false, "0", Earlier + "  In  " + Player), "IN "},
            {"FK", EventKind::FreeKick, "", "", "0",
             row("", "", unmarked(), false, "0", lead + freeKick), "FK "},
            {"CK", EventKind::CornerKick, "", "", "0",
             row("", "", unmarked(), false, "0", lead + "  コーナーキック"), "CK "},
        };
        for (const Case &c : cases)
            QTest::addRow("%s %s", sideName(side), c.name)
                << side << c.kind << c.goalBefore << c.yellowBefore << c.scoreBefore << c.after
                << c.step + Player;
    }
}

void UndoTest::playerEventSteps() {
    QFETCH(Side, side);
    QFETCH(EventKind, kind);
    QFETCH(QString, goalBefore);
    QFETCH(QString, yellowBefore);
    QFETCH(QString, scoreBefore);
    QFETCH(QString, after);
    QFETCH(QString, step);

    // The starting state is written before the click and from code, so that the click is the one
    // step on the stack.
    nameRow();
    SideCells &cells = sheet().cells(side);
    cells.goals[Row]->setText(goalBefore);
    cells.yellows[Row]->setText(yellowBefore);
    cells.score->setText(scoreBefore);
    sheet().setReportText(Earlier);
    m_console->chooseKind(kind);
    // Built from the test's inputs and compared with the sheet before the click, so a wrong
    // starting state fails here and is not blamed on the event.
    const QString before =
        rowPicture(goalBefore, yellowBefore, unmarked(), true, true, scoreBefore, Earlier);
    COMPARE_TEXT(rowPicture(sheet(), side, Row), before);
    // The row picture covers one row; the text of the whole sheet also catches a change that undo
    // or redo leaves in some other cell.
    const QStringList sheetBefore = sheetText(sheet());

    clickPlayer(side);
    COMPARE_TEXT(rowPicture(sheet(), side, Row), after);
    // A goal changes the goal cell, the score and the report box, yet must come back with one
    // undo, so the click counts as one step.
    QCOMPARE(stack().count(), 1);
    COMPARE_TEXT(stack().undoText(), step);
    const QStringList sheetAfter = sheetText(sheet());

    // Neither undo nor redo composes or copies anything.
    ConsoleFixture::setClipboardText(Marker);
    trigger("undo");
    COMPARE_TEXT(rowPicture(sheet(), side, Row), before);
    QCOMPARE(sheetText(sheet()), sheetBefore);
    trigger("redo");
    COMPARE_TEXT(rowPicture(sheet(), side, Row), after);
    QCOMPARE(sheetText(sheet()), sheetAfter);
    QCOMPARE(ConsoleFixture::clipboardText(), Marker);
}

// Each row pairs a button with the name its step shows, which for some buttons is the text it
// writes.
void UndoTest::reportSteps_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("step");
    QTest::newRow("status") << "Command3"
                            << "現状出力";
    QTest::newRow("time up") << "Command9"
                             << "TimeUp";
    QTest::newRow("cheer") << "Command4"
                           << "ｷﾀｰ";
    QTest::newRow("near miss") << "Command8"
                               << "おしい・・・";
}

void UndoTest::reportSteps() {
    QFETCH(QString, button);
    QFETCH(QString, step);
    nameRow();
    // With IN selected the cheer button records nothing, as clicksThatAreNoStep shows, so a kind
    // is chosen under which all four buttons write.
    m_console->chooseKind(EventKind::Goal);
    sheet().setReportText(Earlier);
    const QStringList before = sheetText(sheet());

    m_console->click(button);
    const QStringList after = sheetText(sheet());
    // Without a real change the undo and redo comparisons below would hold even if neither did
    // anything.
    QVERIFY(sheet().reportText() != Earlier);
    QCOMPARE(stack().count(), 1);
    COMPARE_TEXT(stack().undoText(), step);

    ConsoleFixture::setClipboardText(Marker);
    trigger("undo");
    QCOMPARE(sheetText(sheet()), before);
    trigger("redo");
    QCOMPARE(sheetText(sheet()), after);
    QCOMPARE(ConsoleFixture::clipboardText(), Marker);
}

// `kept` tells whether the clipboard is unchanged by the undo or redo; otherwise it must end up
// empty. The row with the same line copied by another program shows that who put the text there
// decides, not what the text says. Undoing typing leaves the goal's copy alone, because that step
// copied nothing.
void UndoTest::clipboardAfterUndoAndRedo_data() {
    QTest::addColumn<QString>("then");  // what follows the goal: "typing", "the same goal", none
    QTest::addColumn<bool>("redo");     // else undo, of the last step
    QTest::addColumn<QString>("there"); // whose copy the clipboard holds then
    QTest::addColumn<bool>("kept");
    QTest::newRow("undo, the console's copy") << "" << false << "ours" << false;
    QTest::newRow("undo, another program's text") << "" << false << "other" << true;
    QTest::newRow("undo, another program's copy of the same line") << "" << false << "same" << true;
    QTest::newRow("redo, the console's copy") << "" << true << "ours" << false;
    QTest::newRow("redo, another program's text") << "" << true << "other" << true;
    QTest::newRow("undo of typing after the goal, the console's copy of the goal")
        << "typing" << false << "ours" << true;
    // The log keeps the line of a second goal in the same second once; the clipboard had it twice.
    QTest::newRow("undo of a second goal in the same second, the console's copy")
        << "the same goal" << false << "ours" << false;
}

// Undo and redo of a step that copied take its line off the clipboard while the console's copy
// of it is there, and copy nothing new; what anything else put there stays.
void UndoTest::clipboardAfterUndoAndRedo() {
    QFETCH(QString, then);
    QFETCH(bool, redo);
    QFETCH(QString, there);
    QFETCH(bool, kept);
    nameRow();
    sheet().setReportText(Earlier);
    m_console->chooseKind(EventKind::Goal);
    clickPlayer(Side::Home);
    const QString line = sheet().reportText();
    COMPARE_TEXT(ConsoleFixture::clipboardText(), line);
    // The test's time stands still between the two clicks, so the second goal writes and copies
    // exactly the same line as the first.
    if (then == u"the same goal")
        clickPlayer(Side::Home);
    else if (then == u"typing")
        typeAtEnd(sheet().home.names[0], QStringLiteral("x"));
    // A redo needs something undone first. This undo has already cleared the clipboard, which is
    // why the copy is put back below for the redo rows.
    if (redo)
        trigger("undo");

    // After an undo the line is off the clipboard: the console copies it anew for the redo.
    if (there == u"ours" && redo)
        copyToClipboard(line);
    else if (there != u"ours")
        ConsoleFixture::setClipboardText(there == u"same" ? line : Marker);
    // For an undo of the console's own copy nothing was put there above: what the click copied is
    // still in place. Reading it just before the action makes `kept` mean unchanged by that action
    // alone.
    const QString before = ConsoleFixture::clipboardText();
    trigger(redo ? "redo" : "undo");
    COMPARE_TEXT(ConsoleFixture::clipboardText(), kept ? before : QString());
}

void UndoTest::rosterLoadStep_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<QString>("step");
    QTest::newRow("home") << Side::Home << "入力 ホーム";
    QTest::newRow("away") << Side::Away << "入力 アウェイ";
}

// The old names differ from the loaded ones in every row, so undo has something to bring back in
// each of them.
void UndoTest::rosterLoadStep() {
    QFETCH(Side, side);
    QFETCH(QString, step);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QByteArray roster;
    // Every line carries its row number, so names loaded one row off would show: the team's cell
    // must come out as "new 24".
    for (int row = 0; row < NameRows; ++row)
        roster += "new " + QByteArray::number(row) + "\r\n";
    for (int row = 0; row < NameRows; ++row)
        sheet().cells(side).names[row]->setText(QStringLiteral("old %1").arg(row));
    // A load keeps the marks, so undoing it must keep them too.
    markName(sheet().cells(side).names[3], SentOffColour);
    const QStringList before = sheetText(sheet());
    // Queues the file that the next open dialog answers with. With nothing queued the dialog
    // counts as cancelled, as in clicksThatAreNoStep. The temporary directory must live until the
    // click has read the file.
    m_console->dialogs.answers.append(
        writeRoster(dir.path(), QStringLiteral("roster.txt"), roster));

    m_console->click(side == Side::Home ? QStringLiteral("Command5") : QStringLiteral("Command6"));
    // Proves that the load took place before undo and redo are judged by it.
    QCOMPARE(sheet().cells(side).names[TeamRow]->text(), QStringLiteral("new 24"));
    const QStringList after = sheetText(sheet());
    COMPARE_TEXT(stack().undoText(), step);

    trigger("undo");
    QCOMPARE(sheetText(sheet()), before);
    trigger("redo");
    QCOMPARE(sheetText(sheet()), after);
    // Neither asks for the file again.
    QCOMPARE(m_console->dialogs.dialogsShown.size(), 1);
}

// Follows one press of Kick Off through undo and redo, with the press 400 ms into a second. The
// old count and the new one then change their seconds at different moments, which shows which of
// them the clock follows.
void UndoTest::kickOffStep() {
    MatchClock &clock = m_console->window->clock();
    // Moves the test's time one second at a time and lets the clock look at it after each, as a
    // running timer would, but without waiting.
    const auto secondsPass = [&](int seconds) {
        for (int i = 0; i < seconds; ++i) {
            m_nowMs += 1000;
            clock.keepTime();
        }
    };
    clock.countFrom(m_nowMs); // the fixture set the counters by hand; count from now instead
    secondsPass(30 * 60 + 15);
    QCOMPARE(sheet().clock->text(), QStringLiteral("30:15"));

    m_nowMs += 400; // a press in the middle of a second
    m_console->click(QStringLiteral("Command7"));
    COMPARE_TEXT(stack().undoText(), QStringLiteral("Kick Off"));
    // The press does not write the clock box; it keeps 30:15 until the new count reaches its first
    // whole second.
    QCOMPARE(sheet().clock->text(), QStringLiteral("30:15"));
    secondsPass(5);
    QCOMPARE(sheet().clock->text(), QStringLiteral("0:05"));

    // Undone, the clock counts as if Kick Off had not been pressed; the next tick shows it.
    trigger("undo");
    QCOMPARE(sheet().clock->text(), QStringLiteral("0:05"));
    // Five seconds after the press the old count stands at 30:20.4. These 200 ms bring it to
    // 30:20.6, still inside the same second, so the box is not written yet.
    m_nowMs += 600 - 400;
    clock.keepTime();
    QCOMPARE(sheet().clock->text(), QStringLiteral("0:05"));
    // Now the old count reaches 30:21.0, a whole second, and the box changes from 0:05 straight to
    // 30:21.
    m_nowMs += 400;
    clock.keepTime();
    QCOMPARE(sheet().clock->text(), QStringLiteral("30:21"));

    // Redone, it counts from the press again.
    secondsPass(3);
    trigger("redo");
    // The press was 5 s before the undo; 0.6 s and then 3 s have passed since, which makes 8.6 s.
    // Another 400 ms reach 9.0 s, hence 0:09: the time spent undone counts too.
    m_nowMs += 400;
    clock.keepTime();
    QCOMPARE(sheet().clock->text(), QStringLiteral("0:09"));
    QCOMPARE(ConsoleFixture::clipboardText(), Marker);
}

void UndoTest::clicksThatAreNoStep_data() {
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<int>("steps");
    // The returned function runs later, in the test itself, so it captures its arguments by value;
    // references to them would be dangling by then.
    const auto player = [](EventKind kind, Side side, int row) {
        return [=](ConsoleFixture &f) {
            f.chooseKind(kind);
            f.click(f.playerButton(side, row));
        };
    };
    // Wrapped in Clicks because a row stores a value under its static type, which must be the
    // column's type; a bare lambda has a type of its own.
    QTest::newRow("copy-only click on an empty home name")
        << Clicks(player(EventKind::Goal, Side::Home, 3)) << 0;
    QTest::newRow("home manager") << Clicks(player(EventKind::Goal, Side::Home, ManagerRow)) << 0;
    QTest::newRow("PK") << Clicks(player(EventKind::PenaltyKick, Side::Home, Row)) << 0;
    QTest::newRow("no event") << Clicks(player(EventKind::NoEvent, Side::Away, Row)) << 0;
    // A goal cell that holds no number makes the console show one message and change nothing. A
    // failed QCOMPARE in here leaves just the lambda, but the test is still marked as failed.
    QTest::newRow("goal refused with a message") << Clicks([](ConsoleFixture &f) {
        f.sheet().home.goals[Row]->setText(QStringLiteral("abc"));
        f.chooseKind(EventKind::Goal);
        f.click(f.playerButton(Side::Home, Row));
        QCOMPARE(f.dialogs.messages.size(), 1);
    }) << 0;
    QTest::newRow("cheer with IN selected") << Clicks([](ConsoleFixture &f) {
        f.chooseKind(EventKind::SubIn);
        f.click(QStringLiteral("Command4"));
    }) << 0;
    // No time passes between the presses, so the second one would write the line that is already
    // there. A press that changes nothing adds no step, hence 1 and not 2.
    QTest::newRow("the same status twice") << Clicks([](ConsoleFixture &f) {
        f.click(QStringLiteral("Command3"));
        f.click(QStringLiteral("Command3"));
    }) << 1;
    QTest::newRow("roster load cancelled")
        << Clicks([](ConsoleFixture &f) { f.click(QStringLiteral("Command6")); }) << 0;
}

void UndoTest::clicksThatAreNoStep() {
    QFETCH(Clicks, clicks);
    QFETCH(int, steps);
    nameRow();
    sheet().setReportText(Earlier);
    clicks(*m_console);
    // Counts undone steps as well, so a step that was added and taken back again would also show.
    QCOMPARE(stack().count(), steps);
}

// The three mistakes of a live match, put right with Ctrl+Z without touching a cell.
void UndoTest::stepsComeBackInOrder() {
    nameRow();
    MatchClock &clock = m_console->window->clock();
    // Sets the start of the count twenty minutes back, so the clock stands at 20:00 at this moment
    // whatever the fixture had shown.
    clock.countFrom(m_nowMs - 20 * 60 * 1000);
    const QStringList start = sheetText(sheet());

    m_console->chooseKind(EventKind::RedCard);
    clickPlayer(Side::Away);
    m_console->chooseKind(EventKind::Goal);
    clickPlayer(Side::Home);
    clickPlayer(Side::Home);
    m_console->click(QStringLiteral("Command7"));
    // The red card, two goals and Kick Off; each click must be a step of its own for the four key
    // presses below to match.
    QCOMPARE(stack().count(), 4);

    // The home button is still there to take the focus; the away player's button was hidden by the
    // red card.
    QWidget *focused = focusOn(QStringLiteral("Command1(6)"));
    QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier); // Kick Off
    m_nowMs += 1000;
    clock.keepTime();
    QCOMPARE(sheet().clock->text(), QStringLiteral("20:01"));
    QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier); // the second goal
    QCOMPARE(sheet().home.goals[Row]->text(), QStringLiteral("1"));
    QCOMPARE(sheet().home.score->text(), QStringLiteral("1"));
    QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier); // the first goal
    QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier); // the red card
    QStringList now = sheetText(sheet());
    // The clock's text is the second entry from the end of the sheet's list. It shows 20:01 by
    // now, so it is replaced with the starting one and everything else must match exactly.
    now.replace(now.size() - 2, start[start.size() - 2]); // the clock has moved on meanwhile
    QCOMPARE(now, start);
    QVERIFY(!stack().canUndo());
    QVERIFY(sheet().away.buttons[Row]->isVisible());
}

void UndoTest::menuItems() {
    QStringList menus;
    for (QAction *menu : m_console->window->menuBar()->actions())
        menus << menu->text();
    QCOMPARE(menus, QStringList({"コントロール", "編集", "表示", "ヘルプ"}));
    QCOMPARE(m_console->window->findChild<QMenu *>(QStringLiteral("edit"))->title(),
             QStringLiteral("編集"));
    QAction *undo = action("undo");
    QAction *redo = action("redo");
    QCOMPARE(undo->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
    // The order counts: the first shortcut of an action is its primary one, the one a menu shows
    // beside the item.
    QCOMPARE(redo->shortcuts(),
             QList<QKeySequence>({QKeySequence(QStringLiteral("Ctrl+Y")),
                                  QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));

    // Reads texts and enabled states afresh at each call, with "1" for enabled, so one comparison
    // covers both items at once.
    const auto items = [&] {
        return QStringList{undo->text(), QString::number(undo->isEnabled()), redo->text(),
                           QString::number(redo->isEnabled())};
    };
    QCOMPARE(items(), QStringList({"元に戻す(&U)", "0", "やり直し(&R)", "0"}));
    nameRow();
    m_console->chooseKind(EventKind::Goal);
    clickPlayer(Side::Home);
    // The step's name follows the fixed label while there is a step to act on; with none, the
    // label stands alone and the item is disabled.
    QCOMPARE(items(), QStringList({"元に戻す(&U) 得点 斉藤　陸", "1", "やり直し(&R)", "0"}));
    trigger("undo");
    QCOMPARE(items(), QStringList({"元に戻す(&U)", "0", "やり直し(&R) 得点 斉藤　陸", "1"}));
}

void UndoTest::undoKeysInTextBoxes_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("name cell") << "Text6(6)";
    QTest::newRow("goal cell") << "Text2(6)";
    QTest::newRow("yellow cell") << "Text5(6)";
    QTest::newRow("team name") << "Text7(24)";
    QTest::newRow("report box") << "Text1";
    QTest::newRow("period box") << "Combo1";
}

// In a text box the undo and redo keys act on that box's own typing and must leave the operations
// alone, whichever kind of box it is.
void UndoTest::undoKeysInTextBoxes() {
    QFETCH(QString, box);
    nameRow();
    // Two goals, one of them undone: both undo and redo have an operation to act on.
    m_console->chooseKind(EventKind::Goal);
    clickPlayer(Side::Home);
    clickPlayer(Side::Home);
    trigger("undo");
    // One of two steps is undone, so the index can move both ways: an undo that leaked through to
    // the operations would give 0, a redo 2.
    QCOMPARE(stack().index(), 1);

    QWidget *focused = focusOn(box);
    QVERIFY(focused);
    // Three kinds of box keep their text differently. An editable combo box has the focus itself
    // on behalf of its line edit, so it is tested for before the plain line edit.
    const auto text = [&]() -> QString {
        if (auto *report = qobject_cast<QPlainTextEdit *>(focused))
            return report->toPlainText();
        if (auto *combo = qobject_cast<QComboBox *>(focused))
            return combo->currentText();
        return static_cast<QLineEdit *>(focused)->text();
    };
    const QString typedOver = text();
    QTest::keyClick(focused, Qt::Key_End);
    QTest::keyClicks(focused, QStringLiteral("x"));
    const QString typed = text();
    QCOMPARE(typed, typedOver + u'x');

    QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(text(), typedOver);
    QTest::keyClick(focused, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(text(), typed);
    // Undone once more so that Ctrl+Shift+Z has something to redo, which checks the second redo
    // key as well as Ctrl+Y.
    QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(text(), typed);
    // Ctrl+H rubs out the character before the cursor, as in Windows' text boxes.
    QTest::keyClick(focused, Qt::Key_H, Qt::ControlModifier);
    QCOMPARE(text(), typedOver);
    // The operations stayed where they were.
    QCOMPARE(stack().index(), 1);
    QCOMPARE(sheet().home.score->text(), QStringLiteral("1"));
}

void UndoTest::undoKeyOnPlayerButton() {
    nameRow();
    m_console->chooseKind(EventKind::Goal);
    clickPlayer(Side::Away);
    clickPlayer(Side::Away);
    QWidget *button = m_console->playerButton(Side::Away, Row);
    // Clicking a player leaves the focus on that button, so the keys below are sent from where a
    // user's hands would be after a goal.
    QCOMPARE(QApplication::focusWidget(), button);

    QTest::keyClick(button, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(sheet().away.goals[Row]->text(), QStringLiteral("1"));
    QTest::keyClick(button, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(sheet().away.goals[Row]->text(), QStringLiteral(" 2"));
    QTest::keyClick(button, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(button, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(sheet().away.goals[Row]->text(), QStringLiteral(" 2"));
    QCOMPARE(QApplication::focusWidget(), button);
}

// Three places for the focus times nine kinds give twenty-seven rows. The number is the place in
// the column, not the value of the kind, so this array has to follow the order on screen.
void UndoTest::kindKeys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("number");
    QTest::addColumn<EventKind>("kind");
    // From the top of the column: OUT stands above IN.
    const EventKind order[] = {EventKind::Goal,       EventKind::RedCard,     EventKind::YellowCard,
                               EventKind::SubOut,     EventKind::SubIn,       EventKind::FreeKick,
                               EventKind::CornerKick, EventKind::PenaltyKick, EventKind::NoEvent};
    for (const char *focus : {"Text6(6)", "Text1", "Command2(6)"})
        for (int i = 0; i < 9; ++i)
            QTest::addRow("Alt+%d in %s", i + 1, focus) << focus << i + 1 << order[i];
}

void UndoTest::kindKeys() {
    QFETCH(QString, focus);
    QFETCH(int, number);
    QFETCH(EventKind, kind);
    nameRow();
    sheet().setReportText(Earlier);
    // Starts with no kind chosen. Otherwise a key that did nothing could pass for the kind already
    // selected.
    sheet().selectKind(std::nullopt);
    const QStringList before = sheetText(sheet());
    QWidget *focused = focusOn(focus);

    // Qt numbers the digit keys in sequence, so adding 1 to 9 to Key_0 gives the key wanted.
    QTest::keyClick(focused, Qt::Key(Qt::Key_0 + number), Qt::AltModifier);
    QCOMPARE(sheet().selectedKind(), kind);
    QCOMPARE(QApplication::focusWidget(), focused);
    QCOMPARE(sheetText(sheet()), before); // nothing typed, nothing recorded
    // The options are indexed by the value of the kind while the tooltip names the place in the
    // column, so this also checks that the two are matched correctly.
    QCOMPARE(sheet().options[static_cast<int>(kind)]->toolTip(),
             QStringLiteral("Alt+%1").arg(number));
}

void UndoTest::focusAfterWithdrawal_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<EventKind>("kind");
    QTest::addColumn<QString>("yellowBefore");
    QTest::addColumn<bool>("withdrawn");
    for (Side side : {Side::Home, Side::Away}) {
        QTest::addRow("%s red card", sideName(side)) << side << EventKind::RedCard << "" << true;
        QTest::addRow("%s second yellow", sideName(side))
            << side << EventKind::YellowCard << "1" << true;
        QTest::addRow("%s OUT", sideName(side)) << side << EventKind::SubOut << "" << true;
        QTest::addRow("%s first yellow", sideName(side))
            << side << EventKind::YellowCard << "" << false;
        QTest::addRow("%s goal", sideName(side)) << side << EventKind::Goal << "" << false;
    }
}

void UndoTest::focusAfterWithdrawal() {
    QFETCH(Side, side);
    QFETCH(EventKind, kind);
    QFETCH(QString, yellowBefore);
    QFETCH(bool, withdrawn);
    nameRow();
    // With "1" here the yellow card is the second one and withdraws the player; with an empty text
    // it is the first and the button stays.
    sheet().cells(side).yellows[Row]->setText(yellowBefore);
    m_console->chooseKind(kind);
    QPushButton *button = m_console->playerButton(side, Row);
    QWidget *option = sheet().options[static_cast<int>(kind)];
    // A hidden button cannot keep the focus. Left to Qt it would move to the next widget in line,
    // where Space might act on something else, so it is expected on the option of the kind just
    // used.
    QWidget *expected = withdrawn ? option : button;

    clickPlayer(side);
    QCOMPARE(QApplication::focusWidget(), expected);
    // Space there records nothing more.
    ConsoleFixture::setClipboardText(Marker);
    const QStringList after = sheetText(sheet());
    // Just for withdrawn players: on a button that stays, Space would press it and record the
    // event again.
    if (withdrawn) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(sheetText(sheet()), after);
        QCOMPARE(ConsoleFixture::clipboardText(), Marker);
        QCOMPARE(stack().count(), 1);
    }

    // From a button that stays, the arrow keys go on to the next player's button.
    if (!withdrawn) {
        QTest::keyClick(button, Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), m_console->playerButton(side, Row + 1));
    }

    // Redo from the button brought back goes the same way.
    trigger("undo");
    // The button must be back before setFocus, since a hidden widget does not take the focus at
    // once.
    QVERIFY(button->isVisible());
    button->setFocus();
    trigger("redo");
    QCOMPARE(QApplication::focusWidget(), expected);
    QCOMPARE(sheetText(sheet()), after);
}

void UndoTest::typingComesBackInOrder_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<QString>("goalLine");
    QTest::addColumn<QString>("goalCellStep");
    const QString lead = "1st  22:05  " + Team + "  " + Player;
    QTest::newRow("home") << Side::Home << lead + "  ゴ～ル！"
                          << "入力 ホーム 得点 選手 7";
    QTest::newRow("away") << Side::Away << lead + "  ゴ～ル!!"
                          << "入力 アウェイ 得点 選手 7";
}

// A goal, the goal cell typed over and the report box typed on: from an option button, undo
// walks back through the typing and the goal in the order they happened, and redo forward.
void UndoTest::typingComesBackInOrder() {
    QFETCH(Side, side);
    QFETCH(QString, goalLine);
    QFETCH(QString, goalCellStep);
    nameRow();
    m_console->chooseKind(EventKind::Goal);
    const QStringList start = sheetText(sheet());
    SideCells &cells = sheet().cells(side);

    clickPlayer(side);
    cells.goals[Row]->setFocus();
    // Selects the "1" that the goal wrote, so the typed "2" replaces it. The score stays at 1,
    // because typing in a goal cell does not change it.
    QTest::keyClick(cells.goals[Row], Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cells.goals[Row], QStringLiteral("2"));
    // Going to the report box ends the visit to the goal cell, and going to the option button
    // below ends the visit to the report box, so the two typings become two steps.
    typeAtEnd(sheet().report, QStringLiteral(" (PK)"));
    QWidget *option = focusOn(QStringLiteral("Option1(0)"));

    // Goal cell, score and report box after each step, and the step's name.
    const auto shown = [&] {
        return QStringList{cells.goals[Row]->text(), cells.score->text(), sheet().reportText()};
    };
    // states[i] is the sheet after i steps, and steps[i] names the step from states[i] to states[i
    // + 1]. Undoing from i = 2 thus names the report typing first and lands on states[2].
    const QList<QStringList> states = {
        {"", "0", ""}, {"1", "1", goalLine}, {"2", "1", goalLine}, {"2", "1", goalLine + " (PK)"}};
    const QStringList steps = {"得点 " + Player, goalCellStep, "入力 下の欄"};
    QCOMPARE(shown(), states[3]);
    for (int i = 2; i >= 0; --i) {
        COMPARE_TEXT(stack().undoText(), steps[i]);
        QTest::keyClick(option, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shown(), states[i]);
    }
    QCOMPARE(sheetText(sheet()), start);
    for (int i = 1; i <= 3; ++i) {
        QTest::keyClick(option, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(shown(), states[i]);
    }
}

// An operation run while the cursor stays in the report box: the typing before it is a step of
// its own, and the typing after it starts from what it wrote. The menu's undo closes the typing
// under the cursor before it takes it back.
void UndoTest::typingAroundAnOperation() {
    QPlainTextEdit *report = sheet().report;
    typeAtEnd(report, QStringLiteral("note"));
    // Clicked from code, not with the mouse, because a mouse click would move the focus and so end
    // the typing by itself.
    m_console->find<QPushButton>(QStringLiteral("Command3"))->click();
    QCOMPARE(QApplication::focusWidget(), report);
    const QString status = sheet().reportText();
    QVERIFY(status.startsWith(QStringLiteral("1st  22:05")));
    typeAtEnd(report, QStringLiteral(" x"));

    // texts[i] is the report box after i steps. Undoing step i must give texts[i] and leave that
    // step's name as the one to redo.
    const QStringList texts = {"", "note", status, status + " x"};
    const QStringList steps = {"入力 下の欄", "現状出力", "入力 下の欄"};
    for (int i = 2; i >= 0; --i) {
        trigger("undo");
        COMPARE_TEXT(sheet().reportText(), texts[i]);
        COMPARE_TEXT(stack().redoText(), steps[i]);
    }
    for (int i = 1; i <= 3; ++i) {
        trigger("redo");
        COMPARE_TEXT(sheet().reportText(), texts[i]);
    }
    // Still three: ending the typing for an undo neither adds an empty step nor drops the ones
    // that can be redone.
    QCOMPARE(stack().count(), 3);
}

void UndoTest::visitsThatAreNoStep_data() {
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("done"); // the steps not undone
    QTest::newRow("typed and taken out again") << Clicks([](ConsoleFixture &f) {
        typeAtEnd(f.sheet().home.names[Row], QStringLiteral("x"));
        QTest::keyClick(f.sheet().home.names[Row], Qt::Key_Backspace);
    }) << 0 << 0;
    // The tick writes 22:06 over whatever was typed, so when the cursor leaves there is no typing
    // left to keep.
    QTest::newRow("the clock box typed over while it ticks") << Clicks([](ConsoleFixture &f) {
        typeAtEnd(f.sheet().clock, QStringLiteral("7:77"));
        f.window->clock().tick();
        QCOMPARE(f.sheet().clock->text(), QStringLiteral("22:06"));
    }) << 0 << 0;
    // Undo and redo write into the cell that has the cursor. Those writes must not be taken for
    // typing, which would add a second step and throw away the one that can be redone. The last
    // undo leaves one step, none of it done.
    QTest::newRow("undo and redo writing the cell under the cursor")
        << Clicks([](ConsoleFixture &f) {
               f.chooseKind(EventKind::Goal);
               f.click(f.playerButton(Side::Away, Row));
               QAction *undo = f.find<QAction>(QStringLiteral("undo"));
               QAction *redo = f.find<QAction>(QStringLiteral("redo"));
               f.sheet().away.goals[Row]->setFocus();
               undo->trigger();
               redo->trigger();
               undo->trigger();
               QCOMPARE(f.sheet().away.goals[Row]->text(), QString());
           })
        << 1 << 0;
    // The load is started from code, so the cursor stays in the first name cell while it is
    // overwritten. The one step is the load; the cell must not add another for its changed text.
    QTest::newRow("a roster load into the cell under the cursor") << Clicks([](ConsoleFixture &f) {
        QTemporaryDir dir;
        QByteArray roster;
        for (int row = 0; row < NameRows; ++row)
            roster += "loaded " + QByteArray::number(row) + "\r\n";
        f.dialogs.answers.append(writeRoster(dir.path(), QStringLiteral("roster.txt"), roster));
        f.sheet().home.names[0]->setFocus();
        f.find<QPushButton>(QStringLiteral("Command5"))->click();
        QCOMPARE(f.sheet().home.names[0]->text(), QStringLiteral("loaded 0"));
    }) << 1 << 1;
}

void UndoTest::visitsThatAreNoStep() {
    QFETCH(Clicks, clicks);
    QFETCH(int, steps);
    QFETCH(int, done);
    nameRow();
    clicks(*m_console);
    // Leaves whichever cell the case was in, which is when its typing would become a step, so the
    // counts below would include it.
    focusOn(QStringLiteral("Option1(8)"));
    QCOMPARE(stack().count(), steps);
    QCOMPARE(stack().index(), done);
}

void UndoTest::periodBoxTyping_data() {
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<QString>("period");
    QTest::newRow("typed") << Clicks([](ConsoleFixture &f) {
        QComboBox *period = f.sheet().period;
        period->setFocus();
        period->lineEdit()->selectAll();
        QTest::keyClicks(period->lineEdit(), QStringLiteral("HT"));
    }) << "HT";
    // The list is part of the box: one visit, one step.
    QTest::newRow("typed, then chosen from the list") << Clicks([](ConsoleFixture &f) {
        QComboBox *period = f.sheet().period;
        period->setFocus();
        // What is typed here does not matter to the result, as the choice from the list replaces
        // it. It makes the visit hold two changes that have to come back together.
        QTest::keyClicks(period->lineEdit(), QStringLiteral("HT"));
        period->showPopup();
        QAbstractItemView *list = period->view();
        // The list may open and close with a delay, so both are waited for instead of being
        // checked at once.
        QTRY_VERIFY(list->isVisible());
        // The rectangle is in the coordinates of the list's viewport, so the click goes to the
        // viewport and not to the list itself. Row 1 is the second entry, "2nd".
        const QRect second = list->visualRect(list->model()->index(1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, second.center());
        QTRY_VERIFY(!list->isVisible());
    }) << "2nd";
}

// With the cursor still in the period box, the 編集 menu already names its typing as the step
// that comes back.
void UndoTest::periodBoxTyping() {
    QFETCH(Clicks, clicks);
    QFETCH(QString, period);
    clicks(*m_console);
    QCOMPARE(sheet().periodText(), period);
    auto *edit = m_console->window->findChild<QMenu *>(QStringLiteral("edit"));
    // popup opens the menu and returns, whereas exec would block the test until the menu was
    // closed.
    edit->popup(m_console->window->mapToGlobal(QPoint(0, 0)));
    COMPARE_TEXT(action("undo")->text(), QStringLiteral("元に戻す(&U) 入力 期間"));
    edit->hide();
    // The menu must give the focus back to the period box, so that the undo below still runs with
    // the cursor in it.
    QCOMPARE(QApplication::focusWidget(), sheet().period);

    trigger("undo");
    QCOMPARE(sheet().periodText(), QStringLiteral("1st"));
    trigger("redo");
    QCOMPARE(sheet().periodText(), period);
    // Opening the menu and then undoing both deal with typing that is still going on; together
    // they must make one step, not two.
    QCOMPARE(stack().count(), 1);
}

// Makes a main function that creates the application and runs the slots. The class is declared in
// a source file, so its generated code has to be included after it.
QTEST_MAIN(UndoTest)
#include "tst_undo.moc"
