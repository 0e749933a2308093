/*
 * Swaps two whole matches, the running one and the saved one, as a single undo step. Both
 * directions go through change, which carries log entries copied in the meantime over to the match
 * put in place.
 */
#include "console/undo/restore_step.h"

#include "console/undo/sheet_changes.h"

RestoreStep::RestoreStep(MatchSnapshot running, MatchSnapshot saved, MatchSheet &sheet,
                         MatchLog &log, MatchClock &clock)
    : UndoStep(QStringLiteral("前回の試合を復元"))
    , m_running(std::move(running))
    , m_saved(std::move(saved))
    , m_sheet(sheet)
    , m_log(log)
    , m_clock(clock) {}

void RestoreStep::noteChanges(SheetChanges &changes) const {
    changes.noteWhole();
}

void RestoreStep::takeBack() {
    change(m_saved, m_running);
}

void RestoreStep::makeAgain() {
    change(m_running, m_saved);
}

void RestoreStep::change(const MatchSnapshot &from, const MatchSnapshot &to) {
    MatchSnapshot next = to;
    const LogEntries &shown = m_log.entries();
    // The log shown began as the one in from, so what lies past its length was copied since: with
    // 40 entries there and 43 shown, the last 3 follow the log of the target.
    if (shown.size() > from.log.size())
        next.log.append(shown.mid(from.log.size()));
    applySnapshot(next, m_sheet, m_log, m_clock);
}

std::unique_ptr<RestoreStep> restoreMatch(MatchSnapshot saved, MatchSheet &sheet, MatchLog &log,
                                          MatchClock &clock) {
    // Taken before the saved match is applied, which replaces what it reads.
    MatchSnapshot running = takeSnapshot(sheet, log, clock);
    applySnapshot(saved, sheet, log, clock);
    return std::make_unique<RestoreStep>(std::move(running), std::move(saved), sheet, log, clock);
}
