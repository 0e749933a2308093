#include "console/undo/restore_step.h"

RestoreStep::RestoreStep(MatchRecord running, MatchRecord saved, MatchSheet &sheet, MatchLog &log,
                         MatchClock &clock)
    : QUndoCommand(QStringLiteral("前回の試合を復元"))
    , m_running(std::move(running))
    , m_saved(std::move(saved))
    , m_sheet(sheet)
    , m_log(log)
    , m_clock(clock) {}

void RestoreStep::undo() {
    change(m_saved, m_running);
}

void RestoreStep::redo() {
    change(m_running, m_saved);
}

void RestoreStep::change(const MatchRecord &from, const MatchRecord &to) {
    MatchRecord next = to;
    const LogEntries &shown = m_log.entries();
    if (shown.size() > from.log.size())
        next.log.append(shown.mid(from.log.size()));
    applyRecord(next, m_sheet, m_log, m_clock);
}
