/*
 * Checks how readPlayerValue splits a player's cell into position, number and name. A leading GK,
 * DF, MF or FW and then a number are taken off where a blank follows and something is left for the
 * name. Both come back in half width, while the name keeps its characters as written.
 */
#include "console/lines/player_value.h"
#include "tests/support/code_points.h"

#include <QTest>

class PlayerValueTest : public QObject {
    Q_OBJECT

private slots:
    void reads_data();
    void reads();
};

void PlayerValueTest::reads_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");

    auto row = [](const char *label, const char *value, const char *position, const char *number,
                  const char *name) {
        QTest::newRow(label) << QString::fromUtf8(value) << QString::fromUtf8(position)
                             << QString::fromUtf8(number) << QString::fromUtf8(name);
    };
    row("position and number", "GK 1 大森　健吾", "GK", "1", "大森　健吾");
    row("number alone", "10 斉藤　陸", "", "10", "斉藤　陸");
    row("position alone", "FW 斉藤　陸", "FW", "", "斉藤　陸");
    row("full-width, U+3000", "ＭＦ　８　渡邉　健太", "MF", "8", "渡邉　健太");
    row("full-width number, half-width blank", "ＤＦ ２３ 髙崎　蓮", "DF", "23", "髙崎　蓮");
    row("several blanks", "GK  1　 大森", "GK", "1", "大森");
    row("plain name", "大森　健吾", "", "", "大森　健吾");
    row("a name with a Latin blank", "ケビン ムーア", "", "", "ケビン ムーア");
    row("number glued to a word", "1st Team", "", "", "1st Team");
    // A number has one or two digits and does not begin with 0; otherwise the whole value is the
    // name.
    row("three digits", "100 山田", "", "", "100 山田");
    row("zero", "0 山田", "", "", "0 山田");
    row("leading zero", "07 山田", "", "", "07 山田");
    row("number before position", "1 GK 大森", "", "1", "GK 大森");
    row("lower-case position", "gk 大森", "", "", "gk 大森");
    row("other word", "CB 大森", "", "", "CB 大森");
    row("position without a name", "GK", "", "", "GK");
    // Once "GK" is taken off, "1" is all that is left, so it becomes the name and the number stays
    // empty.
    row("position and number without a name", "GK 1", "GK", "", "1");
    row("number and blanks without a name", "10 ", "", "", "10 ");
    // A blank in front stops the number from being read and stays in the name.
    row("blank first", " 10 山田", "", "", " 10 山田");
    row("empty", "", "", "", "");
}

void PlayerValueTest::reads() {
    QFETCH(QString, value);
    QFETCH(QString, position);
    QFETCH(QString, number);
    QFETCH(QString, name);
    const PlayerValue read = readPlayerValue(value);
    COMPARE_TEXT(read.position, position);
    COMPARE_TEXT(read.number, number);
    COMPARE_TEXT(read.name, name);
}

QTEST_MAIN(PlayerValueTest)
#include "tst_player_value.moc"
