#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct MatchSheet;

// Posts go out in the parts the sheet's service takes (post_parts.h). The report box shows and
// the clipboard gets the first part of the first post; the rest wait, in order, post after post,
// in place of any that waited before. Each copy is an entry of the match log.
void reportInParts(MatchSheet &sheet, const QList<QStringList> &posts);

// "続きを写す": the next part that waits, in the report box and copied; nothing when none waits.
void copyNextPart(MatchSheet &sheet);

// The parts of `text` for the sheet's service: the text alone when it fits.
QStringList sheetParts(const MatchSheet &sheet, const QString &text);

// Copies the line the console composed in the report box. One the service takes as it stands
// is copied so, and what waits waits on; a longer one goes out in parts as a post does.
void copyLine(MatchSheet &sheet);
// The same for a line that goes on from `before` (an IN from its OUT's line, an OUT from the
// substitutions made together before it), whose copy the match log's entry `logRow` may hold:
// the copy takes that entry's place (MatchLog::appendInPlaceOf) when the entry is the copy of
// `before`, whole or its first part, or begins the copy.
void copyLineCompleting(MatchSheet &sheet, const QString &before, qsizetype logRow);
