#include "common/text/quoted_text.h"

namespace {

// How much of a typed text a message quotes.
constexpr qsizetype QuotedLength = 30;

} // namespace

QString quotedText(const QString &typed) {
    if (typed.size() <= QuotedLength)
        return typed;
    qsizetype length = QuotedLength;
    if (typed.at(length - 1).isHighSurrogate())
        --length;
    return typed.left(length) + QStringLiteral("\u2026");
}
