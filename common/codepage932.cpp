#include "codepage932.h"

#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

namespace {

const char EncodingName[] = "windows-31j";

QStringEncoder makeEncoder() {
    return QStringEncoder(EncodingName, QStringConverter::Flag::Stateless);
}

QStringDecoder makeDecoder() {
    return QStringDecoder(EncodingName, QStringConverter::Flag::Stateless);
}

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

// Encodes piece by piece with one converter, remembering which single characters it cannot
// write, so that a long text with many such characters is still gone through once.
class PieceEncoder {
public:
    PieceEncoder() { m_encoder.emplace(EncodingName, QStringConverter::Flag::Stateless); }

    std::optional<QByteArray> encode(QStringView piece) {
        QByteArray bytes = m_encoder->encode(piece);
        if (!m_encoder->hasError())
            return bytes;
        // resetState() leaves the error standing, so a new converter starts clean. It is made
        // in place: a moved converter no longer hears of its errors.
        m_encoder.emplace(EncodingName, QStringConverter::Flag::Stateless);
        return std::nullopt;
    }

    bool canWrite(QStringView character) {
        const char32_t codePoint = codePointAt(character, 0);
        auto known = m_writable.constFind(codePoint);
        if (known == m_writable.cend())
            known = m_writable.insert(codePoint, encode(character).has_value());
        return *known;
    }

private:
    std::optional<QStringEncoder> m_encoder;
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
    // Whether Qt was built with the converter does not change while the program runs.
    static const bool available = makeEncoder().isValid() && makeDecoder().isValid();
    return available;
}

EncodedText encodeCodePage932(const QString &text) {
    EncodedText result;
    if (!codePage932Available()) {
        result.converterMissing = true;
        return result;
    }
    const QString windowsText = withWindowsCodePoints(text);
    QStringEncoder encoder = makeEncoder();
    QByteArray bytes = encoder.encode(windowsText);
    if (encoder.hasError())
        return encodeByPieces(windowsText);
    result.bytes = std::move(bytes);
    return result;
}

DecodedText decodeCodePage932(QByteArrayView bytes) {
    DecodedText result;
    if (!codePage932Available()) {
        result.converterMissing = true;
        return result;
    }
    // A stateless decoder may drop a lead byte left over at the end without a word. A line feed
    // after the bytes can never be a trail byte, so it turns such a lead byte into an error
    // there, and is taken off again afterwards.
    QByteArray terminated = bytes.toByteArray();
    terminated.append('\n');
    QStringDecoder decoder = makeDecoder();
    QString text = decoder.decode(terminated);
    if (decoder.hasError() || !text.endsWith(u'\n')) {
        result.invalid = true;
        return result;
    }
    text.chop(1);
    result.text = std::move(text);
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
