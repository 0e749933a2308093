#pragma once

#include "common/result.h"
#include "console/recovery/match_snapshot.h"

#include <QByteArray>

// The recovery file's contents: a match snapshot as JSON, with a format name and a version so
// that a file from another program or a newer Kicktalk is told apart from a damaged one.

QByteArray snapshotToJson(const MatchSnapshot &snapshot);

// Writes snapshots one after another as snapshotToJson does, encoding only the log entries from
// the first one that differs from the last snapshot's on: between two operations the log grows,
// or an undo or redo changes its newest entries, and encoding a long log anew each time would
// slow every click.
class SnapshotEncoder {
public:
    QByteArray encode(const MatchSnapshot &snapshot);

private:
    LogEntries m_log;           // the entries encoded so far
    QByteArray m_logJson;       // their JSON objects, comma-separated
    QList<qsizetype> m_logEnds; // where each entry's object ends in m_logJson
};

// Reads what snapshotToJson wrote. A problem is a sentence naming `fileName`: not a match of
// ours, from a newer version, or damaged.
Result<MatchSnapshot> snapshotFromJson(const QByteArray &json, const QString &fileName);
