/*
 * Checks the console's report lines from entered event to finished text, and the rules for line
 * templates and their stored settings on their own. The data rows of the window tests carry a
 * Steps closure: the test puts a line style on the sheet, runs the steps on the window, then
 * compares both the report text and the clipboard with the expected line. Other tests call
 * composeLine, templateProblem, readLineStyles and writeLineStyles directly. init builds temporary
 * settings and then a window with named players, and cleanup takes them down in the opposite
 * order, so each data row starts afresh.
 */
#include "common/files/shared_settings.h"
#include "console/lines/line_style.h"
#include "console/lines/line_template.h"
#include "console/lines/style_settings.h"
#include "tests/support/code_points.h"
#include "tests/support/console_fixture.h"
#include "tests/support/files.h"
#include "tests/support/temporary_settings.h"

#include <QSettings>
#include <QTest>

#include <functional>

namespace {

// What a case does on the window before the line is read.
using Steps = std::function<void(ConsoleFixture &)>;

// The expected lines in the tables spell these names out, so a change here has to be made there
// too.
const QString Home = QStringLiteral("みなとFC");
const QString Away = QStringLiteral("やまびこSC");

// The period box and the clock at "minutes:seconds".
Steps at(const char *period, int minutes, int seconds) {
    // Captured by value because the steps run long after this call has returned. Only the pointer
    // is copied, so the period has to be a string literal or something else that lives as long.
    return [=](ConsoleFixture &f) {
        f.sheet().period->setEditText(QLatin1String(period));
        // The clock takes seconds: 23:41 is 60 * 23 + 41 = 1421.
        f.window->clock().setTime(60 * minutes + seconds);
    };
}

Steps click(EventKind kind, Side side, int row) {
    // The kind is chosen before the player's button is clicked, since the click enters the event
    // with the kind then in force.
    return [=](ConsoleFixture &f) {
        f.chooseKind(kind);
        f.click(f.playerButton(side, row));
    };
}

Steps menu(const char *item, Side side, int row) {
    // A failing QVERIFY returns from this lambda only: the case is marked as failed, but the steps
    // after it still run. The item is Japanese and needs fromUtf8, where the ASCII names elsewhere
    // get by with QLatin1String.
    return
        [=](ConsoleFixture &f) { QVERIFY(f.chooseMenuItem(side, row, QString::fromUtf8(item))); };
}

Steps button(const char *name) {
    return [=](ConsoleFixture &f) { f.click(QLatin1String(name)); };
}

Steps scores(const char *home, const char *away) {
    // Types the score straight into the two boxes, so a case can have 2-1 without entering three
    // goals.
    return [=](ConsoleFixture &f) {
        f.sheet().home.score->setText(QLatin1String(home));
        f.sheet().away.score->setText(QLatin1String(away));
    };
}

Steps steps(const QList<Steps> &all) {
    // The list is copied into the closure, as the braces at the call are gone by the time it runs.
    // The result is a Steps itself, so a sequence such as shootOut() can be one step of a longer
    // one.
    return [=](ConsoleFixture &f) {
        for (const Steps &step : all)
            step(f);
    };
}

// A shoot-out of five kicks that ends 3-2, the home side's 斉藤　陸 taking the last.
Steps shootOut() {
    const Side H = Side::Home;
    const Side A = Side::Away;
    // The period has to be set before the kicks. They alternate from the home side, H A H A H,
    // which makes three scored against two; the rows used are among those init gives names to.
    return steps({at("PK", 3, 10), menu("PK戦 成功", H, 2), menu("PK戦 成功", A, 4),
                  menu("PK戦 成功", H, 18), menu("PK戦 成功", A, 7), menu("PK戦 成功", H, 5)});
}

// The line style of a case: its name in the tests and the style.
struct NamedStyle {
    const char *name;
    // Not owned. builtInStyles_data compares this address with that of writtenStyle(), so it has
    // to point at the style itself and not at a copy.
    const LineStyle *style;
};

} // namespace

