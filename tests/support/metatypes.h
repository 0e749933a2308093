#pragma once

// The console's types as columns of data-driven tests.
#include "sheet.h"

#include <QMetaType>

#include <optional>

Q_DECLARE_METATYPE(Side)
Q_DECLARE_METATYPE(std::optional<EventKind>)
