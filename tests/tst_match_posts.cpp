/*
 * Checks the wording of the period-end and full-time posts in two ways. The data rows hand a built
 * story and two score texts straight to the composing functions, and the test body adds the
 * heading that goes above each row's expected lines. The window test then runs the console itself
 * and reads the report box, the clipboard, the log and the undo stack. That test is one sequence:
 * the goal, the roster load and the corrected score must come in this order, because both posts
 * are composed from the state they leave.
 */
#include "console/log/match_log.h"
#include "console/posts/match_posts.h"
#include "console/story/match_story.h"
#include "tests/support/code_points.h"
#include "tests/support/console_fixture.h"
#include "tests/support/files.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

// QTest keeps column values in a QVariant, so the story needs a metatype before it can be a data
// column and come back through QFETCH.
Q_DECLARE_METATYPE(MatchStory)

namespace {

// The expected lines below spell both team names out again, so a change here has to be made there
// too.
const QString Home = QStringLiteral("みなとFC");
const QString Away = QStringLiteral("やまびこSC");

StoryEntry substitution(Side side, int row, const QString &name, int onRow, const QString &onName,
                        const QString &period, const QString &clock) {
    StoryEntry entry = storyEntry(StoryKind::Substitution, side, row, name, period, clock);
    entry.onRow = onRow;
    entry.onName = onName;
    return entry;
}

// The break stands between lines only, so a heading with nothing after it is compared without a
// trailing CRLF.
QString lines(const QStringList &lines) {
    return lines.join(QStringLiteral("\r\n"));
}

} // namespace

class MatchPostsTest : public QObject {
    Q_OBJECT

private slots:
    void posts_data();
    void posts();
    void postsThroughTheWindow();
};

