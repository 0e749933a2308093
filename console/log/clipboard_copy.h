#pragma once

#include <QString>

// The console's copies on the system clipboard. A copy stays the console's own until anything
// else takes its place there: another program's copy, or the console's next.

// Puts `text` on the clipboard as the console's copy.
void copyToClipboard(const QString &text);

// How many copies the console made so far, and the text of the last: an operation during which
// the number grew copied that text.
quint64 copiesMade();
QString lastCopiedText();

// Takes `text` off the clipboard while the clipboard holds the console's copy of it: a line
// whose operation was undone must not be pasted by habit. Whatever else is there stays.
void takeOffClipboard(const QString &text);
