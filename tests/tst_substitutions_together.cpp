#include "console/lines/line_style.h"
#include "console/log/match_log.h"
#include "tests/support/code_points.h"
#include "tests/support/console_fixture.h"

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

class SubstitutionsTogetherTest : public QObject {
    Q_OBJECT

private slots:
    void together_data();
    void together();
};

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

QTEST_MAIN(SubstitutionsTogetherTest)
#include "tst_substitutions_together.moc"
