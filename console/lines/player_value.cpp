#include "console/lines/player_value.h"

#include "common/text/typed_text.h"

#include <optional>
#include <utility>

namespace {

// `word` in half-width characters.
QString halfWidth(QStringView word) {
    QString half;
    half.reserve(word.size());
    for (QChar c : word)
        half += QChar(narrowed(c));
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

const QStringList &playerPositions() {
    static const QStringList positions{QStringLiteral("GK"), QStringLiteral("DF"),
                                       QStringLiteral("MF"), QStringLiteral("FW")};
    return positions;
}

PlayerValue readPlayerValue(const QString &value) {
    PlayerValue read;
    QStringView rest(value);
    auto word = leadingWord(rest);
    if (word && playerPositions().contains(word->first)) {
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
