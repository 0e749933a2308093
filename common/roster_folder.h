#pragma once

class QString;

// The roster folder: where the roster dialogs of both programs start. It is the folder of the
// last roster either program opened or saved, kept in one INI file the two share, and before
// that (or when that folder is gone) the user's documents folder, or else the home folder.
QString rosterFolder();

// Makes the folder of the roster file at `rosterPath` the roster folder.
void rememberRosterFolder(const QString &rosterPath);
