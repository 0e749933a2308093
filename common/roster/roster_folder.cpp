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
    const QString remembered = sharedSettings().value(FolderKey).toString();
    if (isFolder(remembered))
        return remembered;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return isFolder(documents) ? documents : QDir::homePath();
}

void rememberRosterFolder(const QString &rosterPath) {
    QSettings settings = sharedSettings();
    settings.setValue(FolderKey, QFileInfo(rosterPath).absolutePath());
}

RosterDialogStart rosterDialogStart(const QString &rosterPath) {
    const QFileInfo roster(rosterPath);
    if (rosterPath.isEmpty() || !roster.absoluteDir().exists())
        return {rosterFolder(), QString()};
    return {roster.absolutePath(), roster.fileName()};
}
