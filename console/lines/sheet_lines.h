#pragma once

#include "console/lines/line_style.h"
#include "console/lines/line_template.h"
#include "console/match_sheet.h"

#include <QString>

// The fields of the lines the sheet composes, as its cells show them now, and the lines in the
// sheet's style.

// The score as the lines show it: the team cells' and the score labels' texts.
struct MatchScore {
    QString homeTeam;
    QString awayTeam;
    QString homeScore;
    QString awayScore;
};

MatchScore matchScore(const MatchSheet &sheet);

// The sheet's story, or an empty one when it keeps none.
const MatchStory &sheetStory(const MatchSheet &sheet);
// The sheet's line style, or "記述どおり" when it has none.
const LineStyle &sheetStyle(const MatchSheet &sheet);

// 期間, 時計 and 分, as the sheet shows them now or of `period` and `clock`.
LineFields clockFields(const MatchSheet &sheet);
LineFields clockFields(const QString &period, const QString &clock);
// Those, and sidePlayerFields() for the player on `row` of `side`.
LineFields playerFields(const MatchSheet &sheet, Side side, int row);
// チーム, スコア as the score labels show it, and 選手 and its parts, for the player value `value`
// of `side`.
LineFields sidePlayerFields(const MatchSheet &sheet, Side side, const QString &value);
// 選手, the value as it stands, and 背番号, ポジション and 名前 read from it.
LineFields playerValueFields(const QString &value);
// ホーム, アウェイ, their scores, and PK戦結果: "（PK 4-3）" when the story tells of a shoot-out,
// else empty.
LineFields scoreFields(const MatchScore &score, const MatchStory &story);

// The line of `kind` that the sheet's style gives with `fields`.
QString sheetLine(const MatchSheet &sheet, LineKind kind, const LineFields &fields);
