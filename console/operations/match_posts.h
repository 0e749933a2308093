#pragma once

#include "console/match_sheet.h"

#include <QString>

// The score as the posts show it: the team cells' and the score labels' texts.
struct MatchScore {
    QString homeTeam;
    QString awayTeam;
    QString homeScore;
    QString awayScore;
};

MatchScore matchScore(const MatchSheet &sheet);

// The half-time post: "前半終了  " and the score "H h-a A", then for each side that scored, home
// first, "得点  T：N（minute、minute）、N（minute）". Lines joined by CR LF.
QString halfTimePost(const MatchStory &story, const MatchScore &score);
// The full-time post: "試合終了  " and the score, the goals as at half time, then the lines
// "警告", "退場" (red cards and second yellows) and "交代" ("OUT→IN"), each side's only where it
// has entries, home first.
QString fullTimePost(const MatchStory &story, const MatchScore &score);

// "前半終了(&H)" and "試合終了(&E)": the post from the sheet's story, score labels and team
// names, in the report box and copied.
void halfTimeReport(MatchSheet &sheet);
void fullTimeReport(MatchSheet &sheet);
