/*
 * Checks the reports that one button composes without a player: the status, the final score and
 * two pictures led by the word for the selected event. Each test drives a console fixture made by
 * init(): it fills the sheet, puts known texts in the report box and on the clipboard, clicks a
 * button by its object name and compares both places. The picture constants are first checked on
 * their own against tables of code points, and the later tests then use those tables as the
 * expected text.
 */
#include "console/operations/quick_reports.h"
#include "tests/support/code_points.h"
#include "tests/support/console_fixture.h"
#include "tests/support/metatypes.h"

#include <QPlainTextEdit>
#include <QTest>

namespace {

// Put on the clipboard before a click, so that a button which copies nothing can be told from one
// that does.
const QString Before = QStringLiteral("(clipboard before)");
const QString EarlierReport = QStringLiteral("2nd  40:00  Home  Player  Out  A  In  B");

// The two pictures, code point by code point.
const char32_t CheerPoints[] = {
    0xFF77, 0xFF80, 0x2501, 0x2501, 0x2501, 0x0028, 0xFF9F, 0x2200, 0xFF9F, 0x0029, 0x2501, 0x0028,
    0x0020, 0xFF9F, 0x2200, 0x0029, 0x2501, 0x0028, 0x0020, 0x3000, 0xFF9F, 0x0029, 0x2501, 0x0028,
    0x3000, 0x3000, 0x0029, 0x2501, 0x0028, 0x3000, 0x3000, 0x0029, 0x2501, 0x0028, 0xFF9F, 0x0020,
    0x3000, 0x0029, 0x2501, 0x0028, 0x2200, 0xFF9F, 0x0020, 0x0029, 0x2501, 0x0028, 0xFF9F, 0x2200,
    0xFF9F, 0x0029, 0x2501, 0x2501, 0x2501, 0x0021, 0x0021, 0x0021, 0x0021, 0x0021, 0x0020,
};
const char32_t NearMissPoints[] = {
    0xFF7C, 0xFF6E, 0xFF8E, 0xFF9E, 0x2501, 0x2501, 0x0028, 0xFF40, 0xFF65, 0x03C9, 0xFF65, 0x00B4,
    0x0029, 0x2501, 0x0028, 0x0020, 0xFF40, 0xFF65, 0x03C9, 0x0029, 0x2501, 0x0028, 0x0020, 0x3000,
    0xFF40, 0xFF65, 0x0029, 0x2501, 0x0028, 0x3000, 0x3000, 0x3000, 0x3000, 0x0029, 0x2501, 0x0028,
    0xFF65, 0x0060, 0x3000, 0x0020, 0x0029, 0x2501, 0x0028, 0x03C9, 0xFF65, 0x0060, 0x0020, 0x0029,
    0x2501, 0x0028, 0x00B4, 0xFF65, 0x03C9, 0xFF65, 0x0060, 0x0029, 0x2501, 0x2501, 0xFF9D, 0x2026,
};

// N is deduced from the array, so the length follows the table. Every point in the two tables is
// below U+10000 and becomes one UTF-16 unit, so size() equals N: 59 and 60.
template <std::size_t N> QString fromPoints(const char32_t (&points)[N]) {
    return QString::fromUcs4(points, qsizetype(N));
}

const QString Cheer = fromPoints(CheerPoints);
const QString NearMiss = fromPoints(NearMissPoints);

} // namespace

class QuickReportsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pictures_data();
    void pictures();
    void scoreReports_data();
    void scoreReports();
    void pictureReports_data();
    void pictureReports();
    void statusAfterGoals();

private:
    MatchSheet &sheet() { return m_console->sheet(); }

    // Made afresh for every data row, so names, scores and the clock of one row do not reach the
    // next.
    std::unique_ptr<ConsoleFixture> m_console;
};

void QuickReportsTest::init() {
    m_console = std::make_unique<ConsoleFixture>();
}

