#include "common/files/shared_settings.h"

QSettings sharedSettings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kicktalk"),
                     QStringLiteral("Kicktalk"));
}
