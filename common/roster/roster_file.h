#pragma once

#include "common/result.h"

#include <QByteArray>
#include <QString>

#include <array>

// The roster file: 25 values in a fixed order (players 1 to 23, the manager, the team name),
// code page 932 text, one value per line. Rosterpad writes it and Kicktalk reads it; both go
// through these functions only.

constexpr int RosterSize = 25;
using RosterValues = std::array<QString, RosterSize>;

// A reader looks at no more than this much of a file.
constexpr qsizetype RosterReadLimit = 1024 * 1024;
// The longest value a name cell takes (a line edit's own limit).
constexpr int RosterValueLength = 32767;

// Reads the 25 values from the start of `bytes`. `wholeFile` says whether the bytes run to the
// end of the file or were cut off at the read limit. Blanks around a value are kept; CR LF, a
// lone CR and a lone LF each end a line; text after the 25th value is neither read nor checked.
// Bytes that start with a UTF-16 or UTF-8 byte order mark are refused as such.
Result<RosterValues> readRoster(QByteArrayView bytes, bool wholeFile);

// Reads the roster file at `path`, which must be an ordinary file (or a link to one), opened once
// without waiting. A failure names the file and the reason.
Result<RosterValues> readRosterFile(const QString &path);

// Why the values read from `path` cannot go into boxes that hold at most `limit` characters
// each; nothing when they fit. A box would cut a longer text off without a word.
Problem tooLongForBoxes(const RosterValues &values, int limit, const QString &path);

// ComposeRoster: the 25 box texts joined with CR LF, no break after the last. A text holding a
// comma is written inside double quotes so it stays one value. A text no line can carry (one
// that starts with a double quote, holds both a comma and a double quote, a line break or a NUL)
// is refused, naming its box.
Result<QString> composeRoster(const RosterValues &boxes);

// The bytes a roster file holds for `text` (the preview): the text and one CR LF, every line
// break as one CR LF, in code page 932. A NUL, or a character that cannot be written (even
// composed with the combining marks after it), is refused, naming it and its line; a message
// about many such characters names the first few and counts the rest.
Result<QByteArray> rosterBytes(const QString &text);

// SaveRoster's writing: replaces the file at `path` with rosterBytes(text), as saveWholeFile
// does. Refused, naming the line, is a text whose 25 values Kicktalk would not load: past its
// read limit, or one longer than RosterValueLength. A failure names the file and the reason.
Problem saveRoster(const QString &path, const QString &text);

// How many values the reader finds in `bytes`, the whole of a roster file: the values it reads
// in turn until the bytes end or a value cannot be read, and past the 25th, which it never
// reads, only as far as the last one that is not empty.
int rosterValueCount(QByteArrayView bytes);

// The name of row `row`: "選手 4", "監督", "チーム名".
QString rosterRowName(int row);

// How the operator knows box `row`: "選手 4 の欄", "監督の欄", "チーム名の欄".
QString rosterBoxName(int row);
