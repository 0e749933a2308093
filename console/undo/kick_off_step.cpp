/*
 * Keeps a press of Kick Off as the phase starts read just before and just after it; undo and redo
 * hand one or the other to countFrom. An unchanged start gives no step, so the caller must expect
 * null.
 */
#include "console/undo/kick_off_step.h"

#include "console/match_clock.h"

KickOffStep::KickOffStep(MatchClock &clock, qint64 startBefore, qint64 startAfter)
    : UndoStep(QStringLiteral("Kick Off"))
    , m_clock(clock)
    , m_startBefore(startBefore)
    , m_startAfter(startAfter) {}

void KickOffStep::takeBack() {
    m_clock.countFrom(m_startBefore);
}

void KickOffStep::makeAgain() {
    m_clock.countFrom(m_startAfter);
}

std::unique_ptr<KickOffStep> captureKickOff(MatchClock &clock) {
    const qint64 before = clock.phaseStart();
    clock.kickOff();
    if (clock.phaseStart() == before)
        return nullptr;
    return std::make_unique<KickOffStep>(clock, before, clock.phaseStart());
}
