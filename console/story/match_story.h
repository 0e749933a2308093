#pragma once

#include "console/match_sheet.h"

#include <QList>
#include <QString>

#include <optional>

// What a player event did, as the story of the match keeps it.
enum class StoryKind {
    Goal,
    YellowCard,
    SecondYellow, // the second yellow card, a sending-off
    RedCard,
    SubOut,       // an OUT still waiting for the IN that completes it
    Substitution, // an OUT completed by its IN
    FreeKick,
    CornerKick,
    OwnGoal,        // counted for the other side
    PenaltyGoal,    // counted as a goal
    PenaltyMiss,    // counted nowhere
    ShootOutScored, // a kick of the shoot-out, counted in its tally only
    ShootOutMissed,
};

// One player event that changed the sheet: the player's side and row, his name as the cell
// showed it then, and the period and the clock text as the line carried them. For a
// substitution the player is the one going off, and `onRow` and `onName` are the one coming on;
// the period and the clock are those of the OUT.
struct StoryEntry {
    StoryKind kind = StoryKind::Goal;
    Side side = Side::Home;
    int row = 0;
    QString name;
    QString period;
    QString clock;
    int onRow = -1;
    QString onName;

    bool operator==(const StoryEntry &other) const;
    bool operator!=(const StoryEntry &other) const { return !(*this == other); }
};

// The story of the match (MatchStory: its entries, oldest first) is told by the player events,
// as they change the sheet. Nothing is told when the sheet has no story.

// The entry of an event of `kind` for the player `name` on `row` of `side`, at `period` and
// `clock`.
StoryEntry storyEntry(StoryKind kind, Side side, int row, const QString &name,
                      const QString &period, const QString &clock);
// Adds the event of `kind` for the player on `row` of `side`, with his name, the period and the
// clock as the sheet shows them now.
void tellStory(MatchSheet &sheet, StoryKind kind, Side side, int row);
// The OUT of `side` that the story ends with, still waiting for its IN; nothing when the story
// ends with anything else or the sheet has none.
const StoryEntry *waitingSubOut(const MatchSheet &sheet, Side side);
// An IN for the player on `row` of `side`: it completes the OUT the story ends with, when that
// OUT is of the same side. An IN after anything else is no substitution and adds nothing.
void tellSubstitutionIn(MatchSheet &sheet, Side side, int row);

// The kicks each side scored in the shoot-out.
struct ShootOutTally {
    int home = 0;
    int away = 0;
};

// The tally of the shoot-out the story tells; nothing when it tells of no kick.
std::optional<ShootOutTally> shootOutTally(const MatchStory &story);
