#include "console/lines/line_style.h"
#include "console/log/match_log.h"
#include "tests/support/code_points.h"
#include "tests/support/console_fixture.h"

#include <QAction>
#include <QDir>
#include <QStandardPaths>
#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace {

// What a case does on the window.
using Steps = std::function<void(ConsoleFixture &)>;

const Side H = Side::Home;
const Side A = Side::Away;

Steps click(EventKind kind, Side side, int row) {
    return [=](ConsoleFixture &f) {
        f.chooseKind(kind);
        f.click(f.playerButton(side, row));
    };
}

// The player on `outRow` of `side` goes off, the one on `inRow` comes on.
Steps substitution(Side side, int outRow, int inRow) {
    return [=](ConsoleFixture &f) {
        click(EventKind::SubOut, side, outRow)(f);
        click(EventKind::SubIn, side, inRow)(f);
    };
}

Steps at(int minutes, int seconds) {
    return [=](ConsoleFixture &f) { f.window->clock().setTime(60 * minutes + seconds); };
}

Steps status() {
    return [](ConsoleFixture &f) { f.click(QStringLiteral("Command3")); };
}

Steps undo() {
    return [](ConsoleFixture &f) { f.window->undoStack().undo(); };
}

Steps redo() {
    return [](ConsoleFixture &f) { f.window->undoStack().redo(); };
}

// 続きを写す, as its key does.
Steps nextPart() {
    return [](ConsoleFixture &f) {
        QTest::keyClick(f.playerButton(H, 5), Qt::Key_N, Qt::ControlModifier);
    };
}

// Another console, started after this one closed, that restores the match; its lines in the
// same style, for the same service, and its clock held at the same time.
Steps restore() {
    return [](ConsoleFixture &f) {
        const LineStyle *style = f.sheet().style;
        const PostService service = f.sheet().service;
        const qint64 seconds = 60 * f.window->clock().minutes() + f.window->clock().seconds();
        f.window = std::make_unique<ConsoleWindow>(&f.dialogs);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.window->findChild<QAction *>(QStringLiteral("restore"))->trigger();
        f.sheet().style = style;
        f.sheet().service = service;
        f.window->clock().setTime(seconds);
    };
}

// The match log as its texts, an undone entry marked "~".
QStringList logTexts(const MatchLog &log) {
    QStringList texts;
    for (const LogEntry &entry : log.entries())
        texts.append((entry.undone ? QStringLiteral("~") : QString()) + entry.text);
    return texts;
}

const QString Lead = QStringLiteral("後半11分  北浜ユナイテッド  交代  ");
const QString First = QStringLiteral("OUT DF 2 松井　大輝→IN 12 岡本　樹");
const QString Second = QStringLiteral("OUT DF 3 髙崎　蓮→IN 13 藤田　蒼空");
const QString Third = QStringLiteral("OUT FW 9 斉藤　陸→IN 14 西村　翼");
const QString AwayGoal = QStringLiteral("後半11分  白石シティ  江口　拓  ゴール！（0-1）");
const QString Status = QStringLiteral("後半11分  北浜ユナイテッド 0-0 白石シティ");

} // namespace

Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(const LineStyle *)
Q_DECLARE_METATYPE(PostService)

class SubstitutionsTogetherTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void together_data();
    void together();
    void inParts_data();
    void inParts();
};

void SubstitutionsTogetherTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

// Each case restores its own match alone.
void SubstitutionsTogetherTest::init() {
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .removeRecursively();
}