// A row carries two lists because the full-time post says more: substitutions and the kicks of a
// shoot-out are expected there and not in the period-end post.
void MatchPostsTest::posts_data() {
    QTest::addColumn<MatchStory>("story");
    QTest::addColumn<QString>("homeScore");
    QTest::addColumn<QString>("awayScore");
    QTest::addColumn<QStringList>("periodEnd"); // the lines after the score
    QTest::addColumn<QStringList>("fullTime");
    QTest::addColumn<QString>("shootOut"); // after the full-time score
    // Rows that leave shootOut out expect no tally between the score and the away team's name.
    auto row = [](const char *name, const MatchStory &story, const char *homeScore,
                  const char *awayScore, const QStringList &periodEnd, const QStringList &fullTime,
                  const char *shootOut = "") {
        QTest::newRow(name) << story << homeScore << awayScore << periodEnd << fullTime
                            << QString::fromUtf8(shootOut);
    };
    using K = StoryKind;
    const Side H = Side::Home;
    const Side A = Side::Away;

    // With an empty story both posts are the heading alone.
    row("nothing yet", {}, "0", "0", {}, {});
    row("no goals",
        {storyEntry(K::YellowCard, A, 4, "江口　拓", "1st", "31:02"),
         storyEntry(K::FreeKick, H, 2, "松本　蒼", "1st", "8:00")},
        "0", "0", {"警告  やまびこSC：江口　拓（前半32分）"},
        {"警告  やまびこSC：江口　拓（前半32分）"});

    // The score comes from the labels, whatever the story holds.
    const QStringList goals{
        "得点  みなとFC：斉藤　陸（前半24分、前半45+2分）、加藤　大翔（前半31分）",
        "得点  やまびこSC：小野寺　ジェイソン　龍之介（前半3分）"};
    row("a brace, home first",
        {storyEntry(K::Goal, A, 9, "小野寺　ジェイソン　龍之介", "1st", "2:05"),
         storyEntry(K::Goal, H, 5, "斉藤　陸", "1st", "23:41"),
         storyEntry(K::Goal, H, 8, "加藤　大翔", "1st", "30:10"),
         storyEntry(K::Goal, H, 5, "斉藤　陸", "1st", "46:41")},
        "2", "1", goals, goals);

    // A corner kick leaves no line, and a side without goals gets no heading of its own.
    row("one side only",
        {storyEntry(K::Goal, A, 3, "遠藤　瑞樹", "2nd", "0:40"),
         storyEntry(K::CornerKick, H, 1, "木下　蒼", "2nd", "3:00")},
        "0", "1", {"得点  やまびこSC：遠藤　瑞樹（後半1分）"},
        {"得点  やまびこSC：遠藤　瑞樹（後半1分）"});

    row("a second yellow",
        {storyEntry(K::YellowCard, A, 4, "江口　拓", "1st", "31:02"),
         storyEntry(K::YellowCard, H, 2, "松本　蒼", "1st", "40:00"),
         storyEntry(K::SecondYellow, A, 4, "江口　拓", "2nd", "2:10"),
         storyEntry(K::RedCard, A, 7, "近藤　遼", "2nd", "10:30")},
        "0", "0",
        {"警告  みなとFC：松本　蒼（前半40分）", "警告  やまびこSC：江口　拓（前半32分）",
         "退場  やまびこSC：江口　拓（後半3分）、近藤　遼（後半11分）"},
        {"警告  みなとFC：松本　蒼（前半40分）", "警告  やまびこSC：江口　拓（前半32分）",
         "退場  やまびこSC：江口　拓（後半3分）、近藤　遼（後半11分）"});

    // An OUT still waiting for its IN is no substitution.
    row("two substitutions",
        {substitution(H, 1, "木下　蒼", 18, "高田　翔", "2nd", "12:30"),
         storyEntry(K::SubOut, A, 3, "遠藤　瑞樹", "2nd", "20:00"),
         substitution(H, 2, "松本　蒼", 19, "佐藤　健", "2nd", "30:00")},
        "0", "0", {},
        {"交代  みなとFC：木下　蒼→高田　翔（後半13分）、松本　蒼→佐藤　健（後半30分）"});

    // A row is one player, named as the story last recorded him when the row is empty now.
    const QStringList renamed{"得点  みなとFC：渡邉　健太（前半10分、後半5分、延長前半15+1分）"};
    // Side and row tie the three goals together, not the name: the last entry spells it
    // differently, and its spelling is used for all of them.
    row("a row renamed",
        {storyEntry(K::Goal, H, 5, "渡辺　健太", "1st", "9:10"),
         storyEntry(K::Goal, H, 5, "渡辺　健太", "2nd", "4:30"),
         storyEntry(K::Goal, H, 5, "渡邉　健太", "Ex1st", "15:20")},
        "3", "0", renamed, renamed);

    const QStringList wholeCards{
        "警告  みなとFC：中村　蓮（後半6分）", "警告  やまびこSC：江口　拓（前半32分）",
        "退場  みなとFC：松本　蒼（前半44分）", "退場  やまびこSC：江口　拓（後半45+1分）"};
    const QStringList wholeGoals{"得点  みなとFC：斉藤　陸（前半24分）、山本　湊（PK戦）",
                                 "得点  やまびこSC：小野寺　ジェイソン　龍之介（後半45分）"};
    // Headings run goals, cautions, sendings-off, then substitutions, with home before away in
    // each. The home substitution at 47:30 is therefore listed above the away one at 0:00. A goal
    // in period PK has no minute and shows PK戦 instead.
    row("a whole match, every heading on both sides",
        {storyEntry(K::Goal, H, 5, "斉藤　陸", "1st", "23:41"),
         storyEntry(K::YellowCard, A, 4, "江口　拓", "1st", "31:02"),
         storyEntry(K::RedCard, H, 2, "松本　蒼", "1st", "44:00"),
         substitution(A, 3, "遠藤　瑞樹", 20, "石井　海", "2nd", "0:00"),
         storyEntry(K::YellowCard, H, 6, "中村　蓮", "2nd", "5:05"),
         storyEntry(K::Goal, A, 9, "小野寺　ジェイソン　龍之介", "2nd", "44:59"),
         storyEntry(K::SecondYellow, A, 4, "江口　拓", "2nd", "46:00"),
         substitution(H, 1, "木下　蒼", 18, "高田　翔", "2nd", "47:30"),
         storyEntry(K::Goal, H, 7, "山本　湊", "PK", "0:10")},
        "2", "1", wholeGoals + wholeCards,
        wholeGoals + wholeCards +
            QStringList{"交代  みなとFC：木下　蒼→高田　翔（後半45+3分）",
                        "交代  やまびこSC：遠藤　瑞樹→石井　海（後半1分）"});

    // Own goals count under the side they profited; a scorer's minutes keep their order.
    const QStringList ownGoals{
        "得点  みなとFC：斉藤　陸（前半3分、PK 前半24分）、江口　拓（OG 前半31分）",
        "得点  やまびこSC：松本　蒼（OG 後半2分）、江口　拓（後半10分）",
        "PK失敗  やまびこSC：遠藤　瑞樹（前半40分）"};
    // An own goal is stored under the scorer's own side and moves across in the post: the away
    // entry at 30:10 appears in the home line as OG 前半31分. The missed penalty gets a heading of
    // its own and stays out of the goals.
    row("own goals and a penalty",
        {storyEntry(K::Goal, H, 5, "斉藤　陸", "1st", "2:05"),
         storyEntry(K::PenaltyGoal, H, 5, "斉藤　陸", "1st", "23:41"),
         storyEntry(K::OwnGoal, A, 4, "江口　拓", "1st", "30:10"),
         storyEntry(K::PenaltyMiss, A, 9, "遠藤　瑞樹", "1st", "40:00"),
         storyEntry(K::OwnGoal, H, 2, "松本　蒼", "2nd", "1:10"),
         storyEntry(K::Goal, A, 4, "江口　拓", "2nd", "9:30")},
        "3", "2", ownGoals, ownGoals);

    // The kicks of the shoot-out are in the tally only.
    row("a shoot-out",
        {storyEntry(K::Goal, A, 9, "遠藤　瑞樹", "2nd", "30:00"),
         storyEntry(K::ShootOutScored, H, 5, "斉藤　陸", "PK", "1:00"),
         storyEntry(K::ShootOutMissed, A, 9, "遠藤　瑞樹", "PK", "2:00"),
         storyEntry(K::ShootOutScored, H, 2, "松本　蒼", "PK", "3:00"),
         storyEntry(K::ShootOutScored, A, 4, "江口　拓", "PK", "4:00")},
        "1", "1", {"得点  やまびこSC：遠藤　瑞樹（後半30分）"},
        {"得点  やまびこSC：遠藤　瑞樹（後半30分）", "PK戦  みなとFC：○○", "PK戦  やまびこSC：×○"},
        "（PK 2-1）");
    // The tally is shown even at 0-0, and a side that took no kick has no line of circles and
    // crosses.
    row("a shoot-out of misses only",
        {storyEntry(K::ShootOutMissed, H, 5, "斉藤　陸", "PK", "1:00")}, "0", "0", {},
        {"PK戦  みなとFC：×"}, "（PK 0-0）");
}

