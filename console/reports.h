/*
 * Declares four report functions that take the match sheet by reference.
 */
#pragma once

struct MatchSheet;

void statusReport(MatchSheet &sheet);
void timeUpReport(MatchSheet &sheet);
void cheerReport(MatchSheet &sheet);
void nearMissReport(MatchSheet &sheet);
