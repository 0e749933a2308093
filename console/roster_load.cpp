#include "roster_load.h"

#include "dialogs.h"

void loadRoster(MatchSheet &, Side, Dialogs &) {}
