/*
 * Checks how long a post counts on each service. length_data() pairs a service and a text with the
 * expected length; length() fetches each pair, looks up the service's counting rule and hands it
 * with the text to postLength(). settingsKeys() checks the table behind that lookup: its order,
 * its keys and two of its limits. The expected lengths are literal numbers, so a changed counting
 * rule shows up as the rows it breaks.
 */
#include "console/posts/post_length.h"

#include <QTest>

Q_DECLARE_METATYPE(PostService)

class PostLengthTest : public QObject {
    Q_OBJECT

private slots:
    void length_data();
    void length();
    void settingsKeys();
};

void PostLengthTest::length_data() {
    QTest::addColumn<PostService>("service");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("length");

    auto row = [](const char *name, PostService service, const char *text, int length) {
        QTest::newRow(name) << service << QString::fromUtf8(text) << length;
    };
    using S = PostService;
    // X weighs U+0000-U+10FF and a few punctuation ranges 1, everything else 2.
    row("X: ASCII", S::X, "Goal 1-0!", 9);
    row("X: accented Latin", S::X, "Müller", 6);
    row("X: kana", S::X, "ごーる", 6);
    row("X: kanji", S::X, "斉藤", 4);
    row("X: ideographic space", S::X, "\u3000", 2);
    row("X: full-width exclamation and tilde", S::X, "！～", 4);
    // Each of the four half-width characters weighs 2, the voiced mark included, since NFC does
    // not join it to its kana: 4 * 2 = 8.
    row("X: half-width katakana", S::X, "ｺﾞｰﾙ", 8);
    row("X: a dash, a quote and a prime", S::X, "\u2013\u201C\u2032", 3);
    row("X: an ellipsis", S::X, "\u2026", 2);
    row("X: a line break", S::X, "a\r\nb", 3);
    row("X: a lone line feed", S::X, "a\nb", 3);
    row("X: an emoji", S::X, "⚽", 2);
    row("X: an emoji sequence", S::X, "👨‍👩‍👧", 2);
    row("X: a flag", S::X, "🇯🇵", 2);
    row("X: a keycap", S::X, "1️⃣", 2);
    row("X: a skin tone", S::X, "👍🏽", 2);
    row("X: a link", S::X, "https://example.com/match/2024/final?id=12345", 23);
    row("X: a link among words", S::X, "速報 http://a.jp/x です", 2 * 2 + 1 + 23 + 1 + 2 * 2);
    // Without a host there is no link, so the seven characters count one by one and not as 23.
    row("X: a scheme alone", S::X, "http://", 7);
    // Blanks, digits and Latin letters weigh 1, the rest 2: 8 + 2 + 8 + 2 + 8 + 2 + 8 = 38.
    row("X: a goal line", S::X, "前半24分  みなとFC  斉藤　陸  ゴール！", 38);
    // NFC: か and a combining voiced mark weigh as the one が.
    row("X: decomposed kana", S::X, "\u304B\u3099", 2);
    // Bluesky counts grapheme clusters, links as written.
    row("Bluesky: a goal line", S::Bluesky, "前半24分  みなとFC  斉藤　陸  ゴール！", 24);
    row("Bluesky: an emoji sequence", S::Bluesky, "👨‍👩‍👧", 1);
    row("Bluesky: half-width katakana", S::Bluesky, "ｺﾞｰﾙ", 3);
    row("Bluesky: a link", S::Bluesky, "https://a.jp", 12);
    row("Bluesky: a line break", S::Bluesky, "a\r\nb", 3);
    // Mastodon counts characters, every link as 23.
    row("Mastodon: a goal line", S::Mastodon, "前半24分  みなとFC  斉藤　陸  ゴール！", 24);
    row("Mastodon: a link", S::Mastodon, "https://a.jp", 23);
    // Threads counts characters, an emoji as its UTF-8 bytes.
    row("Threads: kanji", S::Threads, "斉藤", 2);
    row("Threads: an emoji", S::Threads, "⚽", 3);
    // Three emoji of 4 bytes and two joiners of 3: 12 + 6 = 18.
    row("Threads: an emoji sequence", S::Threads, "👨‍👩‍👧", 18);
    row("Threads: a line break", S::Threads, "a\r\nb", 3);
    row("none: a goal line", S::None, "前半24分  みなとFC  斉藤　陸  ゴール！", 24);
}

void PostLengthTest::length() {
    QFETCH(PostService, service);
    QFETCH(QString, text);
    QFETCH(int, length);
    QCOMPARE(postLength(text, serviceRule(service).counting), length);
}

// The rules stand in the order of the services, and the settings file names each once.
void PostLengthTest::settingsKeys() {
    QStringList keys;
    for (const ServiceRule &rule : serviceRules()) {
        // Comparing addresses shows that the lookup gives the very entry of the table, not a copy
        // or a neighbour.
        QCOMPARE(&serviceRule(rule.service), &rule);
        keys.append(rule.key);
    }
    QCOMPARE(keys, QStringList({"x", "bluesky", "mastodon", "threads", "none"}));
    QCOMPARE(serviceRule(PostService::X).limit, 280);
    QCOMPARE(serviceRule(PostService::None).limit, std::nullopt);
}

QTEST_MAIN(PostLengthTest)
#include "tst_post_length.moc"
