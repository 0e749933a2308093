#pragma once

#include "common/result.h"
#include "console/recovery/match_snapshot.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

// A run's match record: entries one after another, a line of JSON each. It begins with a whole
// match, the snapshot's JSON as snapshotToJson writes it; after it come the changes, each what
// one or more operations changed:
//
//   {"set":{"home.goals.6":" 1","home.marks.6":8421631,"report":"…"},
//    "log":{"from":12,"entries":[{…}]},"story":{"from":4,"entries":[{…}]}}
//
// "set" gives values by the places' keys, the path to them in the whole match's JSON ("home",
// then the column's key, then the row; "period", "kind", "report", "kickOff"). Each other key
// is a list of the match cut at "from" and continued with "entries". A whole match later in the
// record puts a match in place of everything before it. Replaying knows nothing of the keys: a
// new place or a new list of the snapshot is only a new key.

// The end of one list of the match as changed: cut at `from`, then `entries`, each encoded.
struct RecordTail {
    QString list;
    qsizetype from = 0;
    QList<QByteArray> entries;
};

// What one change entry holds.
struct RecordChange {
    QJsonObject places; // value by place key
    QList<RecordTail> tails;

    bool isEmpty() const { return places.isEmpty() && tails.isEmpty(); }
};

// The entry of a whole match, and that of a change, each a line.
QByteArray wholeEntry(const QByteArray &snapshotJson);
QByteArray changeEntry(const RecordChange &change);

// A record read back.
struct ReplayedRecord {
    MatchSnapshot match;
    // The bytes of the entries replayed, from the start of the record: what a copy of the
    // record holds.
    qsizetype replayedBytes = 0;
    // Whether the record ended in an entry cut short or damaged, left out.
    bool tailCut = false;
};

// Replays a record. A last entry cut short, or any entry that cannot be read or applied, ends
// the replay at the entry before it. A record whose whole match at its start cannot be read
// gives the reason, naming `fileName`, as snapshotFromJson does.
Result<ReplayedRecord> replayRecord(const QByteArray &record, const QString &fileName);
