/*
 * Drives a whole console window through clicks on player buttons, and once by calling
 * recordPlayerEvent directly, and checks what an event does to the report box, the clipboard, the
 * row's goal and yellow cells, the team score and the player's name colour and button. QTest runs
 * init before and cleanup after each data row, so a row starts with a fresh console at 22:05 of
 * the 2nd period and a known clipboard text. A test then calls setUpRow, fills the cells and
 * report it needs, clicks, and compares. setUpRow comes first because it writes the names of the
 * team row and of Row on both sides.
 */
#include "console/operations/player_events.h"
#include "tests/support/code_points.h"
#include "tests/support/console_fixture.h"
#include "tests/support/metatypes.h"

#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

// A QTest data column can hold only types known to Qt's meta-type system; the no-break space test
// has a column of plain EventKind values.
Q_DECLARE_METATYPE(EventKind)

namespace {

// Counted from zero, while messages count rows from one; unreadableGoalCell looks for 7 in the
// text.
constexpr int Row = 6; // the operator sees it as row 7
// Put on the clipboard by init, so that a click that copied nothing can be told from one that
// copied the report.
const QString Before = QStringLiteral("(clipboard before)");
// Two lines joined by CR LF, the line break the report text is compared with here. Having two
// lines shows that a substitution goes on the end of the last one.
const QString EarlierReport = QStringLiteral("1st  3:10\r\nearlier line");

// The event texts, written out by code point.
const QString HomeGoal = QStringLiteral("  \u30B4\uFF5E\u30EB\uFF01");       // "  ゴ～ル！"
// The sides differ in more than the team name: the home text ends in one full-width exclamation
// mark, this one in two ASCII marks.
const QString AwayGoal = QStringLiteral("  \u30B4\uFF5E\u30EB\u0021\u0021"); // "  ゴ～ル!!"
const QString RedCard = QStringLiteral(
    "  \u30EC\u30C3\u30C9\u30AB\u30FC\u30C9\u3067\u4E00\u767A\u9000\u5834\u0021\u0021");
const QString FirstYellow = QStringLiteral("  \u30A4\u30A8\u30ED\u30FC\u30AB\u30FC\u30C9");
const QString SecondYellow =
    QStringLiteral("  \u30A4\u30A8\u30ED\u30FC\uFF12\u679A\u3067\u9000\u5834\u0021\u0021");
// Unlike its neighbours this text has no leading blanks. The home line runs it straight on after
// the player's name, and eachKind_data puts two blanks in front of it for the away side.
const QString FreeKick = QStringLiteral("\u30D5\u30EA\u30FC\u30AD\u30C3\u30AF");
const QString CornerKick = QStringLiteral("  \u30B3\u30FC\u30CA\u30FC\u30AD\u30C3\u30AF");

// The background of a name cell after a red card or a second yellow; the same click withdraws the
// player's button.
const QColor SentOff(255, 128, 128);
// A player coming on keeps the button, unlike one sent off or substituted out, so further events
// can still be recorded for that row.
const QColor SubbedIn(128, 128, 255);
const QColor SubbedOut(128, 255, 128);

QString teamName(Side side) {
    return side == Side::Home ? QStringLiteral("横浜") : "鹿島";
}
QString playerName(Side side) {
    return side == Side::Home ? QStringLiteral("中村") : "小笠原";
}
const char *sideName(Side side) {
    return side == Side::Home ? "home" : "away";
}

// A player line as the window composes it, period 2nd at 22:05.
QString line(Side side, const QString &words) {
    // `words` brings its own leading blanks, because the home free kick has none. With HomeGoal
    // the home side gives "2nd  22:05  横浜  中村  ゴ～ル！". Period and time are those set by init, so
    // the two places have to change together.
    return "2nd  22:05  " + teamName(side) + "  " + playerName(side) + words;
}

// A line edit fills its background from the Base role of its palette, which is where a mark on a
// name shows.
QColor baseColour(const QLineEdit *cell) {
    return cell->palette().color(QPalette::Base);
}

} // namespace

class PlayerEventsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void eachKind_data();
    void eachKind();
    void guards_data();
    void guards();
    void goalCounting_data();
    void goalCounting();
    void unreadableGoalCell_data();
    void unreadableGoalCell();
    void longUnreadableGoalCellIsQuotedShort();
    void substitutionInTwoClicks_data();
    void substitutionInTwoClicks();
    void goalsInARow_data();
    void goalsInARow();
    void withdrawnButtonStaysOut();
    void laterMarkReplacesEarlier();
    void noBreakSpacesStayAsTheyAre_data();
    void noBreakSpacesStayAsTheyAre();

private:
    SideCells &cells(Side side) { return m_console->sheet().cells(side); }
    // Fills both team names and one player on each side, and selects `kind`.
    void setUpRow(std::optional<EventKind> kind);

    // Made by init and destroyed by cleanup, so no window outlives the data row it was made for.
    std::unique_ptr<ConsoleFixture> m_console;
};

// When a check fails in here, QTest skips the test function, so no test runs against a console
// that did not start.
void PlayerEventsTest::init() {
    m_console = std::make_unique<ConsoleFixture>();
    QVERIFY(m_console->start(22, 5));
    m_console->sheet().period->setEditText(QStringLiteral("2nd"));
    // Comes last, so whatever starting the console did to the clipboard is overwritten.
    ConsoleFixture::setClipboardText(Before);
}

// QTest calls this after a failed comparison too, where the test function has returned early.
void PlayerEventsTest::cleanup() {
    m_console.reset();
}

// Chooses the kind when there is one and clears the selection when there is none, then checks that
// the sheet agrees. The names are written whatever the kind, so a test that needs another name, or
// an empty one, has to set it afterwards.
void PlayerEventsTest::setUpRow(std::optional<EventKind> kind) {
    for (Side side : {Side::Home, Side::Away}) {
        cells(side).names[TeamRow]->setText(teamName(side));
        cells(side).names[Row]->setText(playerName(side));
    }
    if (kind)
        m_console->chooseKind(*kind);
    else
        m_console->sheet().selectKind(std::nullopt);
    QCOMPARE(m_console->sheet().selectedKind(), kind);
}

