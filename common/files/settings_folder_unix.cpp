/*
 * Asks Qt for the generic configuration folder, which carries no application name.
 */
#include "common/files/settings_folder.h"

#include <QStandardPaths>

QString userSettingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}
