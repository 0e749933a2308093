#pragma once

#include "common/result.h"

#include <QString>
#include <QStringView>

#include <optional>

struct MatchSheet;

// The added time a board shows, as the operator types it: 1 to 30 minutes, in half- or
// full-width digits, blanks around them taken.
constexpr int LongestAddedTime = 30;
std::optional<int> addedTimeMinutes(QStringView typed);
// Nothing for a text that addedTimeMinutes() reads, else a sentence that quotes it and says
// what is wanted.
Problem addedTimeProblem(const QString &typed);

// "アディショナルタイム…": the line of `minutes` of added time in the sheet's style, copied; in
// the built-in styles "前半45分  アディショナルタイムは3分" (速報, the period's last regulation
// minute) or "1st  45:10  アディショナルタイム 3分".
void addedTimeReport(MatchSheet &sheet, int minutes);