// Builds 16 cases for each side, 32 rows in all. A case gives the cells both before and after the
// click, so kinds that must leave the row alone are tried on filled cells: the penalty kick starts
// and ends with " 4" goals and "1" yellow.
void PlayerEventsTest::eachKind_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<std::optional<EventKind>>("kind");
    QTest::addColumn<QString>("goalBefore");
    QTest::addColumn<QString>("yellowBefore");
    QTest::addColumn<QString>("reportBefore");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("goal");
    QTest::addColumn<QString>("yellow");
    QTest::addColumn<QString>("score");
    QTest::addColumn<QColor>("mark"); // invalid: the cell keeps its colour
    QTest::addColumn<bool>("withdrawn");

    // One case: the kind, the row's cells and report box before the click, what they show after.
    struct Case {
        const char *name;
        std::optional<EventKind> kind;
        QString goalBefore, yellowBefore, reportBefore;
        QString report, goal, yellow, score;
        QColor mark;
        bool withdrawn;
    };
    const QColor none;
    for (Side side : {Side::Home, Side::Away}) {
        const QString goalLine = line(side, side == Side::Home ? HomeGoal : AwayGoal);
        const QString freeKickWords = side == Side::Home ? FreeKick : "  " + FreeKick;
        // A substitution out puts its word before the player's name, so line() cannot build it.
        const QString outLine = "2nd  22:05  " + teamName(side) + "  Out  " + playerName(side);
        // Has no period, time or team, because it is added to the end of the report that is
        // already there. The other recorded kinds replace the report.
        const QString in = "  In  " + playerName(side);
        const QString earlier = EarlierReport;
        // An empty yellow cell becomes "1". A filled one becomes "2" whatever it holds, so "x" and
        // a single blank count as a first card just as "1" does, and the player is sent off. The
        // score counts this click alone: the second goal takes the cell from " 1" to " 2" but the
        // team score from "0" to "1". The last three cases change nothing on the sheet, yet
        // eachKind still expects the report on the clipboard.
        const Case cases[] = {
            {"first goal", EventKind::Goal, "", "", earlier, goalLine, "1", "", "1", none, false},
            {"second goal", EventKind::Goal, " 1", "", earlier, goalLine, " 2", "", "1", none,
             false},
            {"red card", EventKind::RedCard, "", "", earlier, line(side, RedCard), "", "", "0",
             SentOff, true},
            {"first yellow", EventKind::YellowCard, "", "", earlier, line(side, FirstYellow), "",
             "1", "0", none, false},
            {"second yellow", EventKind::YellowCard, "", "1", earlier, line(side, SecondYellow), "",
             "2", "0", SentOff, true},
            {"yellow cell holding a letter", EventKind::YellowCard, "", "x", earlier,
             line(side, SecondYellow), "", "2", "0", SentOff, true},
            {"yellow cell holding a blank", EventKind::YellowCard, "", " ", earlier,
             line(side, SecondYellow), "", "2", "0", SentOff, true},
            {"substitution out", EventKind::SubOut, "", "", earlier, outLine, "", "", "0",
             SubbedOut, true},
            {"substitution in, empty report", EventKind::SubIn, "", "", "", in, "", "", "0",
             SubbedIn, false},
            {"substitution in after a goal line", EventKind::SubIn, "", "", goalLine, goalLine + in,
             "", "", "0", SubbedIn, false},
            {"substitution in after two lines", EventKind::SubIn, "", "", earlier, earlier + in, "",
             "", "0", SubbedIn, false},
            {"free kick", EventKind::FreeKick, "", "", earlier, line(side, freeKickWords), "", "",
             "0", none, false},
            {"corner kick", EventKind::CornerKick, "", "", earlier, line(side, CornerKick), "", "",
             "0", none, false},
            {"penalty kick", EventKind::PenaltyKick, " 4", "1", earlier, earlier, " 4", "1", "0",
             none, false},
            {"no event", EventKind::NoEvent, " 4", "1", earlier, earlier, " 4", "1", "0", none,
             false},
            {"nothing selected", std::nullopt, " 4", "1", earlier, earlier, " 4", "1", "0", none,
             false},
        };
        // addRow takes a printf-style format. With the side in front the names stay distinct, such
        // as "home first goal" and "away first goal".
        for (const Case &c : cases)
            QTest::addRow("%s %s", sideName(side), c.name)
                << side << c.kind << c.goalBefore << c.yellowBefore << c.reportBefore << c.report
                << c.goal << c.yellow << c.score << c.mark << c.withdrawn;
    }
}

void PlayerEventsTest::eachKind() {
    QFETCH(Side, side);
    QFETCH(std::optional<EventKind>, kind);
    QFETCH(QString, goalBefore);
    QFETCH(QString, yellowBefore);
    QFETCH(QString, reportBefore);
    QFETCH(QString, report);
    QFETCH(QString, goal);
    QFETCH(QString, yellow);
    QFETCH(QString, score);
    QFETCH(QColor, mark);
    QFETCH(bool, withdrawn);

    setUpRow(kind);
    SideCells &own = cells(side);
    own.goals[Row]->setText(goalBefore);
    own.yellows[Row]->setText(yellowBefore);
    m_console->sheet().setReportText(reportBefore);
    // Read before the click, so a kind without a mark is held against the cell's own starting
    // colour and not against a fixed one.
    const QColor unmarked = baseColour(own.names[Row]);

    m_console->click(m_console->playerButton(side, Row));

    COMPARE_TEXT(m_console->sheet().reportText(), report);
    // Holds for the kinds that record nothing as well. init left another text on the clipboard,
    // and the rows of guards show that setReportText does not copy, so the click must have done
    // it.
    COMPARE_TEXT(ConsoleFixture::clipboardText(), report);
    QCOMPARE(own.goals[Row]->text(), goal);
    QCOMPARE(own.yellows[Row]->text(), yellow);
    QCOMPARE(own.score->text(), score);
    QCOMPARE(baseColour(own.names[Row]), mark.isValid() ? mark : unmarked);
    QCOMPARE(own.buttons[Row]->isEnabled(), !withdrawn);
    QCOMPARE(own.buttons[Row]->isVisible(), !withdrawn);
    // The kind stays selected after the click, so a run of events of one kind needs a single
    // choice; goalsInARow depends on this.
    QCOMPARE(m_console->sheet().selectedKind(), kind);

    // The other side is untouched.
    const SideCells &other = cells(side == Side::Home ? Side::Away : Side::Home);
    QCOMPARE(other.score->text(), QStringLiteral("0"));
    QVERIFY(other.goals[Row]->text().isEmpty());
    QVERIFY(other.buttons[Row]->isVisible());
}

