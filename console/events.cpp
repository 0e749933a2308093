/*
 * Accepts a player event and leaves sheet and dialogs untouched.
 */
#include "events.h"

#include "dialogs.h"

void recordPlayerEvent(MatchSheet &sheet, Side side, int row, Dialogs &dialogs) {
    Q_UNUSED(sheet);
    Q_UNUSED(side);
    Q_UNUSED(row);
    Q_UNUSED(dialogs);
}
