// One click on a player button of the real console window, through to the clipboard holding
// the new line and the match written to the recovery file, also with a match's worth of steps on
// the undo stack or a long match log; and the undo and redo of one step.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_click

#include "bench/round_times.h"
#include "console/log/match_log.h"
#include "tests/support/console_fixture.h"

#include <QDir>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>
#include <QUndoStack>

#include <memory>

namespace {

// Steps on the undo stack before the timed clicks, more than a match makes.
constexpr int MatchSteps = 5000;
// The clicks, or undo and redo pairs, timed in each row.
constexpr int TimedRounds = 300;

// Names the home team and all its players, and selects Goal.
void prepareGoals(ConsoleFixture &console) {
    SideCells &home = console.sheet().home;
    home.names[TeamRow]->setText(QStringLiteral("横浜"));
    for (int row = 0; row < PlayerRows; ++row)
        home.names[row]->setText(QStringLiteral("選手%1").arg(row + 1));
    console.chooseKind(EventKind::Goal);
}

// Puts a log of `entries` lines in place of the console's.
void replaceLog(ConsoleFixture &console, int entries) {
    LogEntries log;
    for (int i = 0; i < entries; ++i)
        log.append({QDateTime::currentDateTimeUtc(),
                    QStringLiteral("1st  %1:00  横浜  選手%2  ゴ～ル！").arg(i % 90).arg(i % 23)});
    console.window->log().replace(log);
}

} // namespace

class BenchClick : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void goalClick_data();
    void goalClick();
    void undoAndRedo_data();
    void undoAndRedo();
    void typingSaved_data();
    void typingSaved();

private:
    ConsoleFixture *consoleFor(int stepsBefore);

    std::unique_ptr<ConsoleFixture> m_fresh;
    std::unique_ptr<ConsoleFixture> m_match;
};

void BenchClick::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .removeRecursively();
    // What the process sets up at its first clicks (glyphs, the clipboard, the recovery folder)
    // is not charged to the first row.
    QVERIFY(consoleFor(0));
    for (int i = 0; i < PlayerRows; ++i)
        m_fresh->click(m_fresh->playerButton(Side::Home, i));
}

// The console of a row, ready to record goals: a new one for a row that starts with an empty
// undo stack. The rows that start with a match's worth of steps share one console, clicked
// through those steps once, each row leaving its own steps on top for the next.
ConsoleFixture *BenchClick::consoleFor(int stepsBefore) {
    std::unique_ptr<ConsoleFixture> &console = stepsBefore == 0 ? m_fresh : m_match;
    if (console && stepsBefore > 0)
        return console.get();
    console = std::make_unique<ConsoleFixture>();
    if (!console->start(12, 34))
        return nullptr;
    prepareGoals(*console);
    for (int i = 0; i < stepsBefore; ++i)
        console->click(console->playerButton(Side::Home, i % PlayerRows));
    return console.get();
}

void BenchClick::goalClick_data() {
    QTest::addColumn<bool>("repaint");
    QTest::addColumn<int>("stepsBefore");
    QTest::addColumn<int>("logEntries");
    QTest::newRow("click") << false << 0 << 0;
    QTest::newRow("click and repaint") << true << 0 << 0;
    QTest::newRow("click, 1,000-entry log") << false << 0 << 1000;
    QTest::newRow("click, 10,000-entry log") << false << 0 << 10000;
    QTest::newRow("click, 5000 steps on the stack") << false << MatchSteps << 0;
    QTest::newRow("click and repaint, 5000 steps on the stack") << true << MatchSteps << 0;
    QTest::newRow("click, 5000 steps and a 1,000-entry log") << false << MatchSteps << 1000;
    QTest::newRow("click, 5000 steps and a 10,000-entry log") << false << MatchSteps << 10000;
}

void BenchClick::goalClick() {
    QFETCH(bool, repaint);
    QFETCH(int, stepsBefore);
    QFETCH(int, logEntries);
    ConsoleFixture *console = consoleFor(stepsBefore);
    QVERIFY(console);
    replaceLog(*console, logEntries);
    QUndoStack &stack = console->window->undoStack();
    const int before = stack.count();
    QVERIFY(before >= stepsBefore);

    // Each click goes to the next player, so every click puts a new line on the clipboard.
    int row = before % PlayerRows;
    logRoundTimes("click", TimedRounds, [&] {
        console->click(console->playerButton(Side::Home, row));
        if (repaint)
            QCoreApplication::processEvents();
        row = (row + 1) % PlayerRows;
    });

    // Every click was an event of its own, on top of the stack and the log it started with.
    QCOMPARE(stack.count(), before + TimedRounds);
    QCOMPARE(console->window->log().entries().size(), logEntries + TimedRounds);
    // The clock may have ticked since the last click: the line holds the time of the click.
    const int last = (row + PlayerRows - 1) % PlayerRows;
    QCOMPARE(ConsoleFixture::clipboardText(), console->sheet().reportText());
    QVERIFY(ConsoleFixture::clipboardText().endsWith(
        QStringLiteral("  横浜  選手%1  \u30B4\uFF5E\u30EB\uFF01").arg(last + 1)));
    QVERIFY(console->dialogs.messages.isEmpty());
}

void BenchClick::undoAndRedo_data() {
    QTest::addColumn<int>("logEntries");
    QTest::newRow("undo and redo, 5000 steps on the stack") << 0;
    QTest::newRow("undo and redo, 5000 steps and a 10,000-entry log") << 10000;
}

// Undo and redo of the last goal, with a match's worth of steps below it: one pair per round,
// each written to the recovery file with the log.
void BenchClick::undoAndRedo() {
    QFETCH(int, logEntries);
    ConsoleFixture *console = consoleFor(MatchSteps);
    QVERIFY(console);
    replaceLog(*console, logEntries);
    QUndoStack &stack = console->window->undoStack();
    const int before = stack.count();
    const QString after = console->sheet().reportText();
    logRoundTimes("undo and redo", TimedRounds, [&] {
        stack.undo();
        stack.redo();
    });
    QCOMPARE(stack.count(), before);
    QCOMPARE(console->sheet().reportText(), after);
    QVERIFY(console->dialogs.messages.isEmpty());
}

void BenchClick::typingSaved_data() {
    QTest::addColumn<int>("logEntries");
    QTest::newRow("save to disk") << 0;
    QTest::newRow("save to disk, 10,000-entry log") << 10000;
}

// What the window spends on the save that follows typing within half a second and makes every
// change durable: a name set, its entry added to the record, and the wait for the disk handed
// to the record's own thread, which then runs while the window goes on.
void BenchClick::typingSaved() {
    QFETCH(int, logEntries);
    ConsoleFixture *console = consoleFor(0);
    QVERIFY(console);
    replaceLog(*console, logEntries);
    console->window->saveMatch(RecoveryFiles::Durability::OnDisk);
    QLineEdit *name = console->sheet().away.names[4];
    int round = 0;
    logRoundTimes("name typed and saved", TimedRounds, [&] {
        name->setText(QStringLiteral("江口 %1").arg(++round));
        console->window->saveMatch(RecoveryFiles::Durability::OnDisk);
    });
    QCOMPARE(name->text(), QStringLiteral("江口 %1").arg(TimedRounds));
    QVERIFY(console->dialogs.notices.isEmpty());
}

QTEST_MAIN(BenchClick)
#include "bench_click.moc"
