#pragma once

#include "console/undo/undo_step.h"

#include <functional>
#include <memory>

class MatchClock;

// A change of the clock as a step on the undo stack: Kick Off, setting the clock, or nudging it
// by a second or a minute. Undo counts the clock from the kick-off the change replaced, and redo
// from the one it made. After a Kick Off the next tick shows the time, as after the press; after
// the other changes it is shown at once. Nudges in a row merge into one step, which is gone when
// they add up to nothing.
class ClockStep : public UndoStep {
public:
    enum class Change { KickOff, Set, Nudge };

    ClockStep(MatchClock &clock, Change change, qint64 startBefore, qint64 startAfter);

    int id() const override;
    void noteChanges(SheetChanges &changes) const override;
    bool mergeWith(const QUndoCommand *other) override;

protected:
    void takeBack() override;
    void makeAgain() override;

private:
    // Counts the clock from the kick-off at `start`, shown as the change shows it.
    void countFrom(qint64 start);

    MatchClock &m_clock;
    Change m_change;
    qint64 m_startBefore;
    qint64 m_startAfter;
};

// Runs `change`, which moves the clock's kick-off, and gives back its step; nothing when the
// clock counts from where it did.
std::unique_ptr<ClockStep> captureClockChange(MatchClock &clock, ClockStep::Change change,
                                              const std::function<void()> &operation);

// KickOff: restarts the clock and gives back the step that takes the press back; nothing when
// the press changed nothing (two presses within the same millisecond).
std::unique_ptr<ClockStep> captureKickOff(MatchClock &clock);
