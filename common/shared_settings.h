#pragma once

#include <QSettings>

// The one settings file both programs read and write: an INI file on every system (never the
// registry), ~/.config/Kicktalk/Kicktalk.ini on Linux and %APPDATA%\Kicktalk\Kicktalk.ini on
// Windows. Its keys stand at the top level.
QSettings sharedSettings();
