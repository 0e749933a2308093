// "前回の試合を復元" of a full match: every cell filled, marks, withdrawn buttons and a long
// match log, read from the recovery file and put into the real console window.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_restore

#include "bench/round_times.h"
#include "console/log/match_log.h"
#include "console/recovery/recovery_files.h"
#include "tests/support/console_fixture.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>
#include <QTest>
#include <QUndoStack>

namespace {

// The restores timed in each row.
constexpr int TimedRounds = 20;

} // namespace

// Each data row is one call of restore(), which first has one console write a filled match to the
// recovery folder and then has a second console read it back. Only the second console's restore
// action is timed, so filling the cells and building the log stay out of the figures.
class BenchRestore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void restore_data();
    void restore();
};

// Has to run before the recovery folder is first asked for: test mode makes QStandardPaths answer
// with separate test locations in place of the user's own.
void BenchRestore::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void BenchRestore::restore_data() {
    QTest::addColumn<int>("logEntries");
    QTest::newRow("1,000-entry log") << 1000;
    QTest::newRow("10,000-entry log") << 10000;
}

void BenchRestore::restore() {
    QFETCH(int, logEntries);
    // Leaves the match saved below as the only one to restore; without this the second row would
    // start with the files of the first.
    QDir(RecoveryFiles::folder()).removeRecursively();
    {
        ConsoleFixture earlier;
        QVERIFY(earlier.start(45, 0));
        MatchSheet &sheet = earlier.sheet();
        for (Side side : {Side::Home, Side::Away}) {
            SideCells &cells = sheet.cells(side);
            for (int row = 0; row < NameRows; ++row)
                cells.names[row]->setText(QStringLiteral("選手　名前%1").arg(row));
            for (int row = 0; row < PlayerRows; ++row) {
                cells.goals[row]->setText(QStringLiteral("1"));
                cells.yellows[row]->setText(QStringLiteral("1"));
            }
            // Rows 0 to 4 get the sent-off mark and lose their buttons, so a restore has these
            // states to bring back besides plain text.
            for (int row = 0; row < 5; ++row) {
                markName(cells.names[row], SentOffColour);
                sheet.withdraw(cells.buttons[row]);
            }
        }
        LogEntries log;
        // The index serves as both minute and player, so no two lines are alike: entry 999 reads
        // 999:00 and 選手999.
        for (int i = 0; i < logEntries; ++i)
            log.append({QDateTime::currentDateTimeUtc(),
                        QStringLiteral("2nd  %1:00  横浜  選手%2  イエローカード").arg(i).arg(i)});
        earlier.window->log().replace(log);
        // Saved while the filled console still exists; the closing brace then destroys it before
        // the console under test is made.
        earlier.window->saveMatch();
    }

    ConsoleFixture console;
    QVERIFY(console.start(0, 0));
    auto *restore = console.find<QAction>(QStringLiteral("restore"));
    logRoundTimes("restore", TimedRounds, [&] { restore->trigger(); });
    // A restore replaces the log and does not add to it: after 20 rounds of the first row there
    // are still 1,000 entries, not 20,000.
    QCOMPARE(console.window->log().entries().size(), logEntries);
    // Every restore puts one step on the undo stack, so the 20 rounds leave 20.
    QCOMPARE(console.window->undoStack().count(), TimedRounds);
    QVERIFY(console.dialogs.messages.isEmpty());
}

QTEST_MAIN(BenchRestore)
#include "bench_restore.moc"