// QTest::addColumn and QFETCH carry values by their metatype, which these types of our own need
// declared.
Q_DECLARE_METATYPE(Steps)
Q_DECLARE_METATYPE(LineKind)
Q_DECLARE_METATYPE(StyleChoice)
Q_DECLARE_METATYPE(const LineStyle *)

class LineStylesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after each data row, not just once for each test
    // function.
    void init();
    void cleanup();

    void builtInStyles_data();
    void builtInStyles();
    void ownTemplateFields_data();
    void ownTemplateFields();
    void composeLine_data();
    void composeLine();
    void templateProblems_data();
    void templateProblems();
    void settingsRoundTrip();
    void damagedSettings_data();
    void damagedSettings();
    void damagedSettingsAreToldOnce();

private:
    // Declared before the console so that it is also destroyed after it, should cleanup not have
    // reset them.
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<ConsoleFixture> m_console;
};

void LineStylesTest::init() {
    // The settings have to be in place before the window starts, because it reads the line styles
    // from them then.
    m_settings = std::make_unique<TemporarySettings>();
    m_console = std::make_unique<ConsoleFixture>();
    // When this fails, Qt Test does not go on to the test function, so no case runs on a window
    // that did not start.
    QVERIFY(m_console->start(0, 0));
    MatchSheet &sheet = m_console->sheet();
    sheet.home.names[TeamRow]->setText(Home);
    sheet.away.names[TeamRow]->setText(Away);
    const std::pair<int, const char *> homeNames[] = {
        {5, "斉藤　陸"}, {2, "松本　蒼"}, {1, "木下　蒼"}, {18, "高田　翔"}};
    for (const auto &[row, name] : homeNames)
        sheet.home.names[row]->setText(QString::fromUtf8(name));
    const std::pair<int, const char *> awayNames[] = {
        {4, "江口　拓"}, {7, "近藤　遼"}, {3, "遠藤　瑞樹"}};
    for (const auto &[row, name] : awayNames)
        sheet.away.names[row]->setText(QString::fromUtf8(name));
}

void LineStylesTest::cleanup() {
    // The window goes first, while the settings it was started on still exist.
    m_console.reset();
    m_settings.reset();
}