// The clipboard column is what a click that records nothing leaves there. A home player without a
// name and an away manager with one still copy the unchanged report; the other refused clicks
// leave the text from init. For players only an empty name is refused, and a single blank counts
// as a name. Recorded rows leave the column null, because guards compares those with a line it
// builds itself.
void PlayerEventsTest::guards_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("recorded");

    const QString copied = EarlierReport;
    QTest::newRow("home manager") << Side::Home << ManagerRow << "岡田" << Before << false;
    QTest::newRow("home manager, no name") << Side::Home << ManagerRow << "" << Before << false;
    QTest::newRow("home player, no name") << Side::Home << 3 << "" << copied << false;
    QTest::newRow("home player named by a blank") << Side::Home << 3 << " " << QString() << true;
    QTest::newRow("away manager") << Side::Away << ManagerRow << "オリヴェイラ" << copied << false;
    QTest::newRow("away manager, no name") << Side::Away << ManagerRow << "" << Before << false;
    QTest::newRow("away player, no name") << Side::Away << 3 << "" << Before << false;
    QTest::newRow("away player named by a blank") << Side::Away << 3 << " " << QString() << true;
}

void PlayerEventsTest::guards() {
    QFETCH(Side, side);
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, clipboard);
    QFETCH(bool, recorded);

    setUpRow(EventKind::Goal);
    cells(side).names[row]->setText(name);
    m_console->sheet().setReportText(EarlierReport);

    m_console->click(m_console->playerButton(side, row));

    if (recorded) {
        // With " " as the name, team and goal text end up five blanks apart: two from here, the
        // name, and the two that the goal text begins with.
        const QString expected = "2nd  22:05  " + teamName(side) + "  " + name +
                                 (side == Side::Home ? HomeGoal : AwayGoal);
        COMPARE_TEXT(m_console->sheet().reportText(), expected);
        COMPARE_TEXT(ConsoleFixture::clipboardText(), expected);
        QCOMPARE(cells(side).goals[row]->text(), QStringLiteral("1"));
        QCOMPARE(cells(side).score->text(), QStringLiteral("1"));
        return;
    }
    QCOMPARE(m_console->sheet().reportText(), EarlierReport);
    QCOMPARE(ConsoleFixture::clipboardText(), clipboard);
    QCOMPARE(cells(side).score->text(), QStringLiteral("0"));
    // Goal cells are looked up only for rows below PlayerRows, so the index stays within the
    // player rows.
    if (row < PlayerRows)
        QVERIFY(cells(side).goals[row]->text().isEmpty());
    QVERIFY(m_console->playerButton(side, row)->isVisible());
}

// The cell is read as a number, made whole, raised by one and written back. Home rounds down, away
// rounds to the nearest with halves going to the even number: "1.7" gives 1 + 1 = 2 at home and 2
// + 1 = 3 away, "-2.5" gives -3 + 1 = -2 at home and -2 + 1 = -1 away. Zero and positive results
// get a leading blank, negative ones start with the minus. An empty cell is the exception and
// becomes "1" without a blank.
void PlayerEventsTest::goalCounting_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    auto row = [](const char *name, Side side, const QString &before, const QString &after) {
        QTest::newRow(name) << side << before << after;
    };
    row("home empty", Side::Home, "", "1");
    row("away empty", Side::Away, "", "1");
    row("home bare digit", Side::Home, "2", " 3");
    row("home 1.7 rounds down", Side::Home, "1.7", " 2");
    row("away 1.7 rounds up", Side::Away, "1.7", " 3");
    row("away 2.5 to even 2", Side::Away, "2.5", " 3");
    row("away 3.5 to even 4", Side::Away, "3.5", " 5");
    row("home -2.5 down to -3", Side::Home, "-2.5", "-2");
    row("away -2.5 to even -2", Side::Away, "-2.5", "-1");
    row("home -2", Side::Home, "-2", "-1");
    row("away -1 reaches zero", Side::Away, "-1", " 0");
    row("home blanks around", Side::Home, "  4 ", " 5");
    // Full-width characters are read like ASCII ones, but the result is written in ASCII. The next
    // row reads as -1.5, goes to the even -2 and comes out as "-1".
    row("home fullwidth", Side::Home, "\uFF12", " 3");
    row("away fullwidth sign and point", Side::Away, "\uFF0D\uFF11\uFF0E\uFF15", "-1");
    // A cell may reach 32767 at most, so 32766 is the last count that can go up. The next row
    // passes because 32766.5 goes to the even 32766.
    row("home 32766 is the last", Side::Home, "32766", " 32767");
    row("away 32766.5 to even", Side::Away, "32766.5", " 32767");
    row("home lowest", Side::Home, "-32768", "-32767");
}

