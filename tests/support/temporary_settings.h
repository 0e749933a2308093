#pragma once

#include <QSettings>
#include <QTemporaryDir>

// While it lives, the programs' INI settings (the shared roster folder among them) are kept in
// a fresh temporary folder, never in the user's own.
class TemporarySettings {
public:
    TemporarySettings() { QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, path()); }

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};
