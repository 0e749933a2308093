// Feeds arbitrary input to the roster file's reader and composer and to the code page 932
// conversion. The first byte chooses the part under test; the rest is bytes for the reader and
// the decoder, and UTF-16 text for the encoder and the composer.
//
// Invariants: nothing crashes; a roster read from bytes cut off at the read limit reads the same
// from the whole file; values that were read compose and read back as themselves; decoded text
// encodes and decodes back to itself; an encoding that fails names only characters of the text,
// each of which cannot be written on its own; and composed boxes read back as the boxes, each as
// code page 932 carries it.

#include "common/roster/roster_file.h"
#include "common/text/codepage932.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

QString utf16(const uint8_t *data, size_t size) {
    // Copied out, as the bytes need not be aligned for char16_t.
    std::u16string units(size / 2, u'\0');
    std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
    return QString::fromStdU16String(units);
}

// The text as code page 932 keeps it: the Windows form of what Linux types.
QString asWritten(const QString &text) {
    const EncodedText encoded = encodeCodePage932(text);
    check(encoded.ok());
    const DecodedText decoded = decodeCodePage932(encoded.bytes);
    check(decoded.ok());
    return decoded.text;
}

bool holdsLineBreak(const QString &text) {
    return text.contains(u'\r') || text.contains(u'\n') || text.contains(QChar::LineSeparator) ||
           text.contains(QChar::ParagraphSeparator);
}

void readBytes(QByteArrayView bytes) {
    const Result<RosterValues> whole = readRoster(bytes, true);
    const Result<RosterValues> cut = readRoster(bytes, false);
    if (cut.ok())
        check(whole.ok() && whole.value() == cut.value());
    if (!whole.ok())
        return;

    bool carriable = true;
    for (const QString &value : whole.value()) {
        check(asWritten(value) == value);
        carriable = carriable && !holdsLineBreak(value);
    }
    const Result<QString> composed = composeRoster(whole.value());
    check(composed.ok() == carriable);
    if (!composed.ok())
        return;
    const Result<QByteArray> file = rosterBytes(composed.value());
    check(file.ok());
    const Result<RosterValues> again = readRoster(file.value(), true);
    check(again.ok() && again.value() == whole.value());
}

void decodeBytes(QByteArrayView bytes) {
    const DecodedText decoded = decodeCodePage932(bytes);
    check(decoded.ok() == !decoded.invalid);
    if (decoded.ok())
        check(asWritten(decoded.text) == decoded.text);
    else
        check(decoded.text.isEmpty());
}

void encodeText(const QString &text) {
    const EncodedText encoded = encodeCodePage932(text);
    if (encoded.ok()) {
        const DecodedText decoded = decodeCodePage932(encoded.bytes);
        check(decoded.ok());
        check(encodeCodePage932(decoded.text).bytes == encoded.bytes);
        return;
    }
    check(encoded.bytes.isEmpty() && !encoded.unwritable.isEmpty());
    for (const QString &character : encoded.unwritable) {
        check(text.contains(character));
        check(!encodeCodePage932(character).ok());
        check(!characterForMessage(character).isEmpty());
    }
}

// Boxes separated by U+0000; missing ones are empty.
void composeBoxes(const QString &text) {
    RosterValues boxes;
    const QStringList parts = text.split(QChar(u'\0'));
    for (int row = 0; row < RosterSize && row < parts.size(); ++row)
        boxes[row] = parts[row];

    const Result<QString> composed = composeRoster(boxes);
    bool carriable = true;
    for (const QString &box : boxes) {
        const bool quoteAndComma = box.contains(u'"') && box.contains(u',');
        carriable = carriable && !box.startsWith(u'"') && !quoteAndComma && !holdsLineBreak(box);
    }
    check(composed.ok() == carriable);
    if (!composed.ok())
        return;
    const Result<QByteArray> file = rosterBytes(composed.value());
    if (!file.ok())
        return; // a character code page 932 lacks
    const Result<RosterValues> read = readRoster(file.value(), true);
    check(read.ok());
    for (int row = 0; row < RosterSize; ++row)
        check((read.value())[row] == asWritten(boxes[row]));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    const QByteArrayView rest(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    switch (data[0] % 4) {
    case 0:
        readBytes(rest);
        break;
    case 1:
        decodeBytes(rest);
        break;
    case 2:
        encodeText(utf16(data + 1, size - 1));
        break;
    default:
        composeBoxes(utf16(data + 1, size - 1));
        break;
    }
    return 0;
}
