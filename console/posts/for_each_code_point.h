#pragma once

#include <QChar>
#include <QStringView>

// Calls `visit` with each code point of `text` in turn; a lone surrogate stands for itself.
template <typename Visit> void forEachCodePoint(QStringView text, Visit visit) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            visit(QChar::surrogateToUcs4(c, text[++i]));
        else
            visit(char32_t(c.unicode()));
    }
}
