/*
 * Rewrites the line breaks of a text in one pass; both public conversions share the loop and
 * differ only in the break they hand it.
 */
#include "common/text/line_breaks.h"

namespace {

QString joinLines(const QString &text, const QString &lineBreak) {
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r') {
            // The LF of a CR LF is skipped here, or the pair would give two breaks.
            if (i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            out += lineBreak;
        } else if (c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator) {
            out += lineBreak;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QString crLf() {
    return QStringLiteral("\r\n");
}

QString withCrLf(const QString &text) {
    return joinLines(text, crLf());
}

QString withLf(const QString &text) {
    return joinLines(text, QStringLiteral("\n"));
}
