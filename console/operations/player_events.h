#pragma once

#include "console/match_sheet.h"

class Dialogs;

// RecordPlayerEvent: applies the selected event kind to the player on `row` (0-23) of `side`.
void recordPlayerEvent(MatchSheet &sheet, Side side, int row, Dialogs &dialogs);
