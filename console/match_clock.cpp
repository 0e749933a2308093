/*
 * Runs the match clock from a monotonic kick-off time and the number of whole seconds already
 * counted since then. Minutes and seconds follow that count, and every way of setting the clock
 * moves the kick-off time and re-arms the timer. Each timeout runs keepTime(), which catches up,
 * shows the time and arms the next second. start() must come first, since it also pairs the
 * monotonic clock with the wall clock.
 */
#include "console/match_clock.h"

#include "console/match_sheet.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QProgressBar>

namespace {

constexpr qint64 TickMs = 1000;

// Counts from its first call, so only differences between readings mean anything.
qint64 monotonicMs() {
    static QElapsedTimer started = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return started.elapsed();
}

} // namespace

MatchClock::MatchClock(MatchSheet &sheet, QObject *parent, TimeSource now, WallClock wallNow)
    : QObject(parent)
    , m_sheet(sheet)
    , m_now(now ? std::move(now) : TimeSource(monotonicMs))
    , m_wallNow(wallClockOr(std::move(wallNow))) {
    m_timer.setObjectName(QStringLiteral("Timer1"));
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &MatchClock::keepTime);
}

void MatchClock::start() {
    m_minutes = 0;
    m_seconds = 0;
    m_phaseStartMs = m_now();
    m_monotonicAtStart = m_phaseStartMs;
    // The pair of readings is taken here only. kickOff() leaves it alone, so kickOffTime()
    // converts every later kick-off from the same base.
    m_wallAtStart = m_wallNow();
    m_ticksSincePhase = 0;
    armTimer();
}

void MatchClock::tick() {
    advance();
    refresh();
}

void MatchClock::refresh() {
    const QString shown = text();
    if (m_sheet.clock->text() != shown)
        m_sheet.clock->setText(shown);
    const qint64 elapsed = 60 * m_minutes + m_seconds;
    // The bar stops at 3300 seconds, 55:00, while the clock text runs on.
    m_sheet.bar->setValue(int(qMin<qint64>(elapsed, BarMaximum)));
}

void MatchClock::kickOff() {
    m_minutes = 0;
    m_seconds = 0;
    m_phaseStartMs = m_now();
    m_ticksSincePhase = 0;
    armTimer();
}

QDateTime MatchClock::kickOffTime() const {
    // With start() at 2000 ms and the kick-off at 62000 ms, the result is one minute after the
    // stored wall time. A kick-off moved to before start() gives an earlier time in the same way.
    return m_wallAtStart.addMSecs(m_phaseStartMs - m_monotonicAtStart);
}

void MatchClock::resumeFrom(const QDateTime &kickOff) {
    const qint64 passedMs = qMax<qint64>(0, kickOff.msecsTo(m_wallNow()));
    showFrom(m_now() - passedMs);
}

void MatchClock::countFrom(qint64 phaseStartMs) {
    m_phaseStartMs = phaseStartMs;
    // If 125400 ms have passed, 125 seconds are counted, the clock stands at 2:05 and the timer is
    // armed for the remaining 600 ms.
    m_ticksSincePhase = qMax<qint64>(0, (m_now() - phaseStartMs) / TickMs);
    m_minutes = m_ticksSincePhase / 60;
    m_seconds = qint16(m_ticksSincePhase % 60);
    armTimer();
}

void MatchClock::showFrom(qint64 phaseStartMs) {
    countFrom(phaseStartMs);
    refresh();
}

void MatchClock::setTime(qint64 seconds) {
    showFrom(m_now() - seconds * TickMs);
}

void MatchClock::shiftTime(qint64 seconds) {
    const qint64 counted = qMax<qint64>(0, (m_now() - m_phaseStartMs) / TickMs);
    // Taking back more than has been counted is cut to the counted seconds. At 5.4 s a shift of
    // -10 becomes -5: the clock shows 0:00 and the next second still comes in 600 ms.
    showFrom(m_phaseStartMs - qMax(seconds, -counted) * TickMs);
}

QString MatchClock::text() const {
    return QString::number(m_minutes) +
           (m_seconds < 10 ? QStringLiteral(":0") : QStringLiteral(":")) +
           QString::number(m_seconds);
}

void MatchClock::advance() {
    if (m_seconds == 59) {
        m_seconds = 0;
        ++m_minutes;
    } else {
        ++m_seconds;
    }
}

void MatchClock::keepTime() {
    // With 2 seconds counted and 5 due, the loop counts the third and fourth silently and tick()
    // shows the fifth. A timer that fires early finds nothing due and is only armed again.
    const qint64 due = (m_now() - m_phaseStartMs) / TickMs;
    if (due > m_ticksSincePhase) {
        // Seconds the event loop could not deliver are counted without being shown one by one.
        while (m_ticksSincePhase + 1 < due) {
            advance();
            ++m_ticksSincePhase;
        }
        ++m_ticksSincePhase;
        tick();
    }
    armTimer();
}

void MatchClock::armTimer() {
    const qint64 nextDue = m_phaseStartMs + (m_ticksSincePhase + 1) * TickMs;
    // The lower bound keeps an overdue second from giving a negative interval; the upper one
    // limits the wait to a second when the kick-off lies ahead.
    m_timer.start(int(qBound<qint64>(1, nextDue - m_now(), TickMs)));
}
