#include "console/story/match_story.h"

#include <QLineEdit>

bool StoryEntry::operator==(const StoryEntry &other) const {
    return kind == other.kind && side == other.side && row == other.row && name == other.name &&
           period == other.period && clock == other.clock && onRow == other.onRow &&
           onName == other.onName;
}

void tellStory(MatchSheet &sheet, StoryKind kind, Side side, int row) {
    if (!sheet.story)
        return;
    StoryEntry entry;
    entry.kind = kind;
    entry.side = side;
    entry.row = row;
    entry.name = sheet.cells(side).names[row]->text();
    entry.period = sheet.periodText();
    entry.clock = sheet.clock->text();
    sheet.story->append(entry);
}

void tellSubstitutionIn(MatchSheet &sheet, Side side, int row) {
    if (!sheet.story || sheet.story->isEmpty())
        return;
    StoryEntry &last = sheet.story->last();
    if (last.kind != StoryKind::SubOut || last.side != side)
        return;
    last.kind = StoryKind::Substitution;
    last.onRow = row;
    last.onName = sheet.cells(side).names[row]->text();
}
