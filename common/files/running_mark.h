#pragma once

// Marks this program as running for as long as it runs, so that the Windows installer and
// uninstaller can ask for it to be closed before they replace or remove its files (Windows
// keeps a running program's files in use; Wine does not). On Windows the mark is a mutex named
// "Local\Kicktalk.running." followed by the application's name, which
// packaging/windows/installer.nsi looks for; elsewhere there is nothing to mark.
void markProgramRunning();
