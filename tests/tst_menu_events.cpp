/*
 * Opens the context menu of the player buttons in a running console and checks what it offers and
 * what choosing an item changes. Each test starts from a fresh console with named teams and
 * players and a known report text. The score, goal and report cells are read as one snapshot, so
 * the states before an event, after it, after undo and after redo can be compared whole. The
 * story, the log and the undo stack are checked beside it.
 */
#include "console/log/match_log.h"
#include "tests/support/code_points.h"
#include "tests/support/console_fixture.h"
#include "tests/support/metatypes.h"

#include <QTest>
#include <QUndoStack>

namespace {

constexpr int Row = 5;
// A text no event composes, so a report left alone can be told from one that was cleared or
// rewritten.
const QString Before = QStringLiteral("(report before)");
// Compared as whole lists, so the order of the items in the menu counts too.
const QStringList ThreeItems{"オウンゴール", "PKで得点", "PK失敗"};
const QStringList ShootOutItems{"PK戦 成功", "PK戦 失敗"};

// What the cells a menu event may change show.
struct Cells {
    QString goal;
    // The scores are kept as own and other, not home and away, so that a row reads alike for both
    // sides: an own goal raises otherScore.
    QString ownScore;
    QString otherScore;
    QString report;
    bool operator==(const Cells &other) const {
        return goal == other.goal && ownScore == other.ownScore && otherScore == other.otherScore &&
               report == other.report;
    }
};

// QCOMPARE finds this overload through the argument's namespace and prints it when a comparison
// fails. The report goes through codePoints to tell apart characters that look the same.
char *toString(const Cells &cells) {
    return QTest::toString(
        QStringLiteral("goal '%1', scores %2 and %3, report '%4'")
            .arg(cells.goal, cells.ownScore, cells.otherScore, codePoints(cells.report)));
}

} // namespace

class MenuEventsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void offeredItems_data();
    void offeredItems();
    void menuKeyOpensTheSameMenu();
    void eventsThroughUndoAndRedo_data();
    void eventsThroughUndoAndRedo();
    void unreadableGoalCellRecordsNoPenalty();
    void shootOutTallyFollowsUndo();

private:
    // This and the two helpers below go through the fixture, so they work only between init and
    // cleanup.
    MatchSheet &sheet() { return m_console->sheet(); }
    QUndoStack &stack() { return m_console->window->undoStack(); }
    Cells cells(Side side) {
        const SideCells &own = sheet().cells(side);
        return {own.goals[Row]->text(), own.score->text(),
                sheet().cells(otherSide(side)).score->text(), sheet().reportText()};
    }

    // Rebuilt for every data row, which is why the tests can count the undo steps from zero.
    std::unique_ptr<ConsoleFixture> m_console;
};

// QTest runs this before each test function and each data row, and skips the test when a check in
// here fails.
void MenuEventsTest::init() {
    m_console = std::make_unique<ConsoleFixture>();
    // These are the minutes and seconds of the 23:41 in the expected reports.
    QVERIFY(m_console->start(23, 41));
    for (Side side : {Side::Home, Side::Away}) {
        SideCells &cells = sheet().cells(side);
        cells.names[TeamRow]->setText(side == Side::Home ? QStringLiteral("みなとFC")
                                                         : QStringLiteral("やまびこSC"));
        cells.names[Row]->setText(side == Side::Home ? QStringLiteral("斉藤　陸")
                                                     : QStringLiteral("江口　拓"));
        cells.names[ManagerRow]->setText(QStringLiteral("監督"));
    }
    sheet().setReportText(Before);
}

// Without this, the assignment in init would build the next console while the old one is still
// alive.
void MenuEventsTest::cleanup() {
    m_console.reset();
}