// Every line of both built-in styles from the same sheet and events. The rows of "記述どおり"
// are the lines as the console has always written them.
void LineStylesTest::builtInStyles_data() {
    QTest::addColumn<const LineStyle *>("style");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("line");

    // One course of events with the line expected from each built-in style, so that both are held
    // to the same input.
    struct Case {
        const char *name;
        Steps steps;
        // The wording differs between the sides on purpose of the test: the home goal ends in one
        // full-width mark and the away goal in two ASCII ones, and the home free kick has no space
        // after the name. Evening these out would break the comparison.
        QString written;
        // Minutes are rounded up: 23:41 is 前半24分. Past the regular length the rest is added on, so
        // 46:41 in the second half, its 47th minute, is 後半45+2分, and 15:20 in extra time is
        // 延長前半15+1分.
        QString report;
    };
    const Side H = Side::Home;
    const Side A = Side::Away;
    using K = EventKind;
    // Scores count from the fresh sheet of init: a goal by the home side gives 1-0, and an own
    // goal by the same player gives 0-1. A second yellow for one player turns into a sending-off.
    // A missed kick after shootOut() leaves its 3-2 as it was, and that count stays apart from the
    // match score, as in 1-1（PK 3-2）.
    const Case cases[] = {
        {"home goal", steps({at("1st", 23, 41), click(K::Goal, H, 5)}),
         "1st  23:41  みなとFC  斉藤　陸  ゴ\uFF5Eル\uFF01",
         "前半24分  みなとFC  斉藤　陸  ゴール\uFF01（1-0）"},
        {"away goal", steps({at("1st", 23, 41), click(K::Goal, A, 4)}),
         "1st  23:41  やまびこSC  江口　拓  ゴ\uFF5Eル!!",
         "前半24分  やまびこSC  江口　拓  ゴール\uFF01（0-1）"},
        {"yellow card", steps({at("1st", 30, 10), click(K::YellowCard, A, 4)}),
         "1st  30:10  やまびこSC  江口　拓  イエローカード",
         "前半31分  やまびこSC  江口　拓  警告"},
        {"second yellow",
         steps({at("2nd", 2, 10), click(K::YellowCard, A, 4), click(K::YellowCard, A, 4)}),
         "2nd  2:10  やまびこSC  江口　拓  イエロー\uFF12枚で退場!!",
         "後半3分  やまびこSC  江口　拓  警告2枚目で退場"},
        {"red card", steps({at("2nd", 10, 30), click(K::RedCard, A, 7)}),
         "2nd  10:30  やまびこSC  近藤　遼  レッドカードで一発退場!!",
         "後半11分  やまびこSC  近藤　遼  退場"},
        {"OUT", steps({at("2nd", 12, 30), click(K::SubOut, H, 1)}),
         "2nd  12:30  みなとFC  Out  木下　蒼", "後半13分  みなとFC  交代  OUT 木下　蒼"},
        {"OUT, then IN", steps({at("2nd", 12, 30), click(K::SubOut, H, 1), click(K::SubIn, H, 18)}),
         "2nd  12:30  みなとFC  Out  木下　蒼  In  高田　翔",
         "後半13分  みなとFC  交代  OUT 木下　蒼→IN 高田　翔"},
        {"home free kick", steps({at("1st", 7, 5), click(K::FreeKick, H, 2)}),
         "1st  7:05  みなとFC  松本　蒼フリーキック", "前半8分  みなとFC  松本　蒼  フリーキック"},
        {"away free kick", steps({at("1st", 7, 5), click(K::FreeKick, A, 4)}),
         "1st  7:05  やまびこSC  江口　拓  フリーキック",
         "前半8分  やまびこSC  江口　拓  フリーキック"},
        {"corner kick", steps({at("1st", 8, 30), click(K::CornerKick, A, 3)}),
         "1st  8:30  やまびこSC  遠藤　瑞樹  コーナーキック",
         "前半9分  やまびこSC  遠藤　瑞樹  コーナーキック"},
        {"own goal", steps({at("1st", 23, 41), menu("オウンゴール", H, 5)}),
         "1st  23:41  みなとFC  斉藤　陸  オウンゴール",
         "前半24分  みなとFC  斉藤　陸  オウンゴール（0-1）"},
        {"penalty scored", steps({at("2nd", 46, 41), menu("PKで得点", A, 4)}),
         "2nd  46:41  やまびこSC  江口　拓  PKゴール\uFF01",
         "後半45+2分  やまびこSC  江口　拓  PKゴール\uFF01（0-1）"},
        {"penalty missed", steps({at("Ex1st", 15, 20), menu("PK失敗", H, 5)}),
         "Ex1st  15:20  みなとFC  斉藤　陸  PK失敗", "延長前半15+1分  みなとFC  斉藤　陸  PK失敗"},
        {"shoot-out, scored", shootOut(), "PK戦  みなとFC  斉藤　陸  成功（3-2）",
         "PK戦  みなとFC  斉藤　陸  成功（3-2）"},
        {"shoot-out, missed", steps({shootOut(), menu("PK戦 失敗", A, 3)}),
         "PK戦  やまびこSC  遠藤　瑞樹  失敗（3-2）", "PK戦  やまびこSC  遠藤　瑞樹  失敗（3-2）"},
        {"status", steps({at("2nd", 21, 5), scores("2", "1"), button("Command3")}),
         "2nd  21:05 \r\nみなとFC 2-1 やまびこSC", "後半22分  みなとFC 2-1 やまびこSC"},
        {"status during the shoot-out", steps({shootOut(), scores("1", "1"), button("Command3")}),
         "PK  3:10 \r\nみなとFC 1-1 やまびこSC", "PK戦  みなとFC 1-1（PK 3-2） やまびこSC"},
        {"time up", steps({scores("2", "1"), button("Command9")}),
         "Time Up\r\nみなとFC  2 - 1  やまびこSC", "試合終了  みなとFC 2-1 やまびこSC"},
        {"time up after a shoot-out", steps({shootOut(), scores("1", "1"), button("Command9")}),
         "Time Up\r\nみなとFC  1 - 1  やまびこSC", "試合終了  みなとFC 1-1（PK 3-2） やまびこSC"},
        {"full-time post after a shoot-out",
         steps({shootOut(), scores("1", "1"),
                [](ConsoleFixture &f) { f.find<QAction>(QStringLiteral("fullTime"))->trigger(); }}),
         "試合終了  みなとFC 1-1（PK 3-2） やまびこSC\r\nPK戦  みなとFC：○○○\r\n"
         "PK戦  やまびこSC：○○",
         "試合終了  みなとFC 1-1（PK 3-2） やまびこSC\r\nPK戦  みなとFC：○○○\r\n"
         "PK戦  やまびこSC：○○"},
    };
    // The addresses of the built-in styles themselves, which the choice of the expected text below
    // relies on.
    const NamedStyle styles[] = {{"記述どおり", &writtenStyle()}, {"速報", &bulletinStyle()}};
    for (const NamedStyle &style : styles) {
        for (const Case &c : cases) {
            // Twenty cases under two styles make forty rows. Any style other than the written one
            // gets the report text, so a third style would need a column of its own.
            QTest::addRow("%s, %s", style.name, c.name)
                << style.style << c.steps
                << (style.style == &writtenStyle() ? c.written : c.report);
        }
    }
}

