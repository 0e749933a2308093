#pragma once

#include <QStringView>

// Whether one grapheme cluster (QTextBoundaryFinder::Grapheme) shows as an emoji: it holds a
// pictograph or a character shown as an emoji by default (the Unicode properties
// Extended_Pictographic and Emoji_Presentation, which take in flags, skin tones and the parts of
// a ZWJ sequence), or the emoji presentation selector U+FE0F, or the keycap mark U+20E3. A
// pictograph written as text, "©" alone, counts as one too: the stricter reading.
bool isEmojiSequence(QStringView cluster);