// The menu passes the guards of a click: where a click records nothing, it offers nothing.
void MenuEventsTest::offeredItems_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QStringList>("items");

    const Side H = Side::Home;
    const Side A = Side::Away;
    QTest::newRow("home player") << H << Row << "斉藤　陸"
                                 << "1st" << ThreeItems;
    QTest::newRow("away player") << A << Row << "江口　拓"
                                 << "Ex2nd" << ThreeItems;
    // A blank counts as a name; only an empty cell takes the menu's items away.
    QTest::newRow("a name of blanks") << H << 2 << " "
                                      << "2nd" << ThreeItems;
    QTest::newRow("home player, no name") << H << 2 << ""
                                          << "1st" << QStringList();
    QTest::newRow("away player, no name") << A << 2 << ""
                                          << "1st" << QStringList();
    QTest::newRow("home manager") << H << ManagerRow << "監督"
                                  << "1st" << QStringList();
    QTest::newRow("away manager") << A << ManagerRow << "監督"
                                  << "1st" << QStringList();
    // In the shoot-out the two kick items replace the other three rather than joining them.
    QTest::newRow("the shoot-out") << A << Row << "江口　拓"
                                   << "PK" << ShootOutItems;
    QTest::newRow("the shoot-out, a manager") << H << ManagerRow << "監督"
                                              << "PK" << QStringList();
    // The period has to be exactly PK; with a blank after it, it is a typed period like any other.
    QTest::newRow("a typed period like PK") << H << Row << "斉藤　陸"
                                            << "PK " << ThreeItems;
}

void MenuEventsTest::offeredItems() {
    QFETCH(Side, side);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, period);
    QFETCH(QStringList, items);
    sheet().cells(side).names[row]->setText(name);
    sheet().period->setEditText(period);
    QMenu *menu = openPlayerMenu(m_console->playerButton(side, row));
    // The list is read before the pointer is tested, so menuItemTexts has to take a null menu as
    // one without items.
    QCOMPARE(menuItemTexts(menu), items);
    if (menu)
        menu->close();
    // Opening and closing the menu without a choice must leave no trace.
    QCOMPARE(sheet().reportText(), Before);
    QCOMPARE(stack().count(), 0);
}

void MenuEventsTest::menuKeyOpensTheSameMenu() {
    QPushButton *button = m_console->playerButton(Side::Away, Row);
    button->setFocus();
    // The Keyboard reason marks the event as coming from the menu key instead of the mouse.
    QMenu *menu = openPlayerMenu(button, QContextMenuEvent::Keyboard);
    QVERIFY(menu);
    QCOMPARE(menuItemTexts(menu), ThreeItems);
    menu->close();
}

// Each event is one step: composed, copied, logged and told; undo puts every cell back, marks
// the log entry and takes the story's entry out; redo does it all again.
void MenuEventsTest::eventsThroughUndoAndRedo_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("goalBefore");
    QTest::addColumn<QString>("period");
    QTest::addColumn<Cells>("after");

    // Reports of play start with period, clock, team and player; those of the shoot-out leave the
    // clock out.
    const QString home = QStringLiteral("1st  23:41  みなとFC  斉藤　陸");
    const QString away = QStringLiteral("1st  23:41  やまびこSC  江口　拓");
    QTest::newRow("home own goal: the away score")
        << Side::Home << "オウンゴール"
        << ""
        << "1st" << Cells{"", "0", "1", home + QStringLiteral("  オウンゴール")};
    // The cell already holds a count to show that an own goal is not added to the scorer's goals.
    QTest::newRow("away own goal: the home score")
        << Side::Away << "オウンゴール"
        << " 2"
        << "1st" << Cells{" 2", "0", "1", away + QStringLiteral("  オウンゴール")};
    QTest::newRow("home penalty scored")
        << Side::Home << "PKで得点"
        << ""
        << "1st" << Cells{"1", "1", "0", home + "  PKゴール\uFF01"};
    // The goal cell goes from 1 to a 2 with a blank in front. The score becomes 1, not 2, because
    // it counts up from its own label, which still shows 0.
    QTest::newRow("away penalty scored, a second goal")
        << Side::Away << "PKで得点"
        << "1"
        << "1st" << Cells{" 2", "1", "0", away + "  PKゴール\uFF01"};
    QTest::newRow("penalty missed") << Side::Home << "PK失敗"
                                    << "1"
                                    << "1st" << Cells{"1", "0", "0", home + "  PK失敗"};
    // A kick scored changes neither the goal cell nor the match score, only the tally. That is
    // written home first, so the away side's kick gives 0-1.
    QTest::newRow("shoot-out kick scored")
        << Side::Away << "PK戦 成功"
        << ""
        << "PK" << Cells{"", "0", "0", "PK戦  やまびこSC  江口　拓  成功（0-1）"};
    QTest::newRow("shoot-out kick missed")
        << Side::Home << "PK戦 失敗"
        << ""
        << "PK" << Cells{"", "0", "0", "PK戦  みなとFC  斉藤　陸  失敗（0-0）"};
}

