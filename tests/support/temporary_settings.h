#pragma once

#include "common/files/shared_settings.h"

#include <QSettings>
#include <QTemporaryDir>

// While it lives, the programs' settings (the shared roster folder among them) are kept in a
// fresh temporary folder, never in the user's own.
class TemporarySettings {
public:
    TemporarySettings() {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path());
        SharedSettings::instance().keepIn(path());
    }
    ~TemporarySettings() { SharedSettings::instance().keepIn(QString()); }

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

// The shared settings file as QSettings reads and writes it.
inline QSettings qtSettings() {
    return QSettings(SharedSettings::instance().path(), QSettings::IniFormat);
}