void SubstitutionsTogetherTest::together_data() {
    QTest::addColumn<const LineStyle *>("style");
    QTest::addColumn<QList<Steps>>("steps");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("log");

    auto row = [](const char *name, const LineStyle &style, const QList<Steps> &steps,
                  const QString &report, const QStringList &log) {
        QTest::newRow(name) << &style << steps << report << log;
    };
    const LineStyle &bulletin = bulletinStyle();
    const auto sub1 = substitution(H, 1, 11);
    const auto sub2 = substitution(H, 2, 12);
    const auto sub3 = substitution(H, 3, 13);
    const auto awayGoal = click(EventKind::Goal, A, 4);
    const QString two = Lead + First + u'、' + Second;
    const QString secondOut = Lead + First + QStringLiteral("、OUT DF 3 髙崎　蓮");

    row("two", bulletin, {sub1, sub2}, two, {two});
    // The OUT's copy holds the substitution before it already.
    row("an OUT after one", bulletin, {sub1, click(EventKind::SubOut, H, 2)}, secondOut,
        {secondOut});
    row("three", bulletin, {sub1, sub2, sub3}, two + u'、' + Third, {two + u'、' + Third});
    // Anything else of the side ends them.
    const QString freeKick =
        QStringLiteral("後半11分  北浜ユナイテッド  FW 9 斉藤　陸  フリーキック");
    row("another event of the same side between", bulletin,
        {sub1, click(EventKind::FreeKick, H, 3), sub2}, Lead + Second,
        {Lead + First, freeKick, Lead + Second});
    // The other side's events and a status copy do not; the joined copy comes after them.
    row("an event of the other side between", bulletin, {sub1, awayGoal, sub2}, two,
        {AwayGoal, two});
    row("a status copy between", bulletin, {sub1, status(), sub2}, two, {Status, two});
    const QString nextMinute = QStringLiteral("後半12分  北浜ユナイテッド  交代  ") + Second;
    row("across a minute", bulletin, {sub1, at(11, 10), sub2}, nextMinute,
        {Lead + First, nextMinute});
    // Undo takes back the last substitution only, its IN first, and the log as it stood.
    row("undo the IN", bulletin, {sub1, awayGoal, sub2, undo()}, secondOut, {AwayGoal, secondOut});
    row("undo the IN and the OUT", bulletin, {sub1, awayGoal, sub2, undo(), undo()}, AwayGoal,
        {Lead + First, AwayGoal});
    row("undo the third", bulletin, {sub1, sub2, sub3, undo(), undo()}, two, {two});
    row("redo both", bulletin, {sub1, awayGoal, sub2, undo(), undo(), redo(), redo()}, two,
        {AwayGoal, two});
    // As written, each substitution is a line of its own.
    const QString writtenFirst =
        QStringLiteral("2nd  10:30  北浜ユナイテッド  Out  DF 2 松井　大輝  In  12 岡本　樹");
    const QString writtenSecond =
        QStringLiteral("2nd  10:30  北浜ユナイテッド  Out  DF 3 髙崎　蓮  In  13 藤田　蒼空");
    row("記述どおり", writtenStyle(), {sub1, sub2}, writtenSecond, {writtenFirst, writtenSecond});
}

void SubstitutionsTogetherTest::together() {
    QFETCH(const LineStyle *, style);
    QFETCH(QList<Steps>, steps);
    QFETCH(QString, report);
    QFETCH(QStringList, log);
    ConsoleFixture console;
    QVERIFY(console.start(10, 30));
    MatchSheet &sheet = console.sheet();
    sheet.style = style;
    sheet.period->setEditText(QStringLiteral("2nd"));
    sheet.home.names[TeamRow]->setText(QStringLiteral("北浜ユナイテッド"));
    sheet.away.names[TeamRow]->setText(QStringLiteral("白石シティ"));
    const std::pair<int, const char *> home[] = {{1, "DF 2 松井　大輝"}, {2, "DF 3 髙崎　蓮"},
                                                 {3, "FW 9 斉藤　陸"},   {11, "12 岡本　樹"},
                                                 {12, "13 藤田　蒼空"},  {13, "14 西村　翼"}};
    for (const auto &[row, name] : home)
        sheet.home.names[row]->setText(QString::fromUtf8(name));
    sheet.away.names[4]->setText(QStringLiteral("江口　拓"));

    for (const Steps &step : steps)
        step(console);
    COMPARE_TEXT(sheet.reportText(), report);
    COMPARE_TEXT(logTexts(console.window->log()).join(u'\n'), log.join(u'\n'));
}