void PlayerEventsTest::goalCounting() {
    QFETCH(Side, side);
    QFETCH(QString, before);
    QFETCH(QString, after);

    setUpRow(EventKind::Goal);
    cells(side).goals[Row]->setText(before);
    // Called without a click, with the fixture's dialogs handed in, so any message it raised would
    // be caught by the last check.
    recordPlayerEvent(m_console->sheet(), side, Row, m_console->dialogs);

    QCOMPARE(cells(side).goals[Row]->text(), after);
    // The score counts recorded goals and does not follow the cell: it goes from 0 to 1 even where
    // the cell goes from "-2" to "-1".
    QCOMPARE(cells(side).score->text(), QStringLiteral("1"));
    QVERIFY(m_console->dialogs.messages.isEmpty());
}

// Blanks alone are unreadable although an empty cell is not, and an exponent is not taken as a
// number. The limits apply after rounding: away, 32766.6 becomes 32767, which leaves no room for
// one more; at home, -32768.5 goes down to -32769, below the lowest value of -32768. The markup
// and place markers of the last two rows must appear in the message character for character,
// neither stripped nor filled in.
void PlayerEventsTest::unreadableGoalCell_data() {
    QTest::addColumn<Side>("side");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("sideWord");

    const QString home = QStringLiteral("ホーム");
    const QString away = QStringLiteral("アウェイ");
    QTest::newRow("home letters") << Side::Home << "abc" << home;
    QTest::newRow("away letters") << Side::Away << "abc" << away;
    QTest::newRow("home blanks only") << Side::Home << "  " << home;
    QTest::newRow("home exponent") << Side::Home << "1e3" << home;
    QTest::newRow("home 32767") << Side::Home << "32767" << home;
    QTest::newRow("away 32767") << Side::Away << "32767" << away;
    QTest::newRow("away 32766.6 rounds to 32767") << Side::Away << "32766.6" << away;
    QTest::newRow("home -32768.5 rounds below") << Side::Home << "-32768.5" << home;
    QTest::newRow("away huge") << Side::Away << "99999999999999999999999" << away;
    QTest::newRow("home markup") << Side::Home << "<b>3</b>" << home;
    QTest::newRow("away place markers") << Side::Away << "%1%4" << away;
}

void PlayerEventsTest::unreadableGoalCell() {
    QFETCH(Side, side);
    QFETCH(QString, cell);
    QFETCH(QString, sideWord);

    setUpRow(EventKind::Goal);
    cells(side).goals[Row]->setText(cell);
    m_console->sheet().setReportText(EarlierReport);

    m_console->click(m_console->playerButton(side, Row));

    // The goal is refused as a whole: one message names the side, the row and the cell's text in
    // 「」, and the cell, score, report, clipboard and button stay as they were.
    QCOMPARE(m_console->dialogs.messages.size(), 1);
    const QString message = m_console->dialogs.messages.constFirst();
    QVERIFY2(message.contains(sideWord), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("7 行目")), qPrintable(message));
    QVERIFY2(message.contains("\u300C" + cell + "\u300D"), qPrintable(message));
    QCOMPARE(cells(side).goals[Row]->text(), cell);
    QCOMPARE(cells(side).score->text(), QStringLiteral("0"));
    QCOMPARE(m_console->sheet().reportText(), EarlierReport);
    QCOMPARE(ConsoleFixture::clipboardText(), Before);
    QVERIFY(m_console->playerButton(side, Row)->isVisible());
}

