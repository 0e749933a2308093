/*
 * Checks which entries the match story holds after clicks on the console window, and that undo and
 * redo take them out and put them back. A case is a list of small functions, each doing one thing
 * to the window, plus the expected story written as text lines. init() builds a fresh window with
 * known names and clock before each case, and the test plays the clicks, then walks the undo stack
 * to both ends. After each step it compares the story with a picture kept for that position of the
 * stack.
 */
#include "console/story/match_story.h"
#include "tests/support/console_fixture.h"
#include "tests/support/metatypes.h"

#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace {

// What a case does on the window.
using Clicks = std::function<void(ConsoleFixture &)>;

// The expected lines contain these rows as plain 6 and 18, so they have to change together.
constexpr int Row = 6;
constexpr int SubstituteRow = 18;

// Without a default branch a compiler can warn when a new kind is missing here; the "?" is for a
// value outside the listed ones.
const char *kindName(StoryKind kind) {
    switch (kind) {
    case StoryKind::Goal:
        return "goal";
    case StoryKind::YellowCard:
        return "yellow";
    case StoryKind::SecondYellow:
        return "second yellow";
    case StoryKind::RedCard:
        return "red";
    case StoryKind::SubOut:
        return "out";
    case StoryKind::Substitution:
        return "substitution";
    case StoryKind::FreeKick:
        return "free kick";
    case StoryKind::CornerKick:
        return "corner kick";
    case StoryKind::OwnGoal:
        return "own goal";
    case StoryKind::PenaltyGoal:
        return "penalty goal";
    case StoryKind::PenaltyMiss:
        return "penalty miss";
    case StoryKind::ShootOutScored:
        return "shoot-out scored";
    case StoryKind::ShootOutMissed:
        return "shoot-out missed";
    }
    return "?";
}

// The story, one line an entry, so that a failure shows it whole.
QStringList storyPicture(const MatchStory &story) {
    QStringList lines;
    for (const StoryEntry &entry : story) {
        QString line =
            QStringLiteral("%1 %2 %3 '%4' %5 %6")
                .arg(QLatin1String(kindName(entry.kind)),
                     entry.side == Side::Home ? QStringLiteral("home") : QStringLiteral("away"))
                .arg(entry.row)
                .arg(entry.name, entry.period, entry.clock);
        // Other kinds have no player coming on, so their lines leave this part out.
        if (entry.kind == StoryKind::Substitution)
            line += QStringLiteral(" -> %1 '%2'").arg(entry.onRow).arg(entry.onName);
        lines << line;
    }
    return lines;
}

// Captures by value, because the function runs long after the call that made it has returned.
Clicks player(EventKind kind, Side side, int row = Row) {
    return [=](ConsoleFixture &f) {
        f.chooseKind(kind);
        f.click(f.playerButton(side, row));
    };
}

// QVERIFY returns from the lambda alone: a missing item marks the case as failed, but the test
// goes on to its next check. The captured pointer stays valid since the callers pass string
// literals.
Clicks menuItem(const char *item, Side side, int row = Row) {
    return
        [=](ConsoleFixture &f) { QVERIFY(f.chooseMenuItem(side, row, QString::fromUtf8(item))); };
}

// Types into the period box as the operator would. The text is read as Latin-1, which is enough
// for names such as PK.
Clicks period(const char *text) {
    return [=](ConsoleFixture &f) { f.sheet().period->setEditText(QLatin1String(text)); };
}

Clicks button(const char *name) {
    return [=](ConsoleFixture &f) { f.click(QLatin1String(name)); };
}

} // namespace

// A column of clicks is stored in a QVariant, so its type has to be declared as a metatype,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Clicks)
Q_DECLARE_METATYPE(QList<Clicks>)

class MatchStoryTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eventsTellTheStory_data();
    void eventsTellTheStory();

private:
    // Refers to the window's live story, so it is valid only between init() and cleanup().
    MatchStory &story() { return *m_console->sheet().story; }

    std::unique_ptr<ConsoleFixture> m_console;
};

