#pragma once

#include "console/match_sheet.h"

#include <QList>
#include <QString>

class Dialogs;

// RecordPlayerEvent: applies the selected event kind to the player on `row` (0-23) of `side`.
void recordPlayerEvent(MatchSheet &sheet, Side side, int row, Dialogs &dialogs);

// The player events that no option records, offered by a player button's context menu.
enum class MenuEvent { OwnGoal, PenaltyGoal, PenaltyMiss, ShootOutScored, ShootOutMissed };

// "オウンゴール", "PKで得点", "PK失敗", "PK戦 成功", "PK戦 失敗".
QString menuEventText(MenuEvent event);

// What the context menu of the button on `row` of `side` offers, in order: nothing where the
// guards let a click record nothing (the manager rows and an empty name cell), the shoot-out's
// two kicks with the period box on "PK", else the own goal and the penalty scored and missed.
QList<MenuEvent> menuEvents(const MatchSheet &sheet, Side side, int row);

// Records `event` for the player on `row` of `side`, as a click records the selected kind; a row
// that offers no events changes nothing and copies nothing. An own goal counts for the other
// side; a penalty scored counts as a goal; a kick of the shoot-out counts in its tally alone.
void recordMenuEvent(MatchSheet &sheet, Side side, int row, MenuEvent event, Dialogs &dialogs);
