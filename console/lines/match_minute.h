#pragma once

#include <QString>

#include <optional>

// The minute of an event as Japanese match reports write it, from the period box's text and
// the clock text as shown: "前半24分", "前半45+2分" (added time after the regulation minutes),
// "延長前半15+1分", "PK戦" for the shoot-out, "<period> 12分" for a period the operator typed.
// A minute is the seconds shown, rounded up to whole minutes, and at least 1; a clock text that
// is no clock leaves the minute out.
QString matchMinute(const QString &period, const QString &clock);

// The end of a period of the period box's list as reports title it: "前半終了" (1st),
// "後半終了" (2nd), "延長前半終了" (Ex1st), "延長後半終了" (Ex2nd); nothing for the shoot-out
// or a period the operator typed.
std::optional<QString> periodEndTitle(const QString &period);

// The last regulation minute of a period of the list, "前半45分" or "延長前半15分", where its
// added time follows; for any other period the minute of the clock, as matchMinute gives it.
QString lastRegularMinute(const QString &period, const QString &clock);

// Whether the period box's text is that of the shoot-out, "PK".
bool isShootOut(const QString &period);