void MatchStoryTest::init() {
    m_console = std::make_unique<ConsoleFixture>();
    QVERIFY(m_console->start(22, 5));
    MatchSheet &sheet = m_console->sheet();
    // The two sides get different names, so that an entry made for the wrong side shows in the
    // name as well.
    for (Side side : {Side::Home, Side::Away}) {
        SideCells &cells = sheet.cells(side);
        cells.names[TeamRow]->setText(side == Side::Home ? QStringLiteral("みなとFC")
                                                         : QStringLiteral("やまびこSC"));
        cells.names[Row]->setText(side == Side::Home ? QStringLiteral("斉藤　陸")
                                                     : QStringLiteral("江口　拓"));
        cells.names[SubstituteRow]->setText(side == Side::Home ? QStringLiteral("高田　翔")
                                                               : QStringLiteral("遠藤　瑞樹"));
        // A named manager makes sure that his clicks are turned down for his row and not for an
        // empty name.
        cells.names[ManagerRow]->setText(QStringLiteral("監督"));
    }
}

void MatchStoryTest::cleanup() {
    m_console.reset();
}

void MatchStoryTest::eventsTellTheStory_data() {
    QTest::addColumn<QList<Clicks>>("clicks");
    QTest::addColumn<QStringList>("told");

    // The clock is expected to read the same through a case, so all entries share this time; the
    // shoot-out case alone changes the period.
    const QString at = QStringLiteral("1st 22:05");
    QTest::newRow("goal") << QList<Clicks>{player(EventKind::Goal, Side::Home)}
                          << QStringList{"goal home 6 '斉藤　陸' " + at};
    // A repeated goal is a second entry, unlike the repeated free kick below.
    QTest::newRow("a brace") << QList<Clicks>{player(EventKind::Goal, Side::Away),
                                              player(EventKind::Goal, Side::Away)}
                             << QStringList{"goal away 6 '江口　拓' " + at,
                                            "goal away 6 '江口　拓' " + at};
    // Both clicks are the same; the kind of the second follows from the card the player already
    // has.
    QTest::newRow("two yellow cards")
        << QList<Clicks>{player(EventKind::YellowCard, Side::Away),
                         player(EventKind::YellowCard, Side::Away)}
        << QStringList{"yellow away 6 '江口　拓' " + at, "second yellow away 6 '江口　拓' " + at};
    QTest::newRow("red card") << QList<Clicks>{player(EventKind::RedCard, Side::Home)}
                              << QStringList{"red home 6 '斉藤　陸' " + at};
    // The IN adds no entry of its own but turns the waiting OUT into a substitution, so undoing it
    // must bring the "out" line back.
    QTest::newRow("OUT and IN are one substitution")
        << QList<Clicks>{player(EventKind::SubOut, Side::Home),
                         player(EventKind::SubIn, Side::Home, SubstituteRow)}
        << QStringList{"substitution home 6 '斉藤　陸' " + at + " -> 18 '高田　翔'"};
    QTest::newRow("OUT waits for its IN") << QList<Clicks>{player(EventKind::SubOut, Side::Away)}
                                          << QStringList{"out away 6 '江口　拓' " + at};
    QTest::newRow("IN after a goal is no substitution")
        << QList<Clicks>{player(EventKind::Goal, Side::Home),
                         player(EventKind::SubIn, Side::Home, SubstituteRow)}
        << QStringList{"goal home 6 '斉藤　陸' " + at};
    QTest::newRow("IN of the other side completes nothing")
        << QList<Clicks>{player(EventKind::SubOut, Side::Home),
                         player(EventKind::SubIn, Side::Away, SubstituteRow)}
        << QStringList{"out home 6 '斉藤　陸' " + at};
    QTest::newRow("free kick and corner kick")
        << QList<Clicks>{player(EventKind::FreeKick, Side::Home),
                         player(EventKind::CornerKick, Side::Away)}
        << QStringList{"free kick home 6 '斉藤　陸' " + at, "corner kick away 6 '江口　拓' " + at};
    QTest::newRow("a free kick clicked twice within a second is one")
        << QList<Clicks>{player(EventKind::FreeKick, Side::Away),
                         player(EventKind::FreeKick, Side::Away)}
        << QStringList{"free kick away 6 '江口　拓' " + at};
    // Row 3 has no name from init(), and the two manager clicks are for kinds that do count for a
    // player.
    QTest::newRow("clicks that only copy tell nothing")
        << QList<Clicks>{player(EventKind::PenaltyKick, Side::Home),
                         player(EventKind::NoEvent, Side::Away),
                         player(EventKind::Goal, Side::Home, 3),
                         player(EventKind::RedCard, Side::Away, ManagerRow),
                         player(EventKind::Goal, Side::Home, ManagerRow)}
        << QStringList();
    QTest::newRow("own goal and penalties")
        << QList<Clicks>{menuItem("オウンゴール", Side::Away), menuItem("PKで得点", Side::Home),
                         menuItem("PK失敗", Side::Away)}
        << QStringList{"own goal away 6 '江口　拓' " + at, "penalty goal home 6 '斉藤　陸' " + at,
                       "penalty miss away 6 '江口　拓' " + at};
    // The period comes first because the menu offers the shoot-out items only while it reads PK.
    QTest::newRow("the shoot-out") << QList<Clicks>{period("PK"), menuItem("PK戦 成功", Side::Home),
                                                    menuItem("PK戦 失敗", Side::Away)}
                                   << QStringList{"shoot-out scored home 6 '斉藤　陸' PK 22:05",
                                                  "shoot-out missed away 6 '江口　拓' PK 22:05"};
    // "abc" is no count that a goal could raise, so the click is refused before anything is told.
    QTest::newRow("a goal refused tells nothing") << QList<Clicks>{[](ConsoleFixture &f) {
        f.sheet().home.goals[Row]->setText(QStringLiteral("abc"));
        player(EventKind::Goal, Side::Home)(f);
    }} << QStringList();
    // These may add steps to the undo stack, but the story has to stay empty at each of them.
    QTest::newRow("reports and posts tell nothing")
        << QList<Clicks>{button("Command3"), button("Command9"),
                         [](ConsoleFixture &f) {
                             f.find<QAction>(QStringLiteral("fullTime"))->trigger();
                         }}
        << QStringList();
}

