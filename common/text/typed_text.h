#pragma once

#include <QChar>
#include <QStringView>

// What a Japanese input method types in place of ASCII: the ideographic blank and the
// fullwidth forms of digits, signs and punctuation.

// A blank as the operator types one: U+0020 or U+3000.
bool isBlank(QChar c);
// The ASCII character a fullwidth form (U+FF01..U+FF5E) stands for; other characters as they
// are.
char16_t narrowed(QChar c);
// `text` without the blanks at its start and its end.
QStringView trimmedBlanks(QStringView text);
