#pragma once

#include "console/side.h"

#include <QString>

#include <optional>

struct MatchSheet;

// Substitutions made together: those a side completes in one match minute with no other event
// of its own between them (the other side's events and any copy may come between). The copy of
// each later one holds all of them so far, each after the one before, as the sheet's style
// joins them; the match log keeps one entry for them.
struct SubstitutionsSoFar {
    QString line; // all of them, as the sheet's style writes them now
    // The standing entry of the match log that holds their copy: the line, or its first part
    // when it went out in parts.
    std::optional<qsizetype> copy;
};

// The substitutions `side` made together so far in the minute the sheet shows now, which an
// OUT of the side goes on from; nothing when its last event is no substitution of this minute.
std::optional<SubstitutionsSoFar> substitutionsSoFar(const MatchSheet &sheet, Side side);

// The line of the OUT of `side` that the story ends with, still waiting for its IN, as the
// sheet's style writes it after the substitutions made together before it; nothing without
// such an OUT.
std::optional<QString> waitingOutLine(const MatchSheet &sheet, Side side);
