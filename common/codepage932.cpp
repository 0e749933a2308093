#include "codepage932.h"
#include "codepage932_raw.h"

namespace {

// Linux input methods type these JIS characters with the code points of the JIS mapping, which
// code page 932 does not know; Windows types the second of each pair.
char16_t windowsCodePoint(char16_t c) {
    switch (c) {
    case u'\u301C':
        return u'\uFF5E'; // WAVE DASH → FULLWIDTH TILDE
    case u'\u2212':
        return u'\uFF0D'; // MINUS SIGN → FULLWIDTH HYPHEN-MINUS
    case u'\u2016':
        return u'\u2225'; // DOUBLE VERTICAL LINE → PARALLEL TO
    case u'\u2014':
        return u'\u2015'; // EM DASH → HORIZONTAL BAR
    case u'\u00A2':
        return u'\uFFE0'; // CENT SIGN → FULLWIDTH CENT SIGN
    case u'\u00A3':
        return u'\uFFE1'; // POUND SIGN → FULLWIDTH POUND SIGN
    case u'\u00AC':
        return u'\uFFE2'; // NOT SIGN → FULLWIDTH NOT SIGN
    default:
        return c;
    }
}

QString withWindowsCodePoints(const QString &text) {
    QString out = text;
    for (QChar &c : out)
        c = QChar(windowsCodePoint(c.unicode()));
    return out;
}

// The single characters of `text`, a surrogate pair counting as one.
QStringList characters(const QString &text) {
    QStringList out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype length =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
                ? 2
                : 1;
        out.append(text.mid(i, length));
        i += length - 1;
    }
    return out;
}

// The converter only says that something could not be written; trying each character on its
// own finds which.
QStringList unwritableCharacters(const QString &text) {
    QStringList out;
    for (const QString &character : characters(text)) {
        if (!out.contains(character) && !cp932raw::encode(character))
            out.append(character);
    }
    return out;
}

} // namespace

bool codePage932Available() {
    return cp932raw::available();
}

EncodedText encodeCodePage932(const QString &text) {
    EncodedText result;
    if (!codePage932Available()) {
        result.converterMissing = true;
        return result;
    }
    const QString windowsText = withWindowsCodePoints(text);
    if (std::optional<QByteArray> bytes = cp932raw::encode(windowsText))
        result.bytes = std::move(*bytes);
    else
        result.unwritable = unwritableCharacters(windowsText);
    return result;
}

DecodedText decodeCodePage932(QByteArrayView bytes) {
    DecodedText result;
    if (!codePage932Available()) {
        result.converterMissing = true;
        return result;
    }
    if (std::optional<QString> text = cp932raw::decode(bytes))
        result.text = std::move(*text);
    else
        result.invalid = true;
    return result;
}

QString characterForMessage(const QString &character) {
    const char32_t codePoint = character.size() == 2
                                   ? QChar::surrogateToUcs4(character.at(0), character.at(1))
                                   : character.at(0).unicode();
    const QChar::Category category = QChar::category(codePoint);
    const bool seen = QChar::isPrint(codePoint) && category != QChar::Separator_Space;
    if (seen)
        return QStringLiteral("「%1」").arg(character);
    return QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
}