void LineStylesTest::builtInStyles() {
    QFETCH(const LineStyle *, style);
    QFETCH(Steps, steps);
    QFETCH(QString, line);
    // The style is set before the steps, because they are what makes the window compose the line.
    m_console->sheet().style = style;
    steps(*m_console);
    // With several events in a case, this is the text after the last one: an OUT followed by its
    // IN is expected as one joined line. The clipboard has to hold the same text, CR LF included.
    COMPARE_TEXT(m_console->sheet().reportText(), line);
    COMPARE_TEXT(ConsoleFixture::clipboardText(), line);
}

// Every field a template offers carries its text into the line.
void LineStylesTest::ownTemplateFields_data() {
    // The kind says which template is replaced; events of other kinds in the same steps still use
    // the written style.
    QTest::addColumn<LineKind>("kind");
    QTest::addColumn<QString>("lineTemplate");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("line");

    const Side H = Side::Home;
    const Side A = Side::Away;
    QTest::newRow("a player's line") << LineKind::OwnGoal << "{期間}|{時計}|{分}|{チーム}|{選手}"
                                     << steps({at("2nd", 44, 59), menu("オウンゴール", A, 7)})
                                     << "2nd|44:59|後半45分|やまびこSC|近藤　遼";
    // {実況欄} brings in the text already in the report box, here the OUT line in the written style,
    // and {退く選手} the player from that OUT.
    QTest::newRow("an IN after its OUT")
        << LineKind::SubIn << "<{実況欄}> {退く選手}→{選手}"
        << steps(
               {at("2nd", 12, 30), click(EventKind::SubOut, H, 1), click(EventKind::SubIn, H, 18)})
        << "<2nd  12:30  みなとFC  Out  木下　蒼> 木下　蒼→高田　翔";
    // The field is still known without an OUT before it, but its text is empty, so only the
    // brackets around it remain.
    QTest::newRow("an IN after no OUT has no player going off")
        << LineKind::SubIn << "[{退く選手}]{選手}" << click(EventKind::SubIn, H, 18)
        << "[]高田　翔";
    QTest::newRow("a kick of the shoot-out")
        << LineKind::ShootOutMissed << "{PKホーム}:{PKアウェイ} {選手}"
        << steps({shootOut(), menu("PK戦 失敗", A, 3)}) << "3:2 遠藤　瑞樹";
    // 3:00 gives 3分 and not 4分, as a full minute is not rounded up. {PK戦結果} is empty because there
    // was no shoot-out.
    QTest::newRow("the status, over two lines")
        << LineKind::Status << "{分}\r\n{ホーム}{ホーム得点}-{アウェイ得点}{アウェイ}{PK戦結果}"
        << steps({at("Ex2nd", 3, 0), scores("3", "3"), button("Command3")})
        << "延長後半3分\r\nみなとFC3-3やまびこSC";
    // No goal was entered, so {得点} is empty, and the line it stands on alone goes together with
    // its line break.
    QTest::newRow("the half-time post, its goal line left out")
        << LineKind::PeriodEnd << "HT {ホーム得点}-{アウェイ得点}\r\n{得点}\r\n-- end"
        << Steps([](ConsoleFixture &f) { f.find<QAction>(QStringLiteral("periodEnd"))->trigger(); })
        << "HT 0-0\r\n-- end";
}

