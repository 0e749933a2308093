#pragma once

#include "console/wall_clock.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

struct MatchSheet;

// The match clock: minutes and seconds since the last kick-off, shown in the clock box and the
// progress bar. It ticks once a second for the whole life of the window.
//
// The tick is kept in step with the monotonic clock rather than counted from timer events: the
// timer is re-armed for the next whole second after the last kick-off, and seconds that passed
// while the event loop was held up are made up at the next event. So the clock neither drifts
// nor falls behind when ticks are late or dropped.
class MatchClock : public QObject {
    Q_OBJECT

public:
    // Milliseconds on a monotonic clock; tests pass their own.
    using TimeSource = std::function<qint64()>;

    static constexpr int BarMaximum = 3300;

    explicit MatchClock(MatchSheet &sheet, QObject *parent = nullptr, TimeSource now = TimeSource(),
                        WallClock wallNow = WallClock());

    // Sets the counters to 0 and starts the tick. The clock box is not written here.
    void start();
    // One second on: the counters advance and the clock is shown.
    void tick();
    // Writes the clock text into the clock box and the elapsed seconds into the bar.
    void refresh();
    // Sets the counters back to 0. The display keeps the old time until the next tick, which
    // comes one second after the press.
    void kickOff();

    // The UTC time of the last kick-off, or of the start before any kick-off.
    QDateTime kickOffTime() const;
    // Counts on from a kick-off at the UTC time given, as if the clock had run since then: the
    // time passed is shown at once. A kick-off in the future (the system clock was set back)
    // counts as now.
    void resumeFrom(const QDateTime &kickOff);
    // The monotonic time of the last kick-off (or of start()).
    qint64 phaseStart() const { return m_phaseStartMs; }
    // Counts from another kick-off time: the counters become the whole seconds since then, as
    // if the kick-off had been at that moment, and the next tick shows the second after them.
    void countFrom(qint64 phaseStartMs);
    // The same, and the time is shown at once.
    void showFrom(qint64 phaseStartMs);
    // Sets the clock to `seconds`, shown at once: it counts on from there, the next second one
    // second from now.
    void setTime(qint64 seconds);
    // Moves the kick-off so that the clock shows `seconds` more, or fewer when negative, but
    // never less than 0:00; shown at once. The seconds go on ticking at the same instants.
    void shiftTime(qint64 seconds);

    qint64 minutes() const { return m_minutes; }
    int seconds() const { return m_seconds; }
    QString text() const;

    // Runs at each timer event: counts every second due since the last kick-off, then arms the
    // timer for the next one.
    void keepTime();

    const QTimer &timer() const { return m_timer; }

private:
    void advance();
    void armTimer();

    MatchSheet &m_sheet;
    TimeSource m_now;
    WallClock m_wallNow;
    // The wall clock at one moment of the monotonic clock, so that a kick-off's monotonic time
    // converts to UTC without the jitter of reading both clocks again.
    QDateTime m_wallAtStart;
    qint64 m_monotonicAtStart = 0;
    QTimer m_timer;
    qint64 m_minutes = 0;
    qint16 m_seconds = 0;
    qint64 m_phaseStartMs = 0; // monotonic time of the last kick-off
    qint64 m_ticksSincePhase = 0;
};