// The cell holds 10,001 characters. The message quotes the first 30, "1" and 29 times "x", then an
// ellipsis, and so stays under 200 characters; the cell keeps its full text.
void PlayerEventsTest::longUnreadableGoalCellIsQuotedShort() {
    setUpRow(EventKind::Goal);
    const QString cell = "1" + QString(10'000, u'x');
    cells(Side::Home).goals[Row]->setText(cell);

    m_console->click(m_console->playerButton(Side::Home, Row));

    QCOMPARE(m_console->dialogs.messages.size(), 1);
    const QString message = m_console->dialogs.messages.constFirst();
    QVERIFY2(message.contains("\u300C" + cell.left(30) + "\u2026\u300D"), qPrintable(message));
    QVERIFY(message.size() < 200);
    QCOMPARE(cells(Side::Home).goals[Row]->text(), cell);
}

void PlayerEventsTest::substitutionInTwoClicks_data() {
    QTest::addColumn<Side>("side");
    QTest::newRow("home") << Side::Home;
    QTest::newRow("away") << Side::Away;
}

void PlayerEventsTest::substitutionInTwoClicks() {
    QFETCH(Side, side);
    setUpRow(std::nullopt);
    SideCells &own = cells(side);
    own.names[3]->setText(QStringLiteral("三浦"));
    own.names[14]->setText(QStringLiteral("城"));
    // Declared before `listening` and so destroyed after it: the lambda holds a reference to this
    // list, and the connection has to end first.
    QStringList copies;
    QObject listening; // ends the connection with this test
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, &listening,
            [&copies] { copies.append(ConsoleFixture::clipboardText()); });

    m_console->chooseKind(EventKind::SubOut);
    m_console->click(m_console->playerButton(side, 3));
    m_console->chooseKind(EventKind::SubIn);
    m_console->click(m_console->playerButton(side, 14));

    const QString off = "2nd  22:05  " + teamName(side) + "  Out  三浦";
    const QString both = off + "  In  城";
    // One copy for each click, the second with the whole joined line. Choosing the kinds copies
    // nothing, or the list would be longer.
    QCOMPARE(copies, QStringList({off, both}));
    COMPARE_TEXT(m_console->sheet().reportText(), both);
    QCOMPARE(baseColour(own.names[3]), SubbedOut);
    QCOMPARE(baseColour(own.names[14]), SubbedIn);
    QVERIFY(!m_console->playerButton(side, 3)->isVisible());
    QVERIFY(m_console->playerButton(side, 14)->isVisible());
    QVERIFY(m_console->playerButton(side, 14)->isEnabled());
}

void PlayerEventsTest::goalsInARow_data() {
    substitutionInTwoClicks_data();
}

void PlayerEventsTest::goalsInARow() {
    QFETCH(Side, side);
    setUpRow(EventKind::Goal);
    // The clipboard text is the same after all three goals, so only the number of change signals
    // shows that each click copied again.
    QSignalSpy copies(QGuiApplication::clipboard(), &QClipboard::dataChanged);
    const QString goalLine = line(side, side == Side::Home ? HomeGoal : AwayGoal);

    const QStringList counts = {"1", " 2", " 3"};
    for (int goal = 0; goal < counts.size(); ++goal) {
        m_console->click(m_console->playerButton(side, Row));
        QCOMPARE(cells(side).goals[Row]->text(), counts[goal]);
        QCOMPARE(cells(side).score->text(), QString::number(goal + 1));
        COMPARE_TEXT(ConsoleFixture::clipboardText(), goalLine);
        QCOMPARE(copies.size(), goal + 1);
    }
    QCOMPARE(m_console->sheet().selectedKind(), EventKind::Goal);
    // The option buttons are indexed by the numeric value of the kind, so their order has to match
    // the enumeration.
    QVERIFY(m_console->sheet().options[static_cast<int>(EventKind::Goal)]->isChecked());
}