void LineStylesTest::ownTemplateFields() {
    QFETCH(LineKind, kind);
    QFETCH(QString, lineTemplate);
    QFETCH(Steps, steps);
    QFETCH(QString, line);
    // The template has to be valid for its kind first, with that kind's own fields and line rule;
    // otherwise a slip in the table would look like a fault in composing.
    QCOMPARE(
        templateProblem(lineTemplate, templateInfo(kind).fields, templateInfo(kind).severalLines)
            .value_or(QString()),
        QString());
    // A copy of the written style with one template exchanged, which leaves the built-in style
    // itself untouched for other rows.
    LineStyle own = writtenStyle();
    own.setText(kind, lineTemplate);
    m_console->sheet().style = &own;
    steps(*m_console);
    COMPARE_TEXT(m_console->sheet().reportText(), line);
    COMPARE_TEXT(ConsoleFixture::clipboardText(), line);
}

void LineStylesTest::composeLine_data() {
    QTest::addColumn<QString>("lineTemplate");
    QTest::addColumn<QString>("line");
    QTest::newRow("fields and text") << "{分}  {選手}  ゴール！"
                                     << "前半24分  斉藤　陸  ゴール！";
    QTest::newRow("a field twice, side by side") << "{選手}{選手}"
                                                 << "斉藤　陸斉藤　陸";
    // Read from the left, "{{" gives "{" and "}}" gives "}". The "}" after the space stands alone
    // and is kept, and the last "{{" gives one more "{".
    QTest::newRow("braces doubled are braces") << "{{選手}} }{{"
                                               << "{選手} }{";
    // 実況欄 holds the text "{選手}", which has to come out as it is and not as the player's name. Text
    // from the report box may hold braces.
    QTest::newRow("a field's text is never read as a template") << "{実況欄}!"
                                                                << "{選手}!";
    // The line goes with its break, so 上 and 下 end up on neighbouring lines.
    QTest::newRow("a line of empty fields is left out") << "上\r\n{空}{空}\r\n下"
                                                        << "上\r\n下";
    // The brackets are text of the template and keep their line. The blank line has no field at
    // all, so it stays as well.
    QTest::newRow("a line with text stays, however empty its fields") << "上\r\n[{空}]\r\n\r\n下"
                                                                      << "上\r\n[]\r\n\r\n下";
    QTest::newRow("any line break comes out as CR LF") << "一\n二\r三"
                                                       << "一\r\n二\r\n三";
    // Read in one pass: each "{" would otherwise look through the rest of the line again.
    const QString unclosed = QStringLiteral("{x").repeated(512 * 1024);
    // Two characters 524288 times over make 1048576. With no "}" anywhere there is no field, and
    // the text comes out unchanged.
    QTest::newRow("a mebibyte of braces never closed") << unclosed << unclosed;
}

void LineStylesTest::composeLine() {
    QFETCH(QString, lineTemplate);
    QFETCH(QString, line);
    // 空 is a known field with an empty text, which is a different thing from a field that does not
    // exist.
    const LineFields fields{{QStringLiteral("分"), QStringLiteral("前半24分")},
                            {QStringLiteral("選手"), QStringLiteral("斉藤　陸")},
                            {QStringLiteral("実況欄"), QStringLiteral("{選手}")},
                            {QStringLiteral("空"), QString()}};
    // The "::" is needed because the test function of the same name hides the free function.
    COMPARE_TEXT(::composeLine(lineTemplate, fields), line);
}