// Closes the console before the next init(). Without this the new one would be built while the old
// still stood, since make_unique runs before the assignment lets go of the old.
void QuickReportsTest::cleanup() {
    m_console.reset();
}

void QuickReportsTest::pictures_data() {
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("points");
    QTest::addColumn<int>("length");
    QTest::newRow("cheer") << cheerArt.toString() << Cheer << 59;
    QTest::newRow("near miss") << nearMissArt.toString() << NearMiss << 60;
}

void QuickReportsTest::pictures() {
    QFETCH(QString, picture);
    QFETCH(QString, points);
    QFETCH(int, length);
    COMPARE_TEXT(picture, points);
    QCOMPARE(picture.size(), length);
    // An ideographic space looks like a blank and is easily lost in editing; either picture has
    // six.
    QCOMPARE(picture.count(QChar(0x3000)), 6);
}

void QuickReportsTest::scoreReports_data() {
    QTest::addColumn<QString>("period");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("away");
    QTest::addColumn<QString>("homeScore");
    QTest::addColumn<QString>("awayScore");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("timeUp");

    auto row = [](const char *name, const QString &period, int minutes, int seconds,
                  const QString &home, const QString &away, const QString &homeScore,
                  const QString &awayScore, const QString &status, const QString &timeUp) {
        QTest::newRow(name) << period << minutes << seconds << home << away << homeScore
                            << awayScore << status << timeUp;
    };
    // The two reports differ in their blanks: the status has one before the line break and none
    // around the hyphen, Time Up has two beside each name and one on either side of the hyphen.
    row("second half", "2nd", 22, 5, "浦和", "鹿島", "2", "1", "2nd  22:05 \r\n浦和 2-1 鹿島",
        "Time Up\r\n浦和  2 - 1  鹿島");
    // Empty names leave their blanks standing: the status line keeps one at each end, the Time Up
    // line two.
    row("no team names", "1st", 0, 0, "", "", "0", "0", "1st  0:00 \r\n 0-0 ",
        "Time Up\r\n  0 - 0  ");
    // Minutes run past 99 without turning into hours, and seconds are padded to two digits: 123
    // and 9 give 123:09.
    row("typed period, long match", "延長 後半", 123, 9, "Japan", "Brasil", "10", "12",
        "延長 後半  123:09 \r\nJapan 10-12 Brasil", "Time Up\r\nJapan  10 - 12  Brasil");
}

void QuickReportsTest::scoreReports() {
    QFETCH(QString, period);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(QString, home);
    QFETCH(QString, away);
    QFETCH(QString, homeScore);
    QFETCH(QString, awayScore);
    QFETCH(QString, status);
    QFETCH(QString, timeUp);

    QVERIFY(m_console->start(minutes, seconds));
    sheet().period->setEditText(period);
    sheet().home.names[TeamRow]->setText(home);
    sheet().away.names[TeamRow]->setText(away);
    sheet().home.score->setText(homeScore);
    sheet().away.score->setText(awayScore);

    ConsoleFixture::setClipboardText(Before);
    m_console->click(QStringLiteral("Command3"));
    COMPARE_TEXT(sheet().reportText(), status);
    COMPARE_TEXT(ConsoleFixture::clipboardText(), status);
    // The box shows the line break as a line break.
    QCOMPARE(sheet().report->document()->blockCount(), 2);

    ConsoleFixture::setClipboardText(Before);
    m_console->click(QStringLiteral("Command9"));
    COMPARE_TEXT(sheet().reportText(), timeUp);
    COMPARE_TEXT(ConsoleFixture::clipboardText(), timeUp);
}

