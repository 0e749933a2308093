/*
 * Reads a typed clock text into seconds or a fault. Both public functions use the same parser, so
 * a text gets a message exactly when it yields no seconds: one drops the fault, the other words
 * it.
 */
#include "console/clock_entry.h"

#include "common/text/quoted_text.h"
#include "common/text/typed_text.h"

#include <algorithm>
#include <variant>

namespace {

bool isColon(QChar c) {
    return narrowed(c) == u':';
}

// The number a run of digits stands for. A run too long for any clock reads as more than
// HighestClockMinutes.
std::optional<qint64> number(QStringView digits) {
    // One above the limit, so that "99999" reads as 10000 and still fails the range check; a
    // ceiling of 9999 would let it pass.
    return typedNumber(digits, HighestClockMinutes + 1);
}

enum class Fault { Unreadable, Seconds, TooLarge };

// The seconds a clock text stands for, or what is wrong with it.
std::variant<qint64, Fault> parse(QStringView text) {
    text = trimmedBlanks(text);
    // Without a colon this is the text's length, and the whole text is read as minutes.
    const qsizetype colon = std::find_if(text.begin(), text.end(), isColon) - text.begin();
    const std::optional<qint64> minutes = number(text.left(colon));
    if (!minutes)
        return Fault::Unreadable;
    qint64 seconds = 0;
    if (colon < text.size()) {
        const QStringView secondsText = text.mid(colon + 1);
        const std::optional<qint64> read = number(secondsText);
        // The length is checked apart from the value, since "44:5" and "44:005" both hold readable
        // numbers.
        if (!read || secondsText.size() != 2)
            return Fault::Unreadable;
        if (*read >= 60)
            return Fault::Seconds;
        seconds = *read;
    }
    // Checked after the seconds, so "99999:75" is reported for its seconds.
    if (*minutes > HighestClockMinutes)
        return Fault::TooLarge;
    // "103:09" gives 103 * 60 + 9 = 6189.
    return *minutes * 60 + seconds;
}

QString wanted() {
    return QStringLiteral("「44:50」のように分:秒で、または「44」のように分で入力してください。");
}

} // namespace

std::optional<qint64> clockTextSeconds(QStringView text) {
    const auto parsed = parse(text);
    if (const qint64 *seconds = std::get_if<qint64>(&parsed))
        return *seconds;
    return std::nullopt;
}

Problem clockEntryProblem(const QString &text) {
    const auto parsed = parse(text);
    if (std::holds_alternative<qint64>(parsed))
        return std::nullopt;
    switch (std::get<Fault>(parsed)) {
    case Fault::Seconds:
        return QStringLiteral("「%1」の秒は 00 から 59 までで入力してください。")
            .arg(quotedText(text));
    case Fault::TooLarge:
        return QStringLiteral("「%1」は大きすぎます。分は %2 までで入力してください。")
            .arg(quotedText(text), QString::number(HighestClockMinutes));
    case Fault::Unreadable:
        break;
    }
    // A blank text has nothing to quote, so it gets only the request.
    if (trimmedBlanks(text).isEmpty())
        return QStringLiteral("時計の時間を") + wanted();
    return QStringLiteral("「%1」は時計の時間として読めません。").arg(quotedText(text)) + wanted();
}