void LineStylesTest::templateProblems_data() {
    QTest::addColumn<QString>("lineTemplate");
    QTest::addColumn<bool>("severalLines");
    QTest::addColumn<QString>("problem"); // empty: none

    QTest::newRow("known fields") << "{分}  {選手}" << false << "";
    QTest::newRow("braces doubled name no field") << "{{名前}}" << false << "";
    QTest::newRow("an unknown field is named")
        << "{分}  {選手名}  ゴール" << false << "「{選手名}」という項目はありません。";
    QTest::newRow("an empty field") << "{}" << false << "「{}」という項目はありません。";
    // The name runs from the first "{" to the first "}", so the inner brace becomes part of the
    // name reported.
    QTest::newRow("a brace never closed")
        << "{分  {選手}" << false << "「{分  {選手}」という項目はありません。";
    QTest::newRow("a brace at the end")
        << "{選手} {" << false << "「{」の後に「}」がありません。「{」そのものは「{{」と書きます。";
    QTest::newRow("a line break in a line")
        << "{分}\r\n{選手}" << false << "この文面は一行です。改行は入れられません。";
    // U+2028 breaks a line just as CR LF does, so it is refused in a template of one line.
    QTest::newRow("a line separator in a line")
        << "{分}\u2028{選手}" << false << "この文面は一行です。改行は入れられません。";
    QTest::newRow("several lines where they may be") << "{分}\r\n{選手}" << true << "";
    // The limit itself is still allowed: 1000 characters pass, and 1001 in the next row do not.
    QTest::newRow("as long as a template may be")
        << QString(TemplateLengthLimit, u'x') << false << "";
    QTest::newRow("one character longer")
        << QString(TemplateLengthLimit + 1, u'x') << true
        << "文面が長すぎます（1001 文字）。1000 文字までにしてください。";
    // The length is what gets reported, not the braces, although both are wrong here.
    QTest::newRow("a mebibyte of braces never closed")
        << QStringLiteral("{x").repeated(512 * 1024) << true
        << "文面が長すぎます（1048576 文字）。1000 文字までにしてください。";
    // Positions count from 1: "{分}" takes up three characters, so the tab is the fourth.
    QTest::newRow("a tab") << "{分}\t{選手}" << false
                           << "4 文字目の制御文字（U+0009）は入れられません。";
    // CR LF is allowed among several lines but still counts: "{分}" and the break are five
    // characters, which puts the escape sixth.
    QTest::newRow("an escape among several lines")
        << "{分}\r\n\x1b[2J" << true << "6 文字目の制御文字（U+001B）は入れられません。";
    // The NUL is added as a QChar, since a plain string literal converted to QString would end at
    // it.
    QTest::newRow("a NUL") << QStringLiteral("{選手}") + QChar(u'\0') << false
                           << "5 文字目の制御文字（U+0000）は入れられません。";
    QTest::newRow("a C1 control") << "{選手}\u0085" << false
                                  << "5 文字目の制御文字（U+0085）は入れられません。";
    QTest::newRow("a pair of surrogates") << "{選手} ⚽" << false << "";
    // A high surrogate with nothing after it, and in the next row a low one with none before it:
    // each is half a character and cannot be written as UTF-8.
    QTest::newRow("a lone high surrogate") << QStringLiteral("{選手}") + QChar(0xD83D) << false
                                           << "5 文字目に壊れた文字（U+D83D）があります。";
    QTest::newRow("a lone low surrogate") << QChar(0xDC00) + QStringLiteral("{選手}") << false
                                          << "1 文字目に壊れた文字（U+DC00）があります。";
}

void LineStylesTest::templateProblems() {
    QFETCH(QString, lineTemplate);
    QFETCH(bool, severalLines);
    QFETCH(QString, problem);
    const Problem found =
        templateProblem(lineTemplate, {QStringLiteral("分"), QStringLiteral("選手")}, severalLines);
    // No problem is an empty optional, which value_or turns into the empty string the table uses
    // for it.
    QCOMPARE(found.value_or(QString()), problem);
}

