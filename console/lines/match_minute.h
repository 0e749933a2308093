#pragma once

#include <QString>

// The minute of an event as Japanese match reports write it, from the period box's text and
// the clock text as shown: "前半24分", "前半45+2分" (added time after the regulation minutes),
// "延長前半15+1分", "PK戦" for the shoot-out, "<period> 12分" for a period the operator typed.
// A minute is the seconds shown, rounded up to whole minutes, and at least 1; a clock text that
// is no clock leaves the minute out.
QString matchMinute(const QString &period, const QString &clock);

// Whether the period box's text is that of the shoot-out, "PK".
bool isShootOut(const QString &period);
