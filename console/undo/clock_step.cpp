/*
 * Turns moves of the clock's kick-off into undo steps holding just two values, the phase start
 * before and after. The capture functions run the operation, compare the phase start around it and
 * build a step when it moved. Undo and redo both go through countFrom, which picks how the clock
 * is told.
 */
#include "console/undo/clock_step.h"

#include "console/match_clock.h"
#include "console/undo/sheet_changes.h"

namespace {

// The id of a nudge, the one step that merges with the one before it.
constexpr int NudgeId = 0x4e756467;

QString stepName(const MatchClock &clock, ClockStep::Change change) {
    if (change == ClockStep::Change::KickOff)
        return QStringLiteral("Kick Off");
    return QStringLiteral("時計 ") + clock.text();
}

} // namespace

ClockStep::ClockStep(MatchClock &clock, Change change, qint64 startBefore, qint64 startAfter)
    : UndoStep(stepName(clock, change))
    , m_clock(clock)
    , m_change(change)
    , m_startBefore(startBefore)
    , m_startAfter(startAfter) {}

void ClockStep::noteChanges(SheetChanges &changes) const {
    changes.noteKickOff();
}

int ClockStep::id() const {
    return m_change == Change::Nudge ? NudgeId : -1;
}

// QUndoStack offers a step here when both ids are equal and not -1, so the other is a nudge too
// and the cast holds. Our own before stays: nudges 5000 to 6000 and back to 5000 leave both ends
// equal, and the obsolete step is dropped.
bool ClockStep::mergeWith(const QUndoCommand *other) {
    const auto *next = static_cast<const ClockStep *>(other);
    m_startAfter = next->m_startAfter;
    setText(next->text());
    setObsolete(m_startAfter == m_startBefore);
    return true;
}

void ClockStep::takeBack() {
    countFrom(m_startBefore);
}

void ClockStep::makeAgain() {
    countFrom(m_startAfter);
}

void ClockStep::countFrom(qint64 start) {
    if (m_change == Change::KickOff)
        m_clock.countFrom(start);
    else
        m_clock.showFrom(start);
}

std::unique_ptr<ClockStep> captureClockChange(MatchClock &clock, ClockStep::Change change,
                                              const std::function<void()> &operation) {
    const qint64 before = clock.phaseStart();
    operation();
    if (clock.phaseStart() == before)
        return nullptr;
    return std::make_unique<ClockStep>(clock, change, before, clock.phaseStart());
}

std::unique_ptr<ClockStep> captureKickOff(MatchClock &clock) {
    return captureClockChange(clock, ClockStep::Change::KickOff, [&] { clock.kickOff(); });
}
