/*
 * Checks how lineupLines turns a side's 25 sheet values into the lines of a line-up post. squad
 * pads a list of players to the fixed layout, and each data row pairs such a side with the lines
 * expected: starters grouped by position, then the bench, then the manager.
 */
#include "console/posts/lineup_post.h"
#include "tests/support/code_points.h"

#include <QTest>

namespace {

// A side's 25 values: the players of rows 0 on, empty rows after them, then the manager and
// the team.
QStringList squad(const QStringList &players,
                  const QString &manager = QStringLiteral("坂口　康弘")) {
    QStringList values = players;
    // Players fill indexes 0 to 22, which puts the manager at 23 and the team at 24. A list of
    // more than 23 players would push both out of place.
    while (values.size() < 23)
        values.append(QString());
    return values + QStringList{manager, QStringLiteral("北浜ユナイテッド")};
}

const QStringList Starters{"GK 1 大森　健吾",      "DF 2 松井　大輝", "DF 3 髙崎　蓮",
                           "ＤＦ　４　小林　拓海", "DF 5 中村　颯太", "MF 6 山口　陽向",
                           "MF 7 森田　悠真",      "MF 8 渡邉　健太", "FW 9 斉藤　陸",
                           "MF 10 ケビン ムーア",  "FW 11 石川　湊"};
const QStringList Bench{"12 岡本　樹", "DF 13 藤田　蒼空", "西村　翼"};

} // namespace

class LineupPostTest : public QObject {
    Q_OBJECT

private slots:
    void lines_data();
    void lines();
};

void LineupPostTest::lines_data() {
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("lines");

    const QString head = QStringLiteral("スタメン  北浜ユナイテッド");
    const QString bench = QStringLiteral("控え  12 岡本　樹、13 藤田　蒼空、西村　翼");
    const QString manager = QStringLiteral("監督  坂口　康弘");
    QTest::newRow("positions for all")
        << squad(Starters + Bench)
        << QStringList{head,
                       "GK  1 大森　健吾",
                       "DF  2 松井　大輝、3 髙崎　蓮、4 小林　拓海、5 中村　颯太",
                       "MF  6 山口　陽向、7 森田　悠真、8 渡邉　健太、10 ケビン ムーア",
                       "FW  9 斉藤　陸、11 石川　湊",
                       bench,
                       manager};
    QStringList some = Starters;
    some[6] = QStringLiteral("7 森田　悠真");
    some[10] = QStringLiteral("石川　湊");
    // Emptied rather than removed, so the bench still begins at row 11. Starters without a
    // position are gathered under 先発 after the groups.
    some[2].clear();
    QTest::newRow("positions for some, a starter's row empty")
        << squad(some + Bench)
        << QStringList{head,
                       "GK  1 大森　健吾",
                       "DF  2 松井　大輝、4 小林　拓海、5 中村　颯太",
                       "MF  6 山口　陽向、8 渡邉　健太、10 ケビン ムーア",
                       "FW  9 斉藤　陸",
                       "先発  7 森田　悠真、石川　湊",
                       bench,
                       manager};
    // Four players and seven empty rows make eleven, so 13 lands on row 11 and is on the bench,
    // while 12 in row 3 is a starter: the row decides, not the number.
    QTest::newRow("positions for none")
        << squad(QStringList{"1 大森　健吾", "2 松井　大輝", "斉藤　陸", "12 岡本　樹"} +
                 QStringList(7, QString()) + QStringList{"13 藤田　蒼空"})
        << QStringList{head, "先発  1 大森　健吾、2 松井　大輝、斉藤　陸、12 岡本　樹",
                       "控え  13 藤田　蒼空", manager};
    QTest::newRow("no bench") << squad(Starters.mid(0, 2))
                              << QStringList{head, "GK  1 大森　健吾", "DF  2 松井　大輝", manager};
    QTest::newRow("no manager") << squad(Starters.mid(0, 1) + QStringList(10, QString()) +
                                             Bench.mid(0, 1),
                                         QString())
                                << QStringList{head, "GK  1 大森　健吾", "控え  12 岡本　樹"};
    // The heading stays even with no players and no manager.
    QTest::newRow("an empty side") << squad({}, QString()) << QStringList{head};
}

void LineupPostTest::lines() {
    QFETCH(QStringList, values);
    QFETCH(QStringList, lines);
    COMPARE_TEXT(lineupLines(values).join(u'\n'), lines.join(u'\n'));
}

QTEST_MAIN(LineupPostTest)
#include "tst_lineup_post.moc"
