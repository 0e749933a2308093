#pragma once

#include <QString>

#include <functional>

// The console's copies on the system clipboard. A copy stays the console's own until anything
// else takes its place there: another program's copy, or the console's next.

// Puts `text` on the clipboard as the console's copy.
void copyToClipboard(const QString &text);

// How many copies the console made so far, and the text of the last: an operation during which
// the number grew copied that text.
quint64 copiesMade();
QString lastCopiedText();

// Calls `read` once, as a program (a paste, a clipboard manager, this one) first reads the
// console's last copy; not at all once another copy has taken its place.
void whenCopyRead(std::function<void()> read);

// Takes `text` off the clipboard while the clipboard holds the console's copy of it: a line
// whose operation was undone must not be pasted by habit. Whatever else is there stays.
void takeOffClipboard(const QString &text);