// The own templates come back as they were kept, line breaks and all; only those that differ
// from the written ones stand in the file.
void LineStylesTest::settingsRoundTrip() {
    QSettings settings = qtSettings();
    // A key that has nothing to do with line styles; it has to survive the writing below.
    settings.setValue(QStringLiteral("rosterFolder"), QStringLiteral("/somewhere"));
    settings.sync();
    LineStyles styles;
    styles.chosen = StyleChoice::Own;
    styles.own = bulletinStyle();
    // Comma, quote, "@", backslash, "#" and ";" can all carry meaning in an INI file, so this text
    // comes back whole only if it is escaped properly.
    styles.own.setText(LineKind::GoalHome, QStringLiteral("{分}, {選手} \"@\\ ゴール #1;"));
    styles.own.setText(LineKind::FullTime,
                       QStringLiteral("終了 {ホーム得点}-{アウェイ得点}\r\n\r\n{得点}"));
    // Differs from the bulletin style copied above but equals the written one, so its key has to
    // be absent from the file.
    styles.own.setText(LineKind::RedCard, writtenStyle().text(LineKind::RedCard));
    QVERIFY(writeLineStyles(styles));

    const ReadLineStyles read = readLineStyles();
    QCOMPARE(read.problem.value_or(QString()), QString());
    QVERIFY(read.styles == styles);
    // Takes in what writeLineStyles has put into the file since, before the keys are looked at one
    // by one.
    settings.sync();
    QCOMPARE(settings.value(QStringLiteral("lineStyle")).toString(), QStringLiteral("custom"));
    QVERIFY(settings.contains(QStringLiteral("lineGoalHome")));
    QVERIFY(!settings.contains(QStringLiteral("lineRedCard")));
    QCOMPARE(settings.value(QStringLiteral("rosterFolder")).toString(),
             QStringLiteral("/somewhere"));

    // Choosing a built-in style must not lose the own templates: the whole of styles is compared,
    // not just the choice.
    for (StyleChoice choice : {StyleChoice::Written, StyleChoice::Bulletin}) {
        styles.chosen = choice;
        QVERIFY(writeLineStyles(styles));
        QVERIFY(readLineStyles().styles == styles);
    }
}

void LineStylesTest::damagedSettings_data() {
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<StyleChoice>("chosen");
    QTest::addColumn<QString>("goalHome"); // the own template read
    QTest::addColumn<QStringList>("told"); // what the problem names

    const QString written = writtenStyle().text(LineKind::GoalHome);
    // Only the choice falls back to the written style; the valid own template in the same file is
    // still read.
    QTest::newRow("an unknown style")
        << QByteArray("[General]\nlineStyle=fancy\nlineGoalHome={選手}!\n") << StyleChoice::Written
        << "{選手}!" << QStringList{"lineStyle", "「fancy」", "記述どおり"};
    // QSettings reads an unquoted comma as a list separator, so the value arrives as two strings
    // and is refused, even though both are names of styles.
    QTest::newRow("a style that is a list")
        << QByteArray("[General]\nlineStyle=report, custom\n") << StyleChoice::Written << written
        << QStringList{"lineStyle", "report,custom"};
    // One bad template costs only itself: the choice stays Own, lineGoalHome falls back to the
    // written text, and lineGoalAway is kept, which damagedSettings checks for this row.
    QTest::newRow("an unknown field")
        << QByteArray("[General]\nlineStyle=custom\nlineGoalHome={選手名}!\nlineGoalAway={選手}?\n")
        << StyleChoice::Own << written
        << QStringList{"lineGoalHome", "得点（ホーム）", "「{選手名}」", "記述どおり"};
    // The doubled backslashes put the escapes \r\n into the file, and QSettings turns them into a
    // real line break on reading.
    QTest::newRow("a line break in a line")
        << QByteArray("[General]\nlineStyle=custom\nlineGoalHome={選手}\\r\\n!\n")
        << StyleChoice::Own << written << QStringList{"lineGoalHome", "改行"};
    QTest::newRow("a template that is a list")
        << QByteArray("[General]\nlineGoalHome=a, b\n") << StyleChoice::Written << written
        << QStringList{"lineGoalHome", "一つの文字列ではありません"};
    QTest::newRow("a template of a mebibyte")
        << "[General]\nlineGoalHome=" + QByteArray("{x").repeated(512 * 1024) + '\n'
        << StyleChoice::Written << written << QStringList{"lineGoalHome", "長すぎます"};
    QTest::newRow("a tab and a NUL")
        << QByteArray("[General]\nlineGoalHome={選手}\\t\\0!\n") << StyleChoice::Written << written
        << QStringList{"lineGoalHome", "U+0009"};
    QTest::newRow("bytes that are no UTF-8")
        << QByteArray("[General]\nlineGoalHome={選手}\xff\xfe!\n") << StyleChoice::Written
        << written << QStringList{"lineGoalHome", "UTF-8"};
    QTest::newRow("a lone surrogate")
        << QByteArray("[General]\nlineGoalHome={選手}\\xd800!\n") << StyleChoice::Written << written
        << QStringList{"lineGoalHome", "U+D800"};
}

