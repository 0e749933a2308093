// One click on a player button of the real console window, through to the clipboard holding
// the new line and the match written to the recovery file, also with a long match log.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_click

#include "console_fixture.h"
#include "match_log.h"

#include <QDir>
#include <QStandardPaths>
#include <QTest>

class BenchClick : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void goalClick_data();
    void goalClick();
};

void BenchClick::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .removeRecursively();
}

void BenchClick::goalClick_data() {
    QTest::addColumn<bool>("repaint");
    QTest::addColumn<int>("logEntries");
    QTest::newRow("click") << false << 0;
    QTest::newRow("click and repaint") << true << 0;
    QTest::newRow("click, 1,000-entry log") << false << 1000;
}

void BenchClick::goalClick() {
    QFETCH(bool, repaint);
    QFETCH(int, logEntries);
    ConsoleFixture console;
    QVERIFY(console.start(12, 34));
    LogEntries log;
    for (int i = 0; i < logEntries; ++i)
        log.append(
            {QDateTime::currentDateTimeUtc(),
             QStringLiteral("1st  %1:00  横浜  選手%2  \u30B4\uFF5E\u30EB\uFF01").arg(i).arg(i)});
    console.window->log().replace(log);
    SideCells &home = console.sheet().home;
    home.names[TeamRow]->setText(QStringLiteral("横浜"));
    for (int row = 0; row < PlayerRows; ++row)
        home.names[row]->setText(QStringLiteral("選手%1").arg(row + 1));
    console.chooseKind(EventKind::Goal);

    // Each click goes to the next player, so every click puts a new line on the clipboard.
    int row = 0;
    QBENCHMARK {
        console.click(console.playerButton(Side::Home, row));
        if (repaint)
            QCoreApplication::processEvents();
        row = (row + 1) % PlayerRows;
    }

    const int last = (row + PlayerRows - 1) % PlayerRows;
    QCOMPARE(ConsoleFixture::clipboardText(),
             QStringLiteral("1st  %1  横浜  選手%2  \u30B4\uFF5E\u30EB\uFF01")
                 .arg(console.sheet().clock->text())
                 .arg(last + 1));
    QVERIFY(console.dialogs.messages.isEmpty());
}

QTEST_MAIN(BenchClick)
#include "bench_click.moc"
