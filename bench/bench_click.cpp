// One click on a player button of the real console window, through to the clipboard holding
// the new line and the match written to the recovery file, also with a match's worth of steps on
// the undo stack or a long match log; and the undo and redo of one step.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_click

#include "console/log/match_log.h"
#include "tests/support/console_fixture.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>
#include <QUndoStack>

namespace {

// Steps already on the undo stack before the measured clicks, more than a match makes.
constexpr int MatchSteps = 5000;

// Names both teams and all home players, selects Goal, records `steps` goals and puts a log of
// `logEntries` lines in place of theirs.
void prepare(ConsoleFixture &console, int steps, int logEntries) {
    SideCells &home = console.sheet().home;
    home.names[TeamRow]->setText(QStringLiteral("横浜"));
    for (int row = 0; row < PlayerRows; ++row)
        home.names[row]->setText(QStringLiteral("選手%1").arg(row + 1));
    console.chooseKind(EventKind::Goal);
    for (int i = 0; i < steps; ++i)
        console.click(console.playerButton(Side::Home, i % PlayerRows));
    LogEntries log;
    for (int i = 0; i < logEntries; ++i)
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
};

void BenchClick::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .removeRecursively();
}

void BenchClick::goalClick_data() {
    QTest::addColumn<bool>("repaint");
    QTest::addColumn<int>("stepsBefore");
    QTest::addColumn<int>("logEntries");
    QTest::newRow("click") << false << 0 << 0;
    QTest::newRow("click and repaint") << true << 0 << 0;
    QTest::newRow("click, 5000 steps on the stack") << false << MatchSteps << 0;
    QTest::newRow("click and repaint, 5000 steps on the stack") << true << MatchSteps << 0;
    QTest::newRow("click, 1,000-entry log") << false << 0 << 1000;
    QTest::newRow("click, 5000 steps and a 1,000-entry log") << false << MatchSteps << 1000;
}

void BenchClick::goalClick() {
    QFETCH(bool, repaint);
    QFETCH(int, stepsBefore);
    QFETCH(int, logEntries);
    ConsoleFixture console;
    QVERIFY(console.start(12, 34));
    prepare(console, stepsBefore, logEntries);
    QCOMPARE(console.window->undoStack().count(), stepsBefore);

    // Each click goes to the next player, so every click puts a new line on the clipboard.
    int row = stepsBefore % PlayerRows;
    QBENCHMARK {
        console.click(console.playerButton(Side::Home, row));
        if (repaint)
            QCoreApplication::processEvents();
        row = (row + 1) % PlayerRows;
    }

    // The clock may have ticked since the last click: the line holds the time of the click.
    const int last = (row + PlayerRows - 1) % PlayerRows;
    QCOMPARE(ConsoleFixture::clipboardText(), console.sheet().reportText());
    QVERIFY(ConsoleFixture::clipboardText().endsWith(
        QStringLiteral("  横浜  選手%1  \u30B4\uFF5E\u30EB\uFF01").arg(last + 1)));
    QVERIFY(console.dialogs.messages.isEmpty());
}

void BenchClick::undoAndRedo_data() {
    QTest::addColumn<int>("stepsBefore");
    QTest::newRow("undo and redo, 5000 steps on the stack") << MatchSteps;
}

// Undo and redo of the last goal, with a match's worth of steps below it: one pair per round.
void BenchClick::undoAndRedo() {
    QFETCH(int, stepsBefore);
    ConsoleFixture console;
    QVERIFY(console.start(12, 34));
    prepare(console, stepsBefore, 0);
    QUndoStack &stack = console.window->undoStack();
    const QString after = console.sheet().reportText();
    QBENCHMARK {
        stack.undo();
        stack.redo();
    }
    QCOMPARE(stack.count(), stepsBefore);
    QCOMPARE(console.sheet().reportText(), after);
}

QTEST_MAIN(BenchClick)
#include "bench_click.moc"