void QuickReportsTest::pictureReports_data() {
    QTest::addColumn<std::optional<EventKind>>("kind");
    QTest::addColumn<bool>("composes"); // false: the report box stays as it was
    QTest::addColumn<QString>("word");

    auto row = [](const char *name, std::optional<EventKind> kind, bool composes,
                  const QString &word) { QTest::newRow(name) << kind << composes << word; };
    row("goal", EventKind::Goal, true, QStringLiteral("\uFF7A\uFF9E\uFF70\uFF99"));
    row("red card", EventKind::RedCard, true,
        QStringLiteral("\uFF9A\uFF6F\uFF84\uFF9E\uFF76\uFF70\uFF84\uFF9E"));
    row("yellow card", EventKind::YellowCard, true,
        QStringLiteral("\uFF72\uFF74\uFF9B\uFF70\uFF76\uFF70\uFF84\uFF9E"));
    row("free kick", EventKind::FreeKick, true,
        QStringLiteral("\uFF8C\uFF98\uFF70\uFF77\uFF6F\uFF78"));
    row("corner kick", EventKind::CornerKick, true,
        QStringLiteral("\uFF7A\uFF70\uFF85\uFF70\uFF77\uFF6F\uFF78"));
    row("penalty kick", EventKind::PenaltyKick, true, QStringLiteral("PK"));
    // NoEvent still composes, with no word before the picture, while having nothing selected
    // composes nothing.
    row("no event", EventKind::NoEvent, true, QString());
    row("substitution in", EventKind::SubIn, false, QString());
    row("substitution out", EventKind::SubOut, false, QString());
    row("nothing selected", std::nullopt, false, QString());
}

void QuickReportsTest::pictureReports() {
    QFETCH(std::optional<EventKind>, kind);
    QFETCH(bool, composes);
    QFETCH(QString, word);

    QVERIFY(m_console->start(0, 0));
    if (kind)
        m_console->chooseKind(*kind);
    QCOMPARE(sheet().selectedKind(), kind);

    sheet().setReportText(EarlierReport);
    ConsoleFixture::setClipboardText(Before);
    m_console->click(QStringLiteral("Command4"));
    // When nothing is composed, the earlier report is expected on the clipboard too: Command4
    // copies what the box holds either way.
    const QString cheer = composes ? word + Cheer : EarlierReport;
    COMPARE_TEXT(sheet().reportText(), cheer);
    COMPARE_TEXT(ConsoleFixture::clipboardText(), cheer);

    // Box and clipboard are set again, because Command4 has just changed them.
    sheet().setReportText(EarlierReport);
    ConsoleFixture::setClipboardText(Before);
    m_console->click(QStringLiteral("Command8"));
    COMPARE_TEXT(sheet().reportText(), composes ? word + NearMiss : EarlierReport);
    // Command8 fills the box and leaves the clipboard alone, unlike Command4.
    QCOMPARE(ConsoleFixture::clipboardText(), Before);
    QCOMPARE(sheet().selectedKind(), kind);
}

// The scores here come from goals clicked on player buttons, not from typed cells as in
// scoreReports(): two for one home player and one for an away player give 2-1. The period still
// reads 1st at 61:30, since it does not follow the clock.
void QuickReportsTest::statusAfterGoals() {
    QVERIFY(m_console->start(61, 30));
    sheet().home.names[TeamRow]->setText(QStringLiteral("Home"));
    sheet().away.names[TeamRow]->setText(QStringLiteral("Away"));
    sheet().home.names[9]->setText(QStringLiteral("Nine"));
    sheet().away.names[10]->setText(QStringLiteral("Ten"));
    m_console->chooseKind(EventKind::Goal);
    m_console->click(m_console->playerButton(Side::Home, 9));
    m_console->click(m_console->playerButton(Side::Home, 9));
    m_console->click(m_console->playerButton(Side::Away, 10));

    m_console->click(QStringLiteral("Command3"));
    COMPARE_TEXT(ConsoleFixture::clipboardText(), QStringLiteral("1st  61:30 \r\nHome 2-1 Away"));
    m_console->click(QStringLiteral("Command9"));
    COMPARE_TEXT(ConsoleFixture::clipboardText(), QStringLiteral("Time Up\r\nHome  2 - 1  Away"));
}

QTEST_MAIN(QuickReportsTest)
#include "tst_quick_reports.moc"
