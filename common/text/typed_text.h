#pragma once

#include <QChar>
#include <QStringView>

#include <optional>

// What a Japanese input method types in place of ASCII: the ideographic blank and the
// fullwidth forms of digits, signs and punctuation.

// A blank as the operator types one: U+0020 or U+3000.
bool isBlank(QChar c);
// The ASCII character a fullwidth form (U+FF01..U+FF5E) stands for; other characters as they
// are.
char16_t narrowed(QChar c);
// `text` without the blanks at its start and its end.
QStringView trimmedBlanks(QStringView text);
// The number a run of half- or full-width digits stands for, at most `ceiling` (a longer run
// reads as `ceiling`); nothing when it is empty or holds anything else.
std::optional<qint64> typedNumber(QStringView digits, qint64 ceiling);
