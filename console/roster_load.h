#pragma once

#include "sheet.h"

class Dialogs;

// LoadRoster: asks for a roster file and fills the side's 25 name cells from it.
void loadRoster(MatchSheet &sheet, Side side, Dialogs &dialogs);
