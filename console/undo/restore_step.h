#pragma once

#include "console/recovery/match_snapshot.h"
#include "console/undo/undo_step.h"

#include <memory>

class MatchClock;

// "前回の試合を復元" as one step: it put the saved match into the window; undo puts back the
// match that was running, clock included, and redo the saved one again. The log is a record of
// what was copied, so entries copied since the step was made or undone stay, after the log put
// in place.
class RestoreStep : public UndoStep {
public:
    RestoreStep(MatchSnapshot running, MatchSnapshot saved, MatchSheet &sheet, MatchLog &log,
                MatchClock &clock);

    // The whole match.
    void noteChanges(SheetChanges &changes) const override;

protected:
    void takeBack() override;
    void makeAgain() override;

private:
    // Puts `to` into the window in place of `from`, which it shows now.
    void change(const MatchSnapshot &from, const MatchSnapshot &to);

    MatchSnapshot m_running;
    MatchSnapshot m_saved;
    MatchSheet &m_sheet;
    MatchLog &m_log;
    MatchClock &m_clock;
};

// Puts the `saved` match into the window and gives back the step that takes it back.
std::unique_ptr<RestoreStep> restoreMatch(MatchSnapshot saved, MatchSheet &sheet, MatchLog &log,
                                          MatchClock &clock);
