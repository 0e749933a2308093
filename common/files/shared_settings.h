#pragma once

#include <QSettings>

// The one settings file both programs read and write: an INI file on every system (never the
// registry), ~/.config/Kicktalk/Kicktalk.ini on Linux and %APPDATA%\Kicktalk\Kicktalk.ini on
// Windows. Its keys stand at the top level: rosterFolder (the roster folder both programs'
// dialogs start in), kicktalkZoom and rosterpadZoom (each window's chosen zoom in percent),
// lineStyle and the line… keys of the operator's own templates (Kicktalk's line style).
QSettings sharedSettings();
