/*
 * Checks how the text of a goal cell becomes a count and how a count becomes text again.
 * readGoalCount takes the cell and the side, because home and away round fractions differently,
 * and gives an empty optional for text that is no usable count; goalCountText does the reverse.
 * Tables cover notation, rounding, range limits and very long input, and a last test takes the
 * range through both functions.
 */
#include "console/operations/goal_count.h"

#include <QTest>

// Lets the optional type be used as a column of a test data table.
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

const std::optional<qint64> NoCount;

// A count as a failing comparison shows it.
QString shown(std::optional<qint64> count) {
    // The tests compare these strings, not the optionals. No number prints as "(no count)", so
    // equal strings mean equal results.
    return count ? QString::number(*count) : QStringLiteral("(no count)");
}

} // namespace

class GoalCountTest : public QObject {
    Q_OBJECT

private slots:
    void readsCell_data();
    void readsCell();
    void longDigitStrings_data();
    void longDigitStrings();
    void writesCount_data();
    void writesCount();
    void everyCountReadsBackAsWritten();
};

void GoalCountTest::readsCell_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<std::optional<qint64>>("home");
    QTest::addColumn<std::optional<qint64>>("away");

    // Every cell text is given with both expected results, home first, since one reading has to
    // serve two rounding rules.
    auto row = [](const char *name, const QString &cell, std::optional<qint64> home,
                  std::optional<qint64> away) { QTest::newRow(name) << cell << home << away; };
    row("whole", "3", 3, 3);
    row("written form", " 2", 2, 2);
    row("blanks around", "  7  ", 7, 7);
    row("ideographic blanks around",
        "\u3000"
        "4\u3000",
        4, 4);
    row("zero", "0", 0, 0);
    row("minus zero", "-0", 0, 0);
    row("plus sign", "+3", 3, 3);
    row("negative", "-1", -1, -1);
    row("leading zeros", "007", 7, 7);
    row("trailing point", "1.", 1, 1);
    row("leading point", ".5", 0, 0);
    row("zero fraction", "5.000", 5, 5);

    // Home rounds down toward minus infinity, away to the nearest with halves to even.
    row("1.7", "1.7", 1, 2);
    row("1.2", "1.2", 1, 1);
    row("2.5", "2.5", 2, 2);
    row("3.5", "3.5", 3, 4);
    row("0.5", "0.5", 0, 0);
    // In a double this text would collapse to exactly 2.5 and round to 2. Likewise
    // 3.49999999999999999999 would become 3.5 and round to 4. The expected 3 in both cases depends
    // on the decimal digits themselves.
    row("just above a half", "2.50000000000000000001", 2, 3);
    row("just below a half", "3.49999999999999999999", 3, 3);
    row("-1.5", "-1.5", -2, -2);
    // The tie lies between -3 and -2: home goes down to -3, away takes the even -2.
    row("-2.5", "-2.5", -3, -2);
    row("-0.5", "-0.5", -1, 0);
    row("-1.2", "-1.2", -2, -1);
    row("-.5", "-.5", -1, 0);

    row("fullwidth digits", "\uFF11\uFF12", 12, 12);
    row("fullwidth sign and point", "\uFF0D\uFF12\uFF0E\uFF15", -3, -2);
    row("fullwidth plus", "\uFF0B\uFF13", 3, 3);
    row("mixed widths", "1\uFF10", 10, 10);

    // The 16-bit edge: 32766 can still be raised, 32767 cannot.
    row("highest raisable", "32766", 32766, 32766);
    row("highest count", "32767", NoCount, NoCount);
    // The limit applies after rounding. Away turns 32766.5 into the even 32766, which is allowed,
    // but 32766.6 into 32767, which is not; home cuts both down to 32766.
    row("32766.5", "32766.5", 32766, 32766);
    row("32766.6", "32766.6", 32766, NoCount);
    row("32767.5", "32767.5", NoCount, NoCount);
    row("lowest", "-32768", -32768, -32768);
    row("below lowest", "-32769", NoCount, NoCount);
    // Home rounds down to -32769 and falls out of range, while away takes the even neighbour
    // -32768 and stays in.
    row("-32768.5", "-32768.5", NoCount, -32768);
    row("-32767.5", "-32767.5", -32768, -32768);
    row("far out", "100000", NoCount, NoCount);

    row("empty", "", NoCount, NoCount);
    row("blanks only", "   ", NoCount, NoCount);
    row("letters", "abc", NoCount, NoCount);
    row("trailing letter", "3a", NoCount, NoCount);
    row("blank inside", "1 2", NoCount, NoCount);
    row("blank after sign", "- 1", NoCount, NoCount);
    row("two signs", "+-1", NoCount, NoCount);
    row("sign alone", "-", NoCount, NoCount);
    row("point alone", ".", NoCount, NoCount);
    row("two points", "1.2.3", NoCount, NoCount);
    row("exponent", "1e3", NoCount, NoCount);
    row("hexadecimal", "0x10", NoCount, NoCount);
    row("thousands separator", "1,000", NoCount, NoCount);
    row("infinity", "inf", NoCount, NoCount);
    row("not a number", "nan", NoCount, NoCount);
    // Only ordinary and ideographic spaces are accepted around a number, so a tab makes the cell
    // unreadable.
    row("tab around", "\t3", NoCount, NoCount);
    // A digit by Unicode, but only ASCII and fullwidth digits count. A test with QChar::isDigit
    // would let it through.
    row("Arabic-Indic digit", "\u0661", NoCount, NoCount);
    row("fullwidth letter", "\uFF45", NoCount, NoCount);
    row("katakana long mark as minus",
        "\u30FC"
        "1",
        NoCount, NoCount);
    row("emoji", "\U0001F600", NoCount, NoCount);
    // Built from a QChar because a plain string literal would end at the null character and leave
    // an empty cell.
    row("control character", QString(QChar(0)) + "1", NoCount, NoCount);
}