// Substitutions made together whose line is too long for the service go out in parts, as a
// post does: the report box shows and the log holds the first, the rest wait for 続きを写す. The
// log's one entry for them is their first part, which each later copy takes the place of.
void SubstitutionsTogetherTest::inParts_data() {
    QTest::addColumn<PostService>("service");
    QTest::addColumn<const LineStyle *>("style");
    QTest::addColumn<QList<Steps>>("steps");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QStringList>("waiting");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<bool>("copied"); // the clipboard holds the report box; else nothing

    auto row = [](const char *name, PostService service, const LineStyle &style,
                  const QList<Steps> &steps, const QString &report, const QStringList &waiting,
                  const QStringList &log, bool copied = true) {
        QTest::newRow(name) << service << &style << steps << report << waiting << log << copied;
    };
    const PostService x = PostService::X;
    const LineStyle &bulletin = bulletinStyle();
    const QList<Steps> three{substitution(A, 2, 3), substitution(A, 1, 4), substitution(A, 0, 5)};
    const QString lead = QStringLiteral("後半26分  白石シティ  交代  ");
    const QString first =
        QStringLiteral("OUT FW 11 フェルナンド・アウグスト・ダ・シルヴァ・サントス"
                       "→IN FW 22 アレクサンドル・ミハイロヴィチ・コワレンコ");
    const QString second = QStringLiteral("OUT MF 8 クリスティアーノ・エヴェルトン・ロドリゲス"
                                          "→IN MF 24 ジョナサン・アレクサンダー・マクドナルド");
    const QString thirdOut =
        QStringLiteral("OUT DF 5 ヴラディミール・コンスタンティノフ・ペトロフ");
    const QString third =
        thirdOut + QStringLiteral("→IN DF 20 マクシミリアン・フォン・ローゼンベルク");
    const QString fourth = QStringLiteral("OUT GK 1 江口　拓→IN GK 23 山田　太郎");
    // X weighs the three 347; they are cut after the 「、」 before the third.
    const QString head = lead + first + u'、' + second + QStringLiteral("、（1/2）");
    const QString tail = third + QStringLiteral("（2/2）");

    row("three", x, bulletin, three, head, {tail}, {head});
    row("the second part", x, bulletin, three + QList{nextPart()}, tail, {}, {head, tail});
    // The third OUT weighs 298 already.
    row("the third OUT", x, bulletin, {three[0], three[1], click(EventKind::SubOut, A, 0)}, head,
        {thirdOut + QStringLiteral("（2/2）")}, {head});
    // Undo and redo take the copy of their step off the clipboard.
    row("undo the last IN", x, bulletin, three + QList{undo()}, head,
        {thirdOut + QStringLiteral("（2/2）")}, {head}, false);
    row("undo the last substitution", x, bulletin, three + QList{undo(), undo()},
        lead + first + u'、' + second, {}, {lead + first + u'、' + second}, false);
    row("redo it", x, bulletin, three + QList{undo(), undo(), redo(), redo()}, head, {tail}, {head},
        false);
    row("a fourth", x, bulletin, three + QList{substitution(A, 6, 7)}, head,
        {third + u'、' + fourth + QStringLiteral("（2/2）")}, {head});
    row("restored", x, bulletin, three + QList{restore()}, head, {tail}, {head});
    row("restored, then a fourth", x, bulletin, three + QList{restore(), substitution(A, 6, 7)},
        head, {third + u'、' + fourth + QStringLiteral("（2/2）")}, {head});
    const QString whole = lead + first + u'、' + second + u'、' + third;
    row("制限なし", PostService::None, bulletin, three, whole, {}, {whole});
    // As written, each substitution is a line of its own, which fits.
    const QString written =
        QStringLiteral("2nd  25:10  白石シティ  Out  DF 5 ヴラディミール・コンスタンティノフ・"
                       "ペトロフ  In  DF 20 マクシミリアン・フォン・ローゼンベルク");
    row("記述どおり", x, writtenStyle(), three, written, {},
        {QStringLiteral(
             "2nd  25:10  白石シティ  Out  FW 11 フェルナンド・アウグスト・ダ・シルヴァ・"
             "サントス  In  FW 22 アレクサンドル・ミハイロヴィチ・コワレンコ"),
         QStringLiteral("2nd  25:10  白石シティ  Out  MF 8 クリスティアーノ・エヴェルトン・"
                        "ロドリゲス  In  MF 24 ジョナサン・アレクサンダー・マクドナルド"),
         written});
}

void SubstitutionsTogetherTest::inParts() {
    QFETCH(PostService, service);
    QFETCH(const LineStyle *, style);
    QFETCH(QList<Steps>, steps);
    QFETCH(QString, report);
    QFETCH(QStringList, waiting);
    QFETCH(QStringList, log);
    QFETCH(bool, copied);
    ConsoleFixture console;
    QVERIFY(console.start(25, 10));
    console.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(console.window.get()));
    MatchSheet &sheet = console.sheet();
    sheet.style = style;
    sheet.service = service;
    sheet.period->setEditText(QStringLiteral("2nd"));
    sheet.away.names[TeamRow]->setText(QStringLiteral("白石シティ"));
    const char *const away[] = {"DF 5 ヴラディミール・コンスタンティノフ・ペトロフ",
                                "MF 8 クリスティアーノ・エヴェルトン・ロドリゲス",
                                "FW 11 フェルナンド・アウグスト・ダ・シルヴァ・サントス",
                                "FW 22 アレクサンドル・ミハイロヴィチ・コワレンコ",
                                "MF 24 ジョナサン・アレクサンダー・マクドナルド",
                                "DF 20 マクシミリアン・フォン・ローゼンベルク",
                                "GK 1 江口　拓",
                                "GK 23 山田　太郎"};
    for (int row = 0; row < int(std::size(away)); ++row)
        sheet.away.names[row]->setText(QString::fromUtf8(away[row]));

    for (const Steps &step : steps)
        step(console);
    const MatchSheet &shown = console.sheet(); // after a restore, another window's
    COMPARE_TEXT(shown.reportText(), report);
    COMPARE_TEXT(shown.waitingParts().join(u'\n'), waiting.join(u'\n'));
    COMPARE_TEXT(logTexts(console.window->log()).join(u'\n'), log.join(u'\n'));
    COMPARE_TEXT(ConsoleFixture::clipboardText(), copied ? report : QString());
}

QTEST_MAIN(SubstitutionsTogetherTest)
#include "tst_substitutions_together.moc"
