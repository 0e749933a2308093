#pragma once

#include "console/undo/undo_step.h"

#include <memory>

class MatchClock;

// Kick Off as a step on the undo stack. Undo counts the clock from the kick-off before it, as if
// the button had not been pressed; redo counts it from this press again. Either way the next
// tick shows the time.
class KickOffStep : public UndoStep {
public:
    KickOffStep(MatchClock &clock, qint64 startBefore, qint64 startAfter);

protected:
    void takeBack() override;
    void makeAgain() override;

private:
    MatchClock &m_clock;
    qint64 m_startBefore;
    qint64 m_startAfter;
};

// KickOff: restarts the clock and gives back the step that takes the press back; nothing when
// the press changed nothing (two presses within the same millisecond).
std::unique_ptr<KickOffStep> captureKickOff(MatchClock &clock);
