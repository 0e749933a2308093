#pragma once

#include "common/result.h"
#include "console/lines/line_style.h"

// The line styles as the shared settings file keeps them, in top-level keys: `lineStyle`
// (`written`, `report` or `custom`), and each own template that differs from the written one
// under its key (`lineGoalHome`, ...).

// The line styles the file holds, and what in it could not be used, if anything.
struct ReadLineStyles {
    LineStyles styles;
    Problem problem;
};

// Reads the line styles. A style name that is not one of the three falls back to "記述どおり",
// and so does each own template that cannot be used (not a text, bytes that are no UTF-8, or
// what templateProblem refuses); the problem says so, naming the file and the key. A template
// the file does not hold is the written one.
ReadLineStyles readLineStyles();

// Keeps the line styles in the file; true when they are written now. A problem is told by the
// shared settings, which write them as soon as they can.
bool writeLineStyles(const LineStyles &styles);
