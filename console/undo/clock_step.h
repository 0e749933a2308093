#pragma once

#include "console/undo/undo_step.h"

#include <functional>
#include <memory>

class MatchClock;

// A change of the clock as a step on the undo stack: setting it, or nudging it by a second or a
// minute. Undo counts the clock from the kick-off the change replaced, and redo from the one it
// made, each on to now and shown at once. Nudges in a row merge into one step, which is gone
// when they add up to nothing.
class ClockStep : public UndoStep {
public:
    enum class Change { Set, Nudge };

    ClockStep(MatchClock &clock, Change change, qint64 startBefore, qint64 startAfter);

    int id() const override;
    bool mergeWith(const QUndoCommand *other) override;

protected:
    void takeBack() override;
    void makeAgain() override;

private:
    MatchClock &m_clock;
    Change m_change;
    qint64 m_startBefore;
    qint64 m_startAfter;
};

// Runs `change`, which moves the clock's kick-off, and gives back its step; nothing when the
// clock counts from where it did.
std::unique_ptr<ClockStep> captureClockChange(MatchClock &clock, ClockStep::Change change,
                                              const std::function<void()> &operation);
