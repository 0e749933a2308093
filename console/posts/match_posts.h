#pragma once

#include "console/lines/line_style.h"
#include "console/lines/line_template.h"
#include "console/lines/sheet_lines.h"
#include "console/match_sheet.h"

#include <QString>
#include <QStringList>

// The players' values the name cells hold now, rows 0-22 of each side, which the posts name each
// row's player by.
struct SquadNames {
    QStringList home;
    QStringList away;
};

SquadNames squadNames(const MatchSheet &sheet);

// The fields of the period-end and full-time posts: the score's (sheet_lines.h), and for each
// heading the lines "得点  T：N（minute、minute）、N（minute）" of the sides that have entries
// under it, home first, joined by CR LF; empty for a heading without entries. A row's entries
// are one player's, listed once in the order of his first entry with the minutes of all of
// them, and named as the row shows him now (as the story recorded him when the row is empty
// now). 得点 lists the goals, a penalty's minute as "PK 前半24分", and own goals under the side
// they counted for, as "OG 前半24分"; PK失敗 the penalties missed; 警告 the yellow cards; 退場
// the red cards and second yellows; 交代 the substitutions as "OUT→IN"; PK戦 each side's kicks
// of the shoot-out in order, "PK戦  T：○○×", ○ scored and × missed.
LineFields postFields(const MatchStory &story, const MatchScore &score, const SquadNames &names);

// The post at the end of a period, titled `title` ("前半終了", "後半終了" …): in the built-in
// styles the title and the score "H h-a A", then the goals, the penalties missed, the cautions
// and the sendings-off.
QString periodEndPost(const MatchStory &story, const MatchScore &score, const SquadNames &names,
                      const QString &title, const LineStyle &style = writtenStyle());
// The full-time post, in the built-in styles "試合終了  " and the score (with the shoot-out's
// tally after it when there was one), then the lines of goals, penalties missed, cautions,
// sendings-off, substitutions and the kicks of the shoot-out.
QString fullTimePost(const MatchStory &story, const MatchScore &score, const SquadNames &names,
                     const LineStyle &style = writtenStyle());

// The item with the access letter H: the end of the period the period box shows, "前半終了" and
// so on, in the report box and copied in parts; nothing for the shoot-out or a typed period.
void periodEndReport(MatchSheet &sheet);
// "試合終了(&E)": the full-time post from the sheet's story, score labels and names, in the
// sheet's style, in the report box and copied in parts.
void fullTimeReport(MatchSheet &sheet);
