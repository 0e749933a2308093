#include "console/posts/emoji_sequence.h"

#include "console/posts/for_each_code_point.h"

#include <algorithm>

namespace {

struct CodePointRange {
    char32_t first;
    char32_t last;
};

// Sorted, without overlaps; made at build time from the Unicode emoji data.
constexpr CodePointRange EmojiRanges[] = {
#include "console/posts/emoji_ranges.inc"
};

constexpr char32_t PresentationSelector = 0xFE0F;
constexpr char32_t KeycapMark = 0x20E3;

bool isEmojiCodePoint(char32_t point) {
    const auto after =
        std::upper_bound(std::begin(EmojiRanges), std::end(EmojiRanges), point,
                         [](char32_t p, const CodePointRange &range) { return p < range.first; });
    return after != std::begin(EmojiRanges) && point <= std::prev(after)->last;
}

} // namespace

bool isEmojiSequence(QStringView cluster) {
    // Below the first emoji code point, as most of any text is.
    if (cluster.size() == 1 && cluster.front().unicode() < EmojiRanges[0].first)
        return false;
    bool emoji = false;
    forEachCodePoint(cluster, [&](char32_t point) {
        emoji = emoji || point == PresentationSelector || point == KeycapMark ||
                isEmojiCodePoint(point);
    });
    return emoji;
}
