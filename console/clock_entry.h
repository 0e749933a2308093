#pragma once

#include "common/result.h"

#include <QString>
#include <QStringView>

#include <optional>

// The clock as the operator types it or the clock box shows it: "分:秒" ("44:50", "103:09") or
// whole minutes ("44").

// The largest number of minutes a clock text may hold.
constexpr qint64 HighestClockMinutes = 9999;

// The seconds a clock text stands for: minutes and two-digit seconds below 60, or whole
// minutes; blanks around it and full-width digits and colon are taken too. Nothing for any
// other text.
std::optional<qint64> clockTextSeconds(QStringView text);

// Nothing for a text that clockTextSeconds() reads, or else a sentence for the operator that
// quotes the text and says what is wanted.
Problem clockEntryProblem(const QString &text);
