#pragma once

#include "console/post_service.h"

#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// How a service counts the length of a post. A line break (CR LF, CR or LF) counts 1 in every
// rule.
struct CountingRule {
    // What is counted: code points, each with its weight, or grapheme clusters, each 1.
    enum class Unit { CodePoint, Grapheme };
    // How an emoji sequence counts: as its code points or cluster, as one weight, or as its
    // UTF-8 bytes.
    enum class Emoji { AsText, Weighted, Utf8Bytes };
    // Code points `first` to `last` that weigh `weight`.
    struct WeightedRange {
        char32_t first;
        char32_t last;
        int weight;
    };

    Unit unit = Unit::Grapheme;
    bool normalised = false;     // counted in NFC
    QList<WeightedRange> ranges; // code points that do not weigh `defaultWeight`
    int defaultWeight = 1;
    Emoji emoji = Emoji::AsText;
    int emojiWeight = 0; // an emoji sequence's, when Weighted
    int linkLength = 0;  // what an http:// or https:// link counts; 0 when it counts as text
};

// A service, as the style dialog and the settings file name it, with its rule and limit.
struct ServiceRule {
    PostService service;
    QLatin1String key; // its value of postService in the settings file
    QString name;      // "X", "Bluesky", "Mastodon", "Threads", "制限なし"
    CountingRule counting;
    std::optional<int> limit; // none for 制限なし
};

// Every service, in the order of PostService.
const QList<ServiceRule> &serviceRules();
const ServiceRule &serviceRule(PostService service);

// A stretch of a text that counts as a whole: a link, an emoji sequence, a line break or one
// grapheme cluster.
struct CountedPiece {
    qsizetype start;
    qsizetype size;
    int length;
};

// `text` in the form `rule` counts it in: NFC when it says so.
QString countedForm(const QString &text, const CountingRule &rule);
// The pieces of `text`, taken as it stands (already in its counted form), in order.
QList<CountedPiece> countedPieces(QStringView text, const CountingRule &rule);
// The length of `text` as `rule` counts it.
int postLength(const QString &text, const CountingRule &rule);
// The same for a text already in its counted form.
int countedLength(QStringView text, const CountingRule &rule);
