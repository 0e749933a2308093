#pragma once

#include "console/side.h"

#include <QString>

#include <optional>

// A goal cell holds a signed 16-bit count. The lowest and the highest count a goal can still be
// added to: one more than the highest must fit as well.
constexpr qint64 LowestGoalCount = -32768;
constexpr qint64 HighestRaisableGoalCount = 32766;

// Reads a goal cell as `side` counts it: the decimal value rounded down toward minus infinity
// for Home, rounded to the nearest whole number with halves to the even one for Away. Empty
// means "no number" here; callers that count an empty cell as 0 say so themselves.
//
// A decimal number is an optional sign, digits, and optionally a point followed by more digits;
// either side of the point may lack digits but not both ("1.", ".5", "+3" and "-0" are numbers,
// "1e3", "1,000", "0x10", "." and "-" are not). Blanks (U+0020, U+3000) may stand around it,
// not inside it. The fullwidth digits, sign and point that a Japanese input method types count
// as their ASCII forms. The value is handled exactly, digit by digit, so any length of digits
// reads in linear time with no rounding error.
//
// Returns nullopt when the text is no decimal number or the rounded count lies outside
// LowestGoalCount..HighestRaisableGoalCount.
std::optional<qint64> readGoalCount(const QString &cell, Side side);

// A count as the goal cell shows it: one leading blank where a sign would stand (" 2"), or the
// minus sign there ("-1").
QString goalCountText(qint64 count);
