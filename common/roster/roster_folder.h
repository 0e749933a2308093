#pragma once

#include <QString>

// The roster folder: where the roster dialogs of both programs start. It is the folder of the
// last roster either program opened or saved, kept in one INI file the two share, and before
// that (or when that folder is gone) the user's documents folder, or else the home folder.
QString rosterFolder();

// Makes the folder of the roster file at `rosterPath` the roster folder.
void rememberRosterFolder(const QString &rosterPath);

// Where a roster dialog starts and the file name it offers.
struct RosterDialogStart {
    QString folder;
    QString fileName; // empty: none
};

// A dialog for `rosterPath`, the roster last used there, starts in its folder and offers its
// name while that folder is there; with no such roster, or its folder gone, it starts in the
// roster folder and offers no name.
RosterDialogStart rosterDialogStart(const QString &rosterPath);
