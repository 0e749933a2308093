#pragma once

#include "console/match_sheet.h"

class Dialogs;
class QString;

// LoadRoster: asks for a roster file and fills the side's 25 name cells from it. Only a good
// roster fills them, all at once; otherwise a message says why and every cell stays as it was.
void loadRoster(MatchSheet &sheet, Side side, Dialogs &dialogs);

// AskForFile, the home load's retry: the request to choose a file, then CommonDialog1 again.
QString askForFile(Dialogs &dialogs);
