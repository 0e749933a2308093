#pragma once

#include "console/lines/line_style.h"
#include "console/lines/line_template.h"
#include "console/lines/sheet_lines.h"
#include "console/match_sheet.h"

#include <QString>

// The fields of the half-time and full-time posts: the score's (sheet_lines.h), and for each
// heading the lines "得点  T：N（minute、minute）、N（minute）" of the sides that have entries
// under it, home first, joined by CR LF; empty for a heading without entries. A player is
// listed once, in the order of his first entry, with the minutes of all of them. 得点 lists the
// goals, a penalty's minute as "PK 前半24分", and own goals under the side they counted for, as
// "OG 前半24分"; 警告 the yellow cards; 退場 the red cards and second yellows; 交代 the
// substitutions as "OUT→IN".
LineFields postFields(const MatchStory &story, const MatchScore &score);

// The half-time post, in the written style "前半終了  " and the score "H h-a A", then the goal
// lines.
QString halfTimePost(const MatchStory &story, const MatchScore &score,
                     const LineStyle &style = writtenStyle());
// The full-time post, in the written style "試合終了  " and the score (with the shoot-out's tally
// after it when there was one), then the lines of goals, cautions, sendings-off and
// substitutions.
QString fullTimePost(const MatchStory &story, const MatchScore &score,
                     const LineStyle &style = writtenStyle());

// "前半終了(&H)" and "試合終了(&E)": the post from the sheet's story, score labels and team
// names, in the sheet's style, in the report box and copied.
void halfTimeReport(MatchSheet &sheet);
void fullTimeReport(MatchSheet &sheet);
