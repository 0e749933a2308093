/*
 * Adds player events to the story and reads results back out of it. A substitution takes two
 * calls: tellStory appends a SubOut entry, and tellSubstitutionIn later rewrites that same entry,
 * so the pair stays one entry. The shoot-out tally is counted from the entries on each call and
 * stored nowhere.
 */
#include "console/story/match_story.h"

#include <QLineEdit>

bool StoryEntry::operator==(const StoryEntry &other) const {
    return kind == other.kind && side == other.side && row == other.row && name == other.name &&
           period == other.period && clock == other.clock && onRow == other.onRow &&
           onName == other.onName;
}

StoryEntry storyEntry(StoryKind kind, Side side, int row, const QString &name,
                      const QString &period, const QString &clock) {
    StoryEntry entry;
    entry.kind = kind;
    entry.side = side;
    entry.row = row;
    entry.name = name;
    entry.period = period;
    entry.clock = clock;
    return entry;
}

void tellStory(MatchSheet &sheet, StoryKind kind, Side side, int row) {
    if (sheet.story)
        sheet.story->append(storyEntry(kind, side, row, sheet.cells(side).names[row]->text(),
                                       sheet.periodText(), sheet.clock->text()));
}

const StoryEntry *waitingSubOut(const MatchSheet &sheet, Side side) {
    if (!sheet.story || sheet.story->isEmpty())
        return nullptr;
    // The pointer given back points into the list, so it holds only until the story next changes.
    const StoryEntry &last = sheet.story->constLast();
    return last.kind == StoryKind::SubOut && last.side == side ? &last : nullptr;
}

void tellSubstitutionIn(MatchSheet &sheet, Side side, int row) {
    if (!waitingSubOut(sheet, side))
        return;
    // Name, period and clock are left alone and stay those of the OUT.
    StoryEntry &last = sheet.story->last();
    last.kind = StoryKind::Substitution;
    last.onRow = row;
    last.onName = sheet.cells(side).names[row]->text();
}

std::optional<ShootOutTally> shootOutTally(const MatchStory &story) {
    std::optional<ShootOutTally> tally;
    for (const StoryEntry &entry : story) {
        if (entry.kind != StoryKind::ShootOutScored && entry.kind != StoryKind::ShootOutMissed)
            continue;
        // A miss starts the tally too: a single missed kick gives 0-0, not nothing.
        if (!tally)
            tally.emplace();
        if (entry.kind == StoryKind::ShootOutScored)
            ++(entry.side == Side::Home ? tally->home : tally->away);
    }
    return tally;
}
