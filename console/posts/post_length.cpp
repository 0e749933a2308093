#include "console/posts/post_length.h"

#include "console/posts/emoji_sequence.h"
#include "console/posts/for_each_code_point.h"

#include <QTextBoundaryFinder>

namespace {

// The rules as the services publish them.
QList<ServiceRule> makeServiceRules() {
    using Rule = CountingRule;
    // X: twitter-text's configuration v3 (config/v3.json): weights in hundredths there, 100 for
    // U+0000-U+10FF, U+2000-U+200D, U+2010-U+201F and U+2032-U+2037, 200 for every other code
    // point and for an emoji sequence as a whole; the text in NFC; a link counts as its t.co
    // link of 23; at most 280.
    Rule x;
    x.unit = Rule::Unit::CodePoint;
    x.normalised = true;
    x.ranges = {{0x0000, 0x10FF, 1}, {0x2000, 0x200D, 1}, {0x2010, 0x201F, 1}, {0x2032, 0x2037, 1}};
    x.defaultWeight = 2;
    x.emoji = Rule::Emoji::Weighted;
    x.emojiWeight = 2;
    x.linkLength = 23;
    // Bluesky: 300 grapheme clusters, links counted as written.
    Rule bluesky;
    // Mastodon: 500 characters, which its server counts as grapheme clusters; every link counts
    // as 23, whatever its length.
    Rule mastodon;
    mastodon.linkLength = 23;
    // Threads: 500 characters; its API documentation counts an emoji as its UTF-8 bytes.
    Rule threads;
    threads.unit = Rule::Unit::CodePoint;
    threads.emoji = Rule::Emoji::Utf8Bytes;
    return {
        {PostService::X, QLatin1String("x"), QStringLiteral("X"), x, 280},
        {PostService::Bluesky, QLatin1String("bluesky"), QStringLiteral("Bluesky"), bluesky, 300},
        {PostService::Mastodon, QLatin1String("mastodon"), QStringLiteral("Mastodon"), mastodon,
         500},
        {PostService::Threads, QLatin1String("threads"), QStringLiteral("Threads"), threads, 500},
        {PostService::None, QLatin1String("none"), QStringLiteral("制限なし"), Rule(),
         std::nullopt}};
}

bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// The end of the link that starts at `start`, or `start` when none does: "http://" or
// "https://" and the printable ASCII characters that follow without a blank.
qsizetype linkEnd(QStringView text, qsizetype start) {
    if (text[start] != u'h' && text[start] != u'H')
        return start;
    for (QLatin1String scheme : {QLatin1String("http://"), QLatin1String("https://")}) {
        if (!text.mid(start).startsWith(scheme, Qt::CaseInsensitive))
            continue;
        qsizetype end = start + scheme.size();
        while (end < text.size() && text[end] > u' ' && text[end] <= u'~')
            ++end;
        return end > start + scheme.size() ? end : start;
    }
    return start;
}

int codePointWeight(char32_t point, const CountingRule &rule) {
    for (const CountingRule::WeightedRange &range : rule.ranges) {
        if (point >= range.first && point <= range.last)
            return range.weight;
    }
    return rule.defaultWeight;
}

int clusterLength(QStringView cluster, const CountingRule &rule) {
    if (isLineBreak(cluster.front()))
        return 1;
    if (rule.emoji != CountingRule::Emoji::AsText && isEmojiSequence(cluster))
        return rule.emoji == CountingRule::Emoji::Weighted ? rule.emojiWeight
                                                           : int(cluster.toUtf8().size());
    if (rule.unit == CountingRule::Unit::Grapheme)
        return 1;
    int length = 0;
    forEachCodePoint(cluster, [&](char32_t point) { length += codePointWeight(point, rule); });
    return length;
}

// Calls `visit` with each piece of `text` in turn.
template <typename Visit>
void forEachPiece(QStringView text, const CountingRule &rule, Visit visit) {
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (start < text.size()) {
        if (rule.linkLength > 0) {
            if (const qsizetype end = linkEnd(text, start); end > start) {
                visit(CountedPiece{start, end - start, rule.linkLength});
                start = end;
                continue;
            }
        }
        clusters.setPosition(start);
        qsizetype end = clusters.toNextBoundary();
        if (end <= start)
            end = text.size();
        visit(CountedPiece{start, end - start, clusterLength(text.mid(start, end - start), rule)});
        start = end;
    }
}

} // namespace

const QList<ServiceRule> &serviceRules() {
    static const QList<ServiceRule> rules = makeServiceRules();
    return rules;
}

const ServiceRule &serviceRule(PostService service) {
    return serviceRules()[static_cast<int>(service)];
}

QString countedForm(const QString &text, const CountingRule &rule) {
    return rule.normalised ? text.normalized(QString::NormalizationForm_C) : text;
}

QList<CountedPiece> countedPieces(QStringView text, const CountingRule &rule) {
    QList<CountedPiece> pieces;
    forEachPiece(text, rule, [&](const CountedPiece &piece) { pieces.append(piece); });
    return pieces;
}

int postLength(const QString &text, const CountingRule &rule) {
    return countedLength(countedForm(text, rule), rule);
}

int countedLength(QStringView text, const CountingRule &rule) {
    int length = 0;
    forEachPiece(text, rule, [&](const CountedPiece &piece) { length += piece.length; });
    return length;
}
