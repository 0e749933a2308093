// Feeds arbitrary text to the goal-cell reader and writer. The first byte chooses how the rest is
// decoded (UTF-8 or UTF-16), so both what a keyboard types and what a paste brings are covered.
//
// Invariants: a count that is read lies in the raisable range; the two sides' roundings differ
// by at most one and Away never below Home; blanks around the text change nothing; and the text
// written for a count reads back as that count on both sides.

#include "console/operations/goal_count.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

QString decoded(const uint8_t *data, size_t size) {
    if (size == 0)
        return QString();
    const auto *rest = reinterpret_cast<const char *>(data + 1);
    const size_t restSize = size - 1;
    if (data[0] & 1) {
        // Copied out, as the bytes need not be aligned for char16_t.
        std::u16string units(restSize / 2, u'\0');
        std::memcpy(units.data(), rest, units.size() * sizeof(char16_t));
        return QString::fromStdU16String(units);
    }
    return QString::fromUtf8(rest, qsizetype(restSize));
}

void check(bool condition) {
    if (!condition)
        std::abort();
}

void checkWritesBack(qint64 count) {
    const QString text = goalCountText(count);
    check(readGoalCount(text, Side::Home) == count);
    check(readGoalCount(text, Side::Away) == count);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString cell = decoded(data, size);
    const std::optional<qint64> home = readGoalCount(cell, Side::Home);
    const std::optional<qint64> away = readGoalCount(cell, Side::Away);
    for (const std::optional<qint64> &count : {home, away}) {
        if (!count)
            continue;
        check(*count >= LowestGoalCount && *count <= HighestRaisableGoalCount);
        checkWritesBack(*count);
    }
    if (home && away)
        check(*away - *home == 0 || *away - *home == 1);

    const QString padded = QStringLiteral(" \u3000") + cell + QStringLiteral("\u3000 ");
    check(readGoalCount(padded, Side::Home) == home);
    check(readGoalCount(padded, Side::Away) == away);
    return 0;
}