// Each step's entries come and go with it through undo and redo.
void MatchStoryTest::eventsTellTheStory() {
    QFETCH(QList<Clicks>, clicks);
    QFETCH(QStringList, told);
    QUndoStack &stack = m_console->window->undoStack();
    // byStep[i] is the story as it was with the undo stack at index i; element 0 is the story
    // before any click.
    QList<QStringList> byStep{storyPicture(story())};
    for (const Clicks &click : clicks) {
        click(*m_console);
        // A click that added a step moves the index up to the size of the list: after an OUT it is
        // 1 with one picture kept, after the IN 2 with two. A click that added none, such as the
        // second free kick, keeps no new picture.
        if (stack.index() == byStep.size())
            byStep.append(storyPicture(story()));
        // Trivially true right after a picture was added. It matters for clicks without a step:
        // they must leave the story alone, or undo could not restore it.
        QCOMPARE(storyPicture(story()), byStep.constLast());
    }
    QCOMPARE(storyPicture(story()), told);

    while (stack.canUndo()) {
        stack.undo();
        // The index has already moved down, so it picks the picture from before the undone step.
        QCOMPARE(storyPicture(story()), byStep[stack.index()]);
    }
    QCOMPARE(storyPicture(story()), QStringList());
    while (stack.canRedo()) {
        stack.redo();
        QCOMPARE(storyPicture(story()), byStep[stack.index()]);
    }
    QCOMPARE(storyPicture(story()), told);
}

QTEST_MAIN(MatchStoryTest)
#include "tst_match_story.moc"
