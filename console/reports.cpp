/*
 * Defines four report functions, each of which leaves the sheet unchanged.
 */
#include "reports.h"

#include "sheet.h"

void statusReport(MatchSheet &) {}
void timeUpReport(MatchSheet &) {}
void cheerReport(MatchSheet &) {}
void nearMissReport(MatchSheet &) {}
