/*
 * Asks the shell for the roaming folder and gives an empty string when that fails.
 */
#include "common/files/settings_folder.h"

#include <QDir>

#include <shlobj.h>
#include <windows.h>

QString userSettingsFolder() {
    // %APPDATA%, as QSettings finds it.
    PWSTR folder = nullptr;
    QString found;
    if (SUCCEEDED(
            SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DONT_VERIFY, nullptr, &folder)))
        found = QDir::fromNativeSeparators(QString::fromWCharArray(folder));
    // Called after a failure too; a null pointer is ignored.
    CoTaskMemFree(folder);
    return found;
}