// The third argument stays empty, so the names in the expected lines are those of the story's
// entries.
void MatchPostsTest::posts() {
    QFETCH(MatchStory, story);
    QFETCH(QString, homeScore);
    QFETCH(QString, awayScore);
    QFETCH(QStringList, periodEnd);
    QFETCH(QStringList, fullTime);
    QFETCH(QString, shootOut);
    const MatchScore score{Home, Away, homeScore, awayScore};
    const QString scores = homeScore + u'-' + awayScore;
    // Both built-in styles post alike.
    for (const LineStyle *style : {&writtenStyle(), &bulletinStyle()}) {
        // The title is handed in and only heads the post; it does not pick entries by period. The
        // score stands here without the shoot-out tally.
        COMPARE_TEXT(
            periodEndPost(story, score, {}, "延長前半終了", *style),
            lines(QStringList{"延長前半終了  " + Home + u' ' + scores + u' ' + Away} + periodEnd));
        COMPARE_TEXT(
            fullTimePost(story, score, {}, *style),
            lines(QStringList{"試合終了  " + Home + u' ' + scores + shootOut + u' ' + Away} +
                  fullTime));
    }
}

// From the window: the scorer named as his row shows him now, the score as the label shows it
// now, composed into the report box, copied, logged and undone like any report.
void MatchPostsTest::postsThroughTheWindow() {
    ConsoleFixture console;
    QVERIFY(console.start(23, 40));
    console.window->activateWindow();
    // Qt fires shortcuts only in the active window, so the key clicks further down depend on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(console.window.get()));
    MatchSheet &sheet = console.sheet();
    sheet.home.names[TeamRow]->setText(Home);
    sheet.away.names[TeamRow]->setText(Away);
    sheet.home.names[5]->setText(QStringLiteral("斉藤　陸"));
    console.chooseKind(EventKind::Goal);
    console.click(console.playerButton(Side::Home, 5));

    // A roster load puts another name in the scorer's row, and another team name.
    QTemporaryDir dir;
    QByteArray roster;
    for (int row = 0; row < NameRows; ++row)
        roster += "new " + QByteArray::number(row) + "\r\n";
    // The answer is queued before the click, because the roster's file is asked for while the
    // click is handled.
    console.dialogs.answers.enqueue(writeRoster(dir.path(), QStringLiteral("roster.txt"), roster));
    console.click(QStringLiteral("Command5"));
    QCOMPARE(sheet.home.names[5]->text(), QStringLiteral("new 5"));
    sheet.home.score->setText(QStringLiteral("2")); // a hand correction

    const QString halfTime = QStringLiteral("前半終了  new 24 2-0 ") + Away +
                             QStringLiteral("\r\n得点  new 24：new 5（前半24分）");
    // Ctrl+H composes the post where the focus is not in a cell (in a cell it is a Backspace).
    QTest::keyClick(console.playerButton(Side::Home, 5), Qt::Key_H, Qt::ControlModifier);
    COMPARE_TEXT(sheet.reportText(), halfTime);
    COMPARE_TEXT(ConsoleFixture::clipboardText(), halfTime);
    const MatchLog &log = console.window->log();
    COMPARE_TEXT(log.entries().constLast().text, halfTime);
    QUndoStack &stack = console.window->undoStack();
    QCOMPARE(stack.undoText(), QStringLiteral("前半終了"));

    // The post is a step of its own: one undo brings back the goal's report, and the log entry
    // stays in place, marked as undone.
    stack.undo();
    QVERIFY(sheet.reportText().endsWith(QStringLiteral("ゴ～ル！")));
    QVERIFY(log.entries().constLast().undone);
    stack.redo();
    COMPARE_TEXT(sheet.reportText(), halfTime);
    QVERIFY(!log.entries().constLast().undone);

    // Ctrl+F composes the full-time post wherever the focus is, also in a cell.
    QTest::keyClick(sheet.home.names[3], Qt::Key_F, Qt::ControlModifier);
    // With no substitution and no shoot-out in the story, the two posts differ in the title alone,
    // so it is cut off and replaced.
    COMPARE_TEXT(ConsoleFixture::clipboardText(),
                 QStringLiteral("試合終了") + halfTime.mid(QStringLiteral("前半終了").size()));
    QCOMPARE(stack.undoText(), QStringLiteral("試合終了"));
}

QTEST_MAIN(MatchPostsTest)
#include "tst_match_posts.moc"
