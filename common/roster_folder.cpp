/*
 * Holds no settings object between calls: each call opens the store anew, so a folder the other
 * program has written is found.
 */
#include "common/roster_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

const QString FolderKey = QStringLiteral("rosterFolder");

// Both programs read and write the same file, an INI file on every system (no registry).
QSettings sharedSettings() {
    // QSettings cannot be copied; this temporary is built directly in the caller.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Kicktalk"),
                     QStringLiteral("Kicktalk"));
}

bool isFolder(const QString &path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QString rosterFolder() {
    // A missing key reads as an empty string, which isFolder refuses.
    const QString remembered = sharedSettings().value(FolderKey).toString();
    if (isFolder(remembered))
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return isFolder(documents) ? documents : QDir::homePath();
}

void rememberRosterFolder(const QString &rosterPath) {
    // The destructor of this local writes the change out.
    QSettings settings = sharedSettings();
    settings.setValue(FolderKey, QFileInfo(rosterPath).absolutePath());
}
