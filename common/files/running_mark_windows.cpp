#include "common/files/running_mark.h"

#include <QCoreApplication>
#include <QString>

#include <windows.h>

void markProgramRunning() {
    const QString name =
        QStringLiteral("Local\\Kicktalk.running.") + QCoreApplication::applicationName();
    // The handle stays open: Windows closes it, and the mark goes, when the process ends,
    // however it ends. Without the mark the program runs all the same.
    CreateMutexW(nullptr, FALSE, reinterpret_cast<const wchar_t *>(name.utf16()));
}
