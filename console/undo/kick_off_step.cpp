#include "console/undo/kick_off_step.h"

#include "console/match_clock.h"

KickOffStep::KickOffStep(MatchClock &clock, qint64 startBefore, qint64 startAfter)
    : QUndoCommand(QStringLiteral("Kick Off"))
    , m_clock(clock)
    , m_startBefore(startBefore)
    , m_startAfter(startAfter) {}

void KickOffStep::undo() {
    m_clock.countFrom(m_startBefore);
}

void KickOffStep::redo() {
    if (!m_pushed) {
        m_pushed = true;
        return;
    }
    m_clock.countFrom(m_startAfter);
}

std::unique_ptr<KickOffStep> recordKickOff(MatchClock &clock) {
    const qint64 before = clock.phaseStart();
    clock.kickOff();
    if (clock.phaseStart() == before)
        return nullptr;
    return std::make_unique<KickOffStep>(clock, before, clock.phaseStart());
}
