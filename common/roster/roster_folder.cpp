/*
 * Checks the remembered folder when it is asked for, not when it is stored, so one that is gone
 * for a while counts again once it returns.
 */
#include "common/roster/roster_folder.h"

#include "common/files/shared_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString FolderKey = QStringLiteral("rosterFolder");

bool isFolder(const QString &path) {
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QString rosterFolder() {
    // A folder name that is no UTF-8 names no folder here, and stays in the file as it was.
    const IniValue remembered = SharedSettings::instance().value(FolderKey);
    if (remembered.form == IniValue::Form::Text && remembered.wellFormed &&
        isFolder(remembered.text))
        return remembered.text;
    // Comes back empty when no such place can be determined, which isFolder turns away.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return isFolder(documents) ? documents : QDir::homePath();
}

void rememberRosterFolder(const QString &rosterPath) {
    SharedSettings::instance().setValue(FolderKey, QFileInfo(rosterPath).absolutePath());
}

RosterDialogStart rosterDialogStart(const QString &rosterPath) {
    const QFileInfo roster(rosterPath);
    // Only the folder must exist: with b.txt deleted, /a/b.txt still gives /a and b.txt.
    if (rosterPath.isEmpty() || !roster.absoluteDir().exists())
        return {rosterFolder(), QString()};
    return {roster.absolutePath(), roster.fileName()};
}
