#pragma once

// The console's types as columns of data-driven tests.
#include "console/match_sheet.h"

#include <QMetaType>

#include <optional>

Q_DECLARE_METATYPE(Side)
Q_DECLARE_METATYPE(std::optional<EventKind>)