void LineStylesTest::damagedSettings() {
    QFETCH(QByteArray, ini);
    QFETCH(StyleChoice, chosen);
    QFETCH(QString, goalHome);
    QFETCH(QStringList, told);
    const QString path = qtSettings().fileName();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    // The bytes are written directly, because QSettings would escape the damage and store a
    // well-formed file.
    QVERIFY(writeFile(path, ini));

    const ReadLineStyles read = readLineStyles();
    QCOMPARE(read.styles.chosen, chosen);
    COMPARE_TEXT(read.styles.own.text(LineKind::GoalHome), goalHome);
    // Has to come before the lines below, which dereference the problem.
    QVERIFY(read.problem);
    QVERIFY2(read.problem->contains(QDir::toNativeSeparators(path)), qPrintable(*read.problem));
    for (const QString &word : told)
        QVERIFY2(read.problem->contains(word), qPrintable(*read.problem));
    if (ini.contains("lineGoalAway"))
        COMPARE_TEXT(read.styles.own.text(LineKind::GoalAway), QStringLiteral("{選手}?"));
    // Nothing is written back: the operator's file stays as it was.
    QCOMPARE(fileBytes(path), ini);
}

// A window started on a damaged file says so once, composes as written, and leaves the file.
void LineStylesTest::damagedSettingsAreToldOnce() {
    // init has already started m_console on settings without this damage, so the file is written
    // now and a second window is started on it.
    const QString path = qtSettings().fileName();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(writeFile(path, "[General]\nlineStyle=custom\nlineRedCard={x}\n"));
    ConsoleFixture console;
    QVERIFY(console.start(23, 41));
    // Lets pending events run, so that a notice queued during the start is counted, and a repeated
    // one too.
    QCoreApplication::processEvents();
    QCOMPARE(console.dialogs.notices.size(), 1);
    QVERIFY(console.dialogs.notices.constFirst().contains(QStringLiteral("lineRedCard")));
    MatchSheet &sheet = console.sheet();
    sheet.away.names[TeamRow]->setText(Away);
    sheet.away.names[7]->setText(QStringLiteral("近藤　遼"));
    // click only builds the step; the second pair of parentheses runs it on this window instead of
    // m_console.
    click(EventKind::RedCard, Side::Away, 7)(console);
    COMPARE_TEXT(sheet.reportText(),
                 QStringLiteral("1st  23:41  やまびこSC  近藤　遼  レッドカードで一発退場!!"));
    // Compared after an event as well as the start, so neither of them may rewrite the file.
    QCOMPARE(fileBytes(path), QByteArray("[General]\nlineStyle=custom\nlineRedCard={x}\n"));
}

QTEST_MAIN(LineStylesTest)
#include "tst_line_styles.moc"
