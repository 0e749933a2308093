/*
 * Turns the period box's text and the clock text into the minute, the end title and the shoot-out
 * test that match lines use. Period texts are matched exactly against one table, which gives the
 * Japanese name and the regulation length. A text outside the table passes through as typed,
 * except the shoot-out, which is told apart before the clock is read. The clock is taken to count
 * from the start of its own period.
 */
#include "console/lines/match_minute.h"

#include "console/clock_entry.h"

namespace {

// A period of the period box's list, as reports name it, with its regulation length.
struct NamedPeriod {
    QStringView period;
    QStringView name;
    qint64 minutes;
};

constexpr NamedPeriod NamedPeriods[] = {
    {u"1st", u"前半", 45},
    {u"2nd", u"後半", 45},
    {u"Ex1st", u"延長前半", 15},
    {u"Ex2nd", u"延長後半", 15},
};

// The minute the seconds fall in, counting the first from 0:00.
qint64 minuteOf(qint64 seconds) {
    // Rounds up: 1440 seconds (24:00) give 24 and 1441 give 25. 0 seconds would give 0, so the
    // result is raised to 1.
    return qMax<qint64>(1, (seconds + 59) / 60);
}

const NamedPeriod *namedPeriod(const QString &period) {
    for (const NamedPeriod &named : NamedPeriods) {
        if (period == named.period)
            return &named;
    }
    return nullptr;
}

} // namespace

QString matchMinute(const QString &period, const QString &clock) {
    if (isShootOut(period))
        return QStringLiteral("PK戦");
    const std::optional<qint64> seconds = clockTextSeconds(clock);
    if (const NamedPeriod *named = namedPeriod(period)) {
        QString minute = named->name.toString();
        if (!seconds)
            return minute;
        const qint64 played = minuteOf(*seconds);
        // At 46:30 of "1st", 2790 seconds make `played` 47: the minute stops at 45 and the 2
        // beyond it follow, "前半45+2分".
        minute += QString::number(qMin(played, named->minutes));
        if (played > named->minutes)
            minute += u'+' + QString::number(played - named->minutes);
        return minute + u'分';
    }
    if (!seconds)
        return period;
    return period + u' ' + QString::number(minuteOf(*seconds)) + u'分';
}

std::optional<QString> periodEndTitle(const QString &period) {
    if (const NamedPeriod *named = namedPeriod(period))
        return named->name.toString() + QStringLiteral("終了");
    return std::nullopt;
}

QString lastRegularMinute(const QString &period, const QString &clock) {
    if (const NamedPeriod *named = namedPeriod(period))
        return named->name.toString() + QString::number(named->minutes) + u'分';
    return matchMinute(period, clock);
}

bool isShootOut(const QString &period) {
    return period == u"PK";
}
