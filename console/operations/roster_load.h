#pragma once

#include "console/match_sheet.h"

class Dialogs;
class QString;

// LoadRoster: asks for a roster file and fills the side's 25 name cells from it. Only a good
// roster fills them, all at once; otherwise a message says why and every cell stays as it was.
// `sideRoster` is the roster file the side last loaded, which its dialogs offer (none when
// empty); a load makes it the file loaded.
void loadRoster(MatchSheet &sheet, Side side, Dialogs &dialogs, QString &sideRoster);

// AskForFile, the home load's retry: the request to choose a file, then CommonDialog1 again,
// offering `homeRoster`.
QString askForFile(Dialogs &dialogs, const QString &homeRoster);
