// One click on a player button of the real console window, through to the clipboard holding
// the new line, also with a match's worth of steps on the undo stack; and the undo and redo of
// one step. Run: QT_QPA_PLATFORM=offscreen build/bench/bench_click

#include "console_fixture.h"

#include <QTest>
#include <QUndoStack>

namespace {

// Steps already on the undo stack before the measured clicks, more than a match makes.
constexpr int MatchSteps = 5000;

// Names both teams and all home players, selects Goal, and records `steps` goals.
void prepare(ConsoleFixture &console, int steps) {
    SideCells &home = console.sheet().home;
    home.names[TeamRow]->setText(QStringLiteral("横浜"));
    for (int row = 0; row < PlayerRows; ++row)
        home.names[row]->setText(QStringLiteral("選手%1").arg(row + 1));
    console.chooseKind(EventKind::Goal);
    for (int i = 0; i < steps; ++i)
        console.click(console.playerButton(Side::Home, i % PlayerRows));
}

} // namespace

class BenchClick : public QObject {
    Q_OBJECT

private slots:
    void goalClick_data();
    void goalClick();
    void undoAndRedo_data();
    void undoAndRedo();
};

void BenchClick::goalClick_data() {
    QTest::addColumn<bool>("repaint");
    QTest::addColumn<int>("stepsBefore");
    QTest::newRow("click") << false << 0;
    QTest::newRow("click and repaint") << true << 0;
    QTest::newRow("click, 5000 steps on the stack") << false << MatchSteps;
    QTest::newRow("click and repaint, 5000 steps on the stack") << true << MatchSteps;
}

void BenchClick::goalClick() {
    QFETCH(bool, repaint);
    QFETCH(int, stepsBefore);
    ConsoleFixture console;
    QVERIFY(console.start(12, 34));
    prepare(console, stepsBefore);
    QCOMPARE(console.window->undoStack().count(), stepsBefore);

    // Each click goes to the next player, so every click puts a new line on the clipboard.
    int row = stepsBefore % PlayerRows;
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

void BenchClick::undoAndRedo_data() {
    QTest::addColumn<int>("stepsBefore");
    QTest::newRow("undo and redo, 5000 steps on the stack") << MatchSteps;
}

// Undo and redo of the last goal, with a match's worth of steps below it: one pair per round.
void BenchClick::undoAndRedo() {
    QFETCH(int, stepsBefore);
    ConsoleFixture console;
    QVERIFY(console.start(12, 34));
    prepare(console, stepsBefore);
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
