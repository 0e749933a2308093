#include "common/text/codepage932.h"
#include "common/text/codepage932_raw.h"

#include <QHash>
#include <QSet>

#include <optional>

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

// The length of the character at `at`, a surrogate pair counting as one.
qsizetype characterLength(QStringView text, qsizetype at) {
    return text.at(at).isHighSurrogate() && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()
               ? 2
               : 1;
}

char32_t codePointAt(QStringView text, qsizetype at) {
    return characterLength(text, at) == 2 ? QChar::surrogateToUcs4(text.at(at), text.at(at + 1))
                                          : text.at(at).unicode();
}

// Where the character at `from` and the combining marks after it end.
qsizetype clusterEnd(QStringView text, qsizetype from) {
    qsizetype end = from + characterLength(text, from);
    while (end < text.size() && QChar::isMark(codePointAt(text, end)))
        end += characterLength(text, end);
    return end;
}

// Encodes piece by piece, remembering which single characters cannot be written, so that a
// long text with many such characters is still gone through once.
class PieceEncoder {
public:
    std::optional<QByteArray> encode(QStringView piece) { return cp932raw::encode(piece); }

    bool canWrite(QStringView character) {
        const char32_t codePoint = codePointAt(character, 0);
        auto known = m_writable.constFind(codePoint);
        if (known == m_writable.cend())
            known = m_writable.insert(codePoint, encode(character).has_value());
        return *known;
    }

private:
    QHash<char32_t, bool> m_writable;
};

// The slow way, once the text as a whole could not be written: each character with its
// combining marks as it stands, and where that fails, composed (NFC), as text pasted from a PDF
// may hold "か" and U+3099 for "が". Only such a piece is composed, never the whole text: NFC
// would also change characters that code page 932 holds (U+212B, U+FA10) into ones it does not.
EncodedText encodeByPieces(QStringView text) {
    EncodedText result;
    PieceEncoder encoder;
    QSet<QStringView> named;
    for (qsizetype from = 0; from < text.size();) {
        const qsizetype end = clusterEnd(text, from);
        const QStringView piece = text.sliced(from, end - from);
        std::optional<QByteArray> bytes = encoder.encode(piece);
        if (!bytes && piece.size() > characterLength(piece, 0))
            bytes = encoder.encode(piece.toString().normalized(QString::NormalizationForm_C));
        if (bytes) {
            result.bytes += *bytes;
        } else {
            for (qsizetype i = 0; i < piece.size(); i += characterLength(piece, i)) {
                const QStringView character = piece.sliced(i, characterLength(piece, i));
                if (!encoder.canWrite(character) && !named.contains(character)) {
                    named.insert(character);
                    result.unwritable.append(character.toString());
                }
            }
        }
        from = end;
    }
    if (!result.unwritable.isEmpty())
        result.bytes.clear();
    return result;
}

} // namespace

bool codePage932Available() {
    // Whether the converter is there does not change while the program runs.
    static const bool available = cp932raw::available();
    return available;
}

EncodedText encodeCodePage932(const QString &text) {
    EncodedText result;
    if (!codePage932Available()) {
        result.converterMissing = true;
        return result;
    }
    const QString windowsText = withWindowsCodePoints(text);
    std::optional<QByteArray> bytes = cp932raw::encode(windowsText);
    if (!bytes)
        return encodeByPieces(windowsText);
    result.bytes = std::move(*bytes);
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
    const char32_t codePoint = codePointAt(character, 0);
    const QChar::Category category = QChar::category(codePoint);
    const bool seen = QChar::isPrint(codePoint) && category != QChar::Separator_Space;
    // A combining mark alone would sit on the bracket; the dotted circle gives it a place.
    if (seen && QChar::isMark(codePoint))
        return QStringLiteral("「\u25CC%1」").arg(character);
    if (seen)
        return QStringLiteral("「%1」").arg(character);
    return QStringLiteral("U+%1").arg(uint(codePoint), 4, 16, QLatin1Char('0')).toUpper();
}
