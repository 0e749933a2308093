// One click on a player button of the real console window, through to the clipboard holding
// the new line. Run: QT_QPA_PLATFORM=offscreen build/bench/bench_click

#include "console_fixture.h"

#include <QTest>

class BenchClick : public QObject {
    Q_OBJECT

private slots:
    void goalClick_data();
    void goalClick();
};

void BenchClick::goalClick_data() {
    QTest::addColumn<bool>("repaint");
    QTest::newRow("click") << false;
    QTest::newRow("click and repaint") << true;
}

void BenchClick::goalClick() {
    QFETCH(bool, repaint);
    ConsoleFixture console;
    QVERIFY(console.start(12, 34));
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