// The red card itself changes the report and the clipboard, so both are set again before the
// second click. Any effect of a click that got through the withdrawn button would then show in one
// of the checks at the end.
void PlayerEventsTest::withdrawnButtonStaysOut() {
    setUpRow(EventKind::RedCard);
    QPushButton *button = m_console->playerButton(Side::Away, Row);
    m_console->click(button);
    QVERIFY(!button->isEnabled());
    QVERIFY(!button->isVisible());

    m_console->chooseKind(EventKind::Goal);
    m_console->sheet().setReportText(EarlierReport);
    ConsoleFixture::setClipboardText(Before);
    m_console->click(button);

    QVERIFY(cells(Side::Away).goals[Row]->text().isEmpty());
    QCOMPARE(cells(Side::Away).score->text(), QStringLiteral("0"));
    QCOMPARE(m_console->sheet().reportText(), EarlierReport);
    QCOMPARE(ConsoleFixture::clipboardText(), Before);
}

// A mark stays until an event with a mark of its own replaces it. The first yellow has none and
// leaves the blue; the second sends the player off and paints over it. This works only because a
// player coming on keeps the button.
void PlayerEventsTest::laterMarkReplacesEarlier() {
    setUpRow(EventKind::SubIn);
    QLineEdit *name = cells(Side::Home).names[Row];
    m_console->click(m_console->playerButton(Side::Home, Row));
    QCOMPARE(baseColour(name), SubbedIn);

    m_console->chooseKind(EventKind::YellowCard);
    m_console->click(m_console->playerButton(Side::Home, Row));
    QCOMPARE(baseColour(name), SubbedIn);
    m_console->click(m_console->playerButton(Side::Home, Row));
    QCOMPARE(baseColour(name), SentOff);
    QCOMPARE(cells(Side::Home).yellows[Row]->text(), QStringLiteral("2"));
}

// The corner kick replaces the typed text and the penalty kick leaves it alone. The substitution
// goes on after the typed line break, so it stands at the start of the second line.
void PlayerEventsTest::noBreakSpacesStayAsTheyAre_data() {
    QTest::addColumn<EventKind>("kind");
    QTest::addColumn<QString>("report"); // after typing "1st\u00A0 3:10" and a line break
    const QString name = QStringLiteral("中村\u00A0俊輔");
    const QString typed = QStringLiteral("1st\u00A0 3:10\r\n");
    QTest::newRow("corner kick") << EventKind::CornerKick
                                 << "2nd  22:05  " + teamName(Side::Home) + "  " + name +
                                        CornerKick;
    QTest::newRow("penalty kick") << EventKind::PenaltyKick << typed;
    QTest::newRow("substitution in") << EventKind::SubIn << typed + "  In  " + name;
}

// A name pasted from a web page holds no-break spaces; they reach the clipboard as they stand.
void PlayerEventsTest::noBreakSpacesStayAsTheyAre() {
    QFETCH(EventKind, kind);
    QFETCH(QString, report);
    setUpRow(kind);
    cells(Side::Home).names[Row]->setText(QStringLiteral("中村\u00A0俊輔"));
    QPlainTextEdit *box = m_console->sheet().report;
    box->clear();
    // The text goes in as key presses, and the Return is expected back as CR LF.
    // QPlainTextEdit::toPlainText() turns no-break spaces into plain ones, so a report read that
    // way would fail the comparisons below.
    QTest::keyClicks(box, QStringLiteral("1st\u00A0 3:10"));
    QTest::keyClick(box, Qt::Key_Return);

    m_console->click(m_console->playerButton(Side::Home, Row));

    COMPARE_TEXT(ConsoleFixture::clipboardText(), report);
    COMPARE_TEXT(m_console->sheet().reportText(), report);
    // Undoing the event gives the box back as it was typed.
    const QString typed = QStringLiteral("1st\u00A0 3:10\r\n");
    // The penalty kick leaves the report as typed, so that row has no event to take back and skips
    // the undo.
    if (report != typed) {
        m_console->window->undoStack().undo();
        COMPARE_TEXT(m_console->sheet().reportText(), typed);
    }
}

QTEST_MAIN(PlayerEventsTest)
#include "tst_player_events.moc"
