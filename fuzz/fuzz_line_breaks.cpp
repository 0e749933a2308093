// Line-break handling on arbitrary text: what leaves the programs (clipboard, roster files)
// must hold every break as exactly one CR LF, and the two forms must convert into each other.
#include "common/text/line_breaks.h"

#include <QString>

#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString crlf = withCrLf(text);
    for (qsizetype i = 0; i < crlf.size(); ++i) {
        const QChar c = crlf.at(i);
        check(c != QChar::LineSeparator && c != QChar::ParagraphSeparator);
        if (c == u'\r')
            check(i + 1 < crlf.size() && crlf.at(i + 1) == u'\n');
        if (c == u'\n')
            check(i > 0 && crlf.at(i - 1) == u'\r');
    }
    const QString lf = withLf(text);
    check(!lf.contains(u'\r'));
    check(withCrLf(lf) == crlf);
    check(withLf(crlf) == lf);
    return 0;
}
