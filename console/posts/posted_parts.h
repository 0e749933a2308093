#pragma once

#include <QList>
#include <QStringList>

struct MatchSheet;

// Posts go out in the parts the sheet's service takes (post_parts.h). The report box shows and
// the clipboard gets the first part of the first post; the rest wait, in order, post after post,
// in place of any that waited before. Each copy is an entry of the match log.
void reportInParts(MatchSheet &sheet, const QList<QStringList> &posts);

// "続きを写す": the next part that waits, in the report box and copied; nothing when none waits.
void copyNextPart(MatchSheet &sheet);
