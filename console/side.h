#pragma once

#include <QString>

// The two halves of the console: Home on the left, Away on the right. A plain value with no
// widgets in it, so that the rules that differ by side (a goal cell's rounding) need none.
enum class Side { Home, Away };

inline Side otherSide(Side side) {
    return side == Side::Home ? Side::Away : Side::Home;
}

// How the console names a side to the operator: "ホーム" or "アウェイ".
QString sideWord(Side side);
