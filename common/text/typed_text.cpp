/*
 * Reads typed text without altering it: trimming returns a view into the caller's characters.
 */
#include "common/text/typed_text.h"

bool isBlank(QChar c) {
    return c == u' ' || c == u'\u3000';
}

char16_t narrowed(QChar c) {
    const char16_t u = c.unicode();
    // The two ranges run in step, 0xFEE0 apart: U+FF15 gives U+0035, "5".
    return (u >= 0xFF01 && u <= 0xFF5E) ? char16_t(u - 0xFEE0) : u;
}

QStringView trimmedBlanks(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

std::optional<qint64> typedNumber(QStringView digits, qint64 ceiling) {
    if (digits.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : digits) {
        const char16_t digit = narrowed(c);
        if (digit < u'0' || digit > u'9')
            return std::nullopt;
        // Capping at each digit keeps a long run from overflowing, while the digits after it are
        // still checked.
        value = qMin(10 * value + (digit - u'0'), ceiling);
    }
    return value;
}
