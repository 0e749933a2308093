#pragma once

#include "common/result.h"
#include "console/recovery/match_snapshot.h"

#include <QByteArray>

// The recovery file's contents: a match record as JSON, with a format name and a version so
// that a file from another program or a newer Kicktalk is told apart from a damaged one.

QByteArray recordToJson(const MatchRecord &record);

// Writes records one after another as recordToJson does, encoding only the log entries that
// are new since the last record: between two operations the log only grows, and encoding a
// long log anew each time would slow every click.
class RecordEncoder {
public:
    QByteArray encode(const MatchRecord &record);

private:
    LogEntries m_log;     // the entries encoded so far
    QByteArray m_logJson; // their JSON objects, comma-separated
};

// Reads what recordToJson wrote. A problem is a sentence naming `fileName`: not a match of
// ours, from a newer version, or damaged.
Result<MatchRecord> recordFromJson(const QByteArray &json, const QString &fileName);
