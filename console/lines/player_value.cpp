#include "console/lines/player_value.h"

#include <QStringList>

#include <optional>
#include <utility>

namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\u3000';
}

// `word` with its full-width ASCII forms (U+FF01 to U+FF5E) as the ASCII characters they stand
// for.
QString halfWidth(QStringView word) {
    QString half = word.toString();
    for (QChar &c : half) {
        if (c >= u'\uFF01' && c <= u'\uFF5E')
            c = QChar(c.unicode() - 0xFEE0);
    }
    return half;
}

// The word at the start of `rest` up to the first blank, in half-width characters, and the rest
// after the blanks that follow it; nothing when no blank follows the word or nothing follows
// the blanks.
std::optional<std::pair<QString, QStringView>> leadingWord(QStringView rest) {
    qsizetype end = 0;
    while (end < rest.size() && !isBlank(rest[end]))
        ++end;
    qsizetype after = end;
    while (after < rest.size() && isBlank(rest[after]))
        ++after;
    if (end == 0 || after == end || after == rest.size())
        return std::nullopt;
    return std::pair{halfWidth(rest.left(end)), rest.mid(after)};
}

bool isPosition(const QString &word) {
    static const QStringList positions{QStringLiteral("GK"), QStringLiteral("DF"),
                                       QStringLiteral("MF"), QStringLiteral("FW")};
    return positions.contains(word);
}

bool isShirtNumber(const QString &word) {
    if (word.isEmpty() || word.size() > 2 || word.front() == u'0')
        return false;
    for (QChar c : word) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

} // namespace

PlayerValue readPlayerValue(const QString &value) {
    PlayerValue read;
    QStringView rest(value);
    auto word = leadingWord(rest);
    if (word && isPosition(word->first)) {
        read.position = word->first;
        rest = word->second;
        word = leadingWord(rest);
    }
    if (word && isShirtNumber(word->first)) {
        read.number = word->first;
        rest = word->second;
    }
    read.name = rest.toString();
    return read;
}