void GoalCountTest::readsCell() {
    QFETCH(QString, cell);
    QFETCH(std::optional<qint64>, home);
    QFETCH(std::optional<qint64>, away);
    QCOMPARE(shown(readGoalCount(cell, Side::Home)), shown(home));
    QCOMPARE(shown(readGoalCount(cell, Side::Away)), shown(away));
}

void GoalCountTest::longDigitStrings_data() {
    QTest::addColumn<QString>("cell");
    QTest::addColumn<std::optional<qint64>>("count");

    const QString million(1'000'000, u'9');
    QTest::newRow("a million nines") << million << NoCount;
    QTest::newRow("negative million nines") << "-" + million << NoCount;
    // Length alone is no reason to refuse: leading zeros add nothing to the value, however many
    // there are.
    QTest::newRow("zeros then 5") << QString(1'000'000, u'0') + "5" << std::optional<qint64>(5);
    // The final 1 lies a million places behind the half, yet it lifts the value above the tie, so
    // 3 is expected, not the even 2.
    QTest::newRow("long fraction")
        << "2.5" + QString(1'000'000, u'0') + "1" << std::optional<qint64>(3);
    // Digits that would overflow 64 bits and wrap round into range.
    QTest::newRow("wraps in 64 bits") << "18446744073709551617" << NoCount;
}

void GoalCountTest::longDigitStrings() {
    QFETCH(QString, cell);
    QFETCH(std::optional<qint64>, count);
    QCOMPARE(shown(readGoalCount(cell, Side::Away)), shown(count));
}

// A blank takes the place of the sign for counts from 0 upwards. 32767 can be written, as the
// result of raising 32766, although readGoalCount then refuses it.
void GoalCountTest::writesCount_data() {
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << " 0";
    QTest::newRow("two") << qint64(2) << " 2";
    QTest::newRow("highest") << qint64(32767) << " 32767";
    QTest::newRow("minus one") << qint64(-1) << "-1";
    QTest::newRow("lowest") << qint64(-32768) << "-32768";
}

void GoalCountTest::writesCount() {
    QFETCH(qint64, count);
    QFETCH(QString, text);
    QCOMPARE(goalCountText(count), text);
}

void GoalCountTest::everyCountReadsBackAsWritten() {
    for (qint64 count = LowestGoalCount; count <= HighestRaisableGoalCount; ++count) {
        const QString text = goalCountText(count);
        // An empty optional never equals a number, so a refused text fails here just as a wrong
        // count does.
        if (readGoalCount(text, Side::Home) != count || readGoalCount(text, Side::Away) != count)
            QFAIL(
                qPrintable(QStringLiteral("\"%1\" does not read back as %2").arg(text).arg(count)));
    }
}

// These functions work on plain strings, so the test runs without an application object.
QTEST_APPLESS_MAIN(GoalCountTest)
#include "tst_goal_count.moc"
