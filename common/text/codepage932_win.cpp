// Code page 932 through the Win32 code page functions (Windows). Qt's Windows builds have no
// ICU, and the system's "ANSI" converter would turn what it cannot write into "?" unasked.
#include "common/text/codepage932_raw.h"

#include <windows.h>

namespace {

const UINT CodePage932 = 932;

// Windows maps the single bytes 80, A0 and FD–FF, which Microsoft's published table leaves
// out, to these characters; no roster holds them, so both directions refuse them.
bool outsideTheTable(QChar c) {
    const char16_t u = c.unicode();
    return u == 0x0080 || u == 0xF8F0 || u == 0xF8F1 || u == 0xF8F2 || u == 0xF8F3;
}

} // namespace

namespace cp932raw {

bool available() {
    return IsValidCodePage(CodePage932);
}

std::optional<QByteArray> encode(QStringView text) {
    if (text.isEmpty())
        return QByteArray();
    for (QChar c : text) {
        if (outsideTheTable(c))
            return std::nullopt;
    }
    const auto *wide = reinterpret_cast<const wchar_t *>(text.utf16());
    const int length = int(text.size());
    // Without best fit, a character the code page lacks becomes the default character and is
    // reported, where best fit would quietly write a look-alike.
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(CodePage932, WC_NO_BEST_FIT_CHARS, wide, length, nullptr,
                                         0, nullptr, &usedDefault);
    if (size <= 0 || usedDefault)
        return std::nullopt;
    QByteArray bytes(size, Qt::Uninitialized);
    WideCharToMultiByte(CodePage932, WC_NO_BEST_FIT_CHARS, wide, length, bytes.data(), size,
                        nullptr, &usedDefault);
    if (usedDefault)
        return std::nullopt;
    return bytes;
}

std::optional<QString> decode(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return QString();
    const int length = int(bytes.size());
    const int size =
        MultiByteToWideChar(CodePage932, MB_ERR_INVALID_CHARS, bytes.data(), length, nullptr, 0);
    if (size <= 0)
        return std::nullopt;
    QString text(size, Qt::Uninitialized);
    MultiByteToWideChar(CodePage932, MB_ERR_INVALID_CHARS, bytes.data(), length,
                        reinterpret_cast<wchar_t *>(text.data()), size);
    for (QChar c : text) {
        if (outsideTheTable(c))
            return std::nullopt;
    }
    return text;
}

} // namespace cp932raw
