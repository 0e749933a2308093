#pragma once

#include <QDateTime>

#include <functional>

// The current UTC time. The console reads the wall clock only through one of these, so that
// tests can pass their own.
using WallClock = std::function<QDateTime()>;

// `given`, or the system's clock when none was given.
inline WallClock wallClockOr(WallClock given) {
    return given ? std::move(given) : WallClock(&QDateTime::currentDateTimeUtc);
}
