#pragma once

#include <QString>

// The folder of the user's own settings, where QSettings keeps a user's INI files: the XDG
// configuration folder (~/.config) on Linux, the roaming application data folder on Windows.
QString userSettingsFolder();
