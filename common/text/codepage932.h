#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Conversion between the programs' Unicode text and code page 932 (Shift_JIS as Windows extends
// it), the encoding of roster files, through the platform's own converter (codepage932_raw.h);
// nothing here holds a code table.

// Whether the running Qt can convert code page 932 at all.
bool codePage932Available();

struct EncodedText {
    QByteArray bytes;
    bool converterMissing = false;
    // Characters code page 932 cannot hold, each once, in the order they first appear. Each is
    // one Unicode character (a surrogate pair stays whole).
    QStringList unwritable;

    bool ok() const { return !converterMissing && unwritable.isEmpty(); }
};

struct DecodedText {
    QString text;
    bool converterMissing = false;
    // The bytes are not code page 932: an unknown byte, a bad pair or a lead byte cut off at the
    // end. No replacement characters are ever handed out.
    bool invalid = false;

    bool ok() const { return !converterMissing && !invalid; }
};

// The code page 932 bytes of `text`. The characters that Linux input methods type in place of
// the Windows ones (U+301C for U+FF5E and the like) are written as the Windows characters.
// A character with combining marks after it that cannot be written so is written composed (NFC)
// where that helps; nothing else is normalised. When anything cannot be written, `bytes` is
// empty and `unwritable` says what.
EncodedText encodeCodePage932(const QString &text);

DecodedText decodeCodePage932(QByteArrayView bytes);

// How a character is named in a message: itself in 「」 (a combining mark after a dotted
// circle), or its code point when it would not be seen (a control character, a blank, a lone
// surrogate).
QString characterForMessage(const QString &character);
