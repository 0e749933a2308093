#pragma once

#include "match_record.h"
#include "result.h"

#include <QByteArray>

// The recovery file's contents: a match record as JSON, with a format name and a version so
// that a file from another program or a newer Kicktalk is told apart from a damaged one.

QByteArray recordToJson(const MatchRecord &record);

// Reads what recordToJson wrote. A problem is a sentence naming `fileName`: not a match of
// ours, from a newer version, or damaged.
Result<MatchRecord> recordFromJson(const QByteArray &json, const QString &fileName);
