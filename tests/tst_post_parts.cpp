#include "console/posts/post_parts.h"
#include "tests/support/code_points.h"

#include <QTest>

namespace {

// X's count: ASCII weighs 1, kana, kanji and full-width signs 2, the mark "（1/2）" 7.
const CountingRule &xRule() {
    return serviceRule(PostService::X).counting;
}

// The 49 of a line of three scorers, the first with two minutes.
const QString Scorers = QStringLiteral("得点  A：山田（1分、2分）、川口（3分）、森（4分）");

} // namespace

class PostPartsTest : public QObject {
    Q_OBJECT

private slots:
    void parts_data();
    void parts();
    void manyParts();
};

void PostPartsTest::parts_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("parts");

    const QStringList ten{QStringLiteral("0123456789"), QStringLiteral("abcdefghij")};
    QTest::newRow("at the limit") << ten << 21 << QStringList{"0123456789\r\nabcdefghij"};
    QTest::newRow("one over, split at the line break")
        << ten << 20 << QStringList{"0123456789（1/2）", "abcdefghij（2/2）"};
    QTest::newRow("lines packed while they fit")
        << QStringList{"01234", "56789", "abcde", "fghij"} << 20
        << QStringList{"01234\r\n56789（1/2）", "abcde\r\nfghij（2/2）"};
    // The 「、」 in a player's minutes is no place to cut.
    QTest::newRow("a long line cut after the last 、 that fits")
        << QStringList{Scorers} << 40
        << QStringList{"得点  A：山田（1分、2分）、（1/2）", "川口（3分）、森（4分）（2/2）"};
    QTest::newRow("a long line goes on from the part at hand")
        << QStringList{"試合終了", Scorers} << 50
        << QStringList{"試合終了\r\n得点  A：山田（1分、2分）、（1/2）",
                       "川口（3分）、森（4分）（2/2）"};
    QTest::newRow("a long line starts a part when no 、 fits the part at hand")
        << QStringList{"試合終了", Scorers} << 40
        << QStringList{"試合終了（1/3）", "得点  A：山田（1分、2分）、（2/3）",
                       "川口（3分）、森（4分）（3/3）"};
    // Without a 、 a line is cut between its fields, never inside the name "斉藤　陸".
    QTest::newRow("a line without 、 cut after two blanks")
        << QStringList{"前半24分  みなとFC  斉藤　陸  ゴール！"} << 30
        << QStringList{"前半24分  みなとFC  （1/2）", "斉藤　陸  ゴール！（2/2）"};
    // Without either, after the last character that fits; an emoji sequence stays whole.
    QTest::newRow("a line of one word cut after the last character that fits")
        << QStringList{QString(11, u'あ') + "👨‍👩‍👧" + QString(8, u'あ')} << 30
        << QStringList{QString(11, u'あ') + "（1/2）",
                       "👨‍👩‍👧" + QString(8, u'あ') + "（2/2）"};
}

void PostPartsTest::parts() {
    QFETCH(QStringList, lines);
    QFETCH(int, limit);
    QFETCH(QStringList, parts);
    const QStringList made = postParts(lines, xRule(), limit);
    QCOMPARE(made.size(), parts.size());
    for (qsizetype i = 0; i < parts.size(); ++i) {
        COMPARE_TEXT(made[i], parts[i]);
        QVERIFY2(postLength(made[i], xRule()) <= limit, qPrintable(made[i]));
    }
    // Without a limit nothing is split.
    QCOMPARE(postParts(lines, xRule(), std::nullopt), QStringList{lines.join("\r\n")});
}

// Ten parts and more carry two-digit marks, and each still fits.
void PostPartsTest::manyParts() {
    const QStringList lines(12, QStringLiteral("0123456789"));
    const QStringList parts = postParts(lines, xRule(), 20);
    QCOMPARE(parts.size(), 12);
    QCOMPARE(parts.first(), QStringLiteral("0123456789（1/12）"));
    QCOMPARE(parts.last(), QStringLiteral("0123456789（12/12）"));
    for (const QString &part : parts)
        QVERIFY(postLength(part, xRule()) <= 20);
}

QTEST_MAIN(PostPartsTest)
#include "tst_post_parts.moc"
