/*
 * Reads a goal cell's text as a number and rounds it by side, without floating point.
 * parseDecimal() keeps the sign, a capped whole part and where the fraction lies against one half,
 * which is all that either rounding needs. readGoalCount() picks the rounding and then checks the
 * range, and goalCountText() writes a count for the cell.
 */
#include "console/operations/goal_count.h"

#include "common/text/typed_text.h"

namespace {

// How far the digits after the point lie from a whole number.
enum class Fraction { None, BelowHalf, Half, AboveHalf };

struct Decimal {
    bool negative = false;
    qint64 whole = 0; // capped at FarOutOfRange
    Fraction fraction = Fraction::None;
};

// Any whole part at least this large rounds far outside the goal range, whatever follows.
constexpr qint64 FarOutOfRange = 1'000'000;

bool isAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}

Fraction classify(int firstDigit, bool laterNonZero) {
    if (firstDigit == 0)
        return laterNonZero ? Fraction::BelowHalf : Fraction::None;
    if (firstDigit < 5)
        return Fraction::BelowHalf;
    if (firstDigit > 5)
        return Fraction::AboveHalf;
    return laterNonZero ? Fraction::AboveHalf : Fraction::Half;
}

std::optional<Decimal> parseDecimal(QStringView text) {
    Decimal decimal;
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (narrowed(text[i]) == u'+' || narrowed(text[i]) == u'-')) {
        decimal.negative = narrowed(text[i]) == u'-';
        ++i;
    }
    bool anyDigit = false;
    for (; i < n && isAsciiDigit(narrowed(text[i])); ++i) {
        anyDigit = true;
        // The cap is applied at each digit, so the sum before it never exceeds 10,000,009 and no
        // length of digits overflows.
        decimal.whole = qMin(FarOutOfRange, decimal.whole * 10 + (narrowed(text[i]) - u'0'));
    }
    if (i < n && narrowed(text[i]) == u'.') {
        ++i;
        const qsizetype first = i;
        int firstDigit = 0;
        bool laterNonZero = false;
        for (; i < n && isAsciiDigit(narrowed(text[i])); ++i) {
            anyDigit = true;
            const int digit = narrowed(text[i]) - u'0';
            if (i == first)
                firstDigit = digit;
            else if (digit != 0)
                laterNonZero = true;
        }
        decimal.fraction = classify(firstDigit, laterNonZero);
    }
    if (!anyDigit || i != n)
        return std::nullopt;
    return decimal;
}

// The whole part is a magnitude, so going down from a negative value with a fraction adds one to
// it: -2.3 gives -(2 + 1) = -3.
qint64 roundedDown(const Decimal &d) {
    if (!d.negative)
        return d.whole;
    return -(d.whole + (d.fraction == Fraction::None ? 0 : 1));
}

// Rounds the magnitude and puts the sign back after: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
qint64 roundedHalfToEven(const Decimal &d) {
    const bool up =
        d.fraction == Fraction::AboveHalf || (d.fraction == Fraction::Half && d.whole % 2 == 1);
    const qint64 magnitude = d.whole + (up ? 1 : 0);
    return d.negative ? -magnitude : magnitude;
}

} // namespace

std::optional<qint64> readGoalCount(const QString &cell, Side side) {
    const std::optional<Decimal> decimal = parseDecimal(trimmedBlanks(cell));
    if (!decimal)
        return std::nullopt;
    const qint64 count = side == Side::Home ? roundedDown(*decimal) : roundedHalfToEven(*decimal);
    // The range applies to the rounded count: -32768.5 is refused for Home, where it becomes
    // -32769, but reads as -32768 for Away.
    if (count < LowestGoalCount || count > HighestRaisableGoalCount)
        return std::nullopt;
    return count;
}

QString goalCountText(qint64 count) {
    const QString digits = QString::number(count);
    return count < 0 ? digits : QLatin1Char(' ') + digits;
}