void MenuEventsTest::eventsThroughUndoAndRedo() {
    QFETCH(Side, side);
    QFETCH(QString, item);
    QFETCH(QString, goalBefore);
    QFETCH(QString, period);
    QFETCH(Cells, after);
    sheet().cells(side).goals[Row]->setText(goalBefore);
    sheet().period->setEditText(period);
    // Taken after the goal cell and the period are set, since undo has to return to exactly this
    // state.
    const Cells before = cells(side);
    // A copy, because the sheet's story itself changes with the event.
    const MatchStory storyBefore = *sheet().story;

    QVERIFY(m_console->chooseMenuItem(side, Row, item));
    QCOMPARE(cells(side), after);
    COMPARE_TEXT(ConsoleFixture::clipboardText(), after.report);
    const MatchLog &log = m_console->window->log();
    COMPARE_TEXT(log.entries().constLast().text, after.report);
    // The cells filled in above put nothing on the stack, so the event is its only step.
    QCOMPARE(stack().count(), 1);
    COMPARE_TEXT(stack().undoText(), item + u' ' + sheet().cells(side).names[Row]->text());
    QCOMPARE(sheet().story->size(), storyBefore.size() + 1);
    const MatchStory told = *sheet().story;
    // The entry keeps the side of the player clicked, even for an own goal that counts for the
    // opponents.
    QCOMPARE(told.constLast().side, side);
    QCOMPARE(told.constLast().row, Row);

    stack().undo();
    QCOMPARE(cells(side), before);
    QVERIFY(log.entries().constLast().undone);
    QVERIFY(*sheet().story == storyBefore);
    stack().redo();
    QCOMPARE(cells(side), after);
    QVERIFY(!log.entries().constLast().undone);
    QVERIFY(*sheet().story == told);
}

// A penalty into a goal cell that holds no count is not recorded, as a goal is not.
void MenuEventsTest::unreadableGoalCellRecordsNoPenalty() {
    sheet().home.goals[Row]->setText(QStringLiteral("abc"));
    // The item is still offered and can be chosen; the refusal comes afterwards, as a message
    // quoting the cell.
    QVERIFY(m_console->chooseMenuItem(Side::Home, Row, QStringLiteral("PKで得点")));
    QCOMPARE(m_console->dialogs.messages.size(), 1);
    QVERIFY(m_console->dialogs.messages.constFirst().contains(QStringLiteral("「abc」")));
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    QCOMPARE(cells(Side::Home), (Cells{"abc", "0", "0", Before}));
    QVERIFY(sheet().story->isEmpty());
    QCOMPARE(stack().count(), 0);
}

// The tally is the story's: a kick undone no longer counts, and the next kick's line shows it.
void MenuEventsTest::shootOutTallyFollowsUndo() {
    sheet().period->setEditText(QStringLiteral("PK"));
    const QString scored = QStringLiteral("PK戦 成功");
    QVERIFY(m_console->chooseMenuItem(Side::Home, Row, scored));
    QVERIFY(m_console->chooseMenuItem(Side::Away, Row, scored));
    QVERIFY(m_console->chooseMenuItem(Side::Home, Row, scored));
    // The three kicks take the tally through 1-0 and 1-1 to 2-1.
    COMPARE_TEXT(sheet().reportText(), QStringLiteral("PK戦  みなとFC  斉藤　陸  成功（2-1）"));
    // The two undos take back the second home kick and the away kick, leaving 1-0. The away miss
    // that follows does not change that.
    stack().undo();
    stack().undo();
    QVERIFY(m_console->chooseMenuItem(Side::Away, Row, QStringLiteral("PK戦 失敗")));
    COMPARE_TEXT(sheet().reportText(), QStringLiteral("PK戦  やまびこSC  江口　拓  失敗（1-0）"));
    // Shoot-out kicks leave the score labels at 0, so the 1-1 of the post has to be set by hand.
    sheet().home.score->setText(QStringLiteral("1"));
    sheet().away.score->setText(QStringLiteral("1"));
    m_console->find<QAction>(QStringLiteral("fullTime"))->trigger();
    // The undone kicks are not in the post.
    COMPARE_TEXT(sheet().reportText(),
                 QStringLiteral("試合終了  みなとFC 1-1（PK 1-0） やまびこSC\r\n"
                                "PK戦  みなとFC：○\r\nPK戦  やまびこSC：×"));
}

QTEST_MAIN(MenuEventsTest)
#include "tst_menu_events.moc"
