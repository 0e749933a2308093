#pragma once

#include "console/recovery/match_snapshot.h"

#include <QUndoCommand>

class MatchClock;

// "前回の試合を復元" as one step: redo puts the saved match into the window, undo puts back the
// match that was running, clock included. The log is a record of what was copied, so entries
// copied since the step was made or undone stay, after the log put in place.
class RestoreStep : public QUndoCommand {
public:
    RestoreStep(MatchRecord running, MatchRecord saved, MatchSheet &sheet, MatchLog &log,
                MatchClock &clock);

    void undo() override;
    void redo() override;

private:
    // Puts `to` into the window in place of `from`, which it shows now.
    void change(const MatchRecord &from, const MatchRecord &to);

    MatchRecord m_running;
    MatchRecord m_saved;
    MatchSheet &m_sheet;
    MatchLog &m_log;
    MatchClock &m_clock;
};
