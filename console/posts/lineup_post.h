#pragma once

#include <QStringList>

struct MatchSheet;

// The line-up post of one side, from the values of its name cells by row (0-22 the players,
// 23 the manager, 24 the team, as the roster file numbers them), as its lines:
//   スタメン  北浜ユナイテッド
//   GK  1 大森　健吾
//   DF  2 松井　大輝、3 髙崎　蓮
//   先発  7 森田　悠真                (the starters without a position)
//   控え  12 岡本　樹、13 藤田　蒼空
//   監督  坂口　康弘
// Rows 1-11 are the starters, 12-23 the bench. A player reads as his number and name, the
// position dropped, or as his name alone without a number; empty rows are left out, and so is
// a line with no one in it.
QStringList lineupLines(const QStringList &values);

// "スタメン": the line-up posts of both sides, home first, in parts (posted_parts.h).
void lineupReport(MatchSheet &sheet);
