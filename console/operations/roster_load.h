#pragma once

#include "console/match_sheet.h"

class Dialogs;
class QString;

// LoadRoster: asks for a roster file and fills the side's 25 name cells from it. Only a good
// roster fills them, all at once; otherwise a message says why and every cell stays as it was.
// Its dialogs offer the roster file the side loaded last (none when none), and a load makes the
// file loaded the side's last.
void loadRoster(MatchSheet &sheet, Side side, Dialogs &dialogs);

// The roster file that `side` loaded last, in this run or an earlier one: the shared settings
// keep it under homeRoster and awayRoster. Empty when none.
QString lastRoster(Side side);

// AskForFile, the home load's retry: the request to choose a file, then CommonDialog1 again,
// offering `homeRoster`.
QString askForFile(Dialogs &dialogs, const QString &homeRoster);
