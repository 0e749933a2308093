// Code page 932 through Qt's ICU converter "windows-31j" (Linux).
#include "common/text/codepage932_raw.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace {

const char EncodingName[] = "windows-31j";

// ICU's table follows IBM's code page 943 where it differs from Microsoft's: the control bytes
// 1A, 1C and 7F stand for U+001C, U+007F and U+001A, where Microsoft's stand for themselves.
// They are single bytes that no pair holds, so swapping the three characters before encoding
// and after decoding gives Microsoft's table.
char16_t icuControl(char16_t c) {
    switch (c) {
    case 0x1A:
        return 0x1C;
    case 0x1C:
        return 0x7F;
    case 0x7F:
        return 0x1A;
    default:
        return c;
    }
}

char16_t microsoftControl(char16_t c) {
    switch (c) {
    case 0x1C:
        return 0x1A;
    case 0x7F:
        return 0x1C;
    case 0x1A:
        return 0x7F;
    default:
        return c;
    }
}

// ICU also writes U+F86F, which Microsoft's table does not hold, as the byte pair of "№".
const char16_t OneWayOnly = 0xF86F;

} // namespace

namespace cp932raw {

bool available() {
    return QStringEncoder(EncodingName).isValid() && QStringDecoder(EncodingName).isValid();
}

std::optional<QByteArray> encode(QStringView text) {
    QString icuText(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == OneWayOnly)
            return std::nullopt;
        icuText[i] = QChar(icuControl(text[i].unicode()));
    }
    QStringEncoder encoder(EncodingName, QStringConverter::Flag::Stateless);
    // The encoder converts only when its result is taken as bytes.
    QByteArray bytes = encoder.encode(icuText);
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

std::optional<QString> decode(QByteArrayView bytes) {
    // A stateless decoder may drop a lead byte left over at the end without a word. A line feed
    // after the bytes can never be a trail byte, so it turns such a lead byte into an error
    // there, and is taken off again afterwards.
    QByteArray terminated = bytes.toByteArray();
    terminated.append('\n');
    QStringDecoder decoder(EncodingName, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(terminated);
    if (decoder.hasError() || !text.endsWith(u'\n'))
        return std::nullopt;
    text.chop(1);
    for (QChar &c : text)
        c = QChar(microsoftControl(c.unicode()));
    return text;
}

} // namespace cp932raw
