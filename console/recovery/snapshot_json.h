#pragma once

#include "common/result.h"
#include "console/recovery/match_snapshot.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>

#include <algorithm>

// The recovery file's contents: a match snapshot as JSON, with a format name and a version so
// that a file from another program or a newer Kicktalk is told apart from a damaged one.

QByteArray snapshotToJson(const MatchSnapshot &snapshot);

// The keys of the match's JSON object beside the columns' own (side_columns.h): the sides, each
// side's score and its names' marks, and the match's own values and lists.
namespace SnapshotKey {
inline constexpr char Home[] = "home";
inline constexpr char Away[] = "away";
inline constexpr char Score[] = "score";
inline constexpr char Marks[] = "marks";
inline constexpr char Period[] = "period";
inline constexpr char Kind[] = "kind";
inline constexpr char Report[] = "report";
// The parts of a post still waiting for "続きを写す"; absent when none wait.
inline constexpr char WaitingParts[] = "waitingParts";
inline constexpr char KickOff[] = "kickOff";
inline constexpr char Log[] = "log";
inline constexpr char Story[] = "story";
} // namespace SnapshotKey

// The values of a snapshot as its JSON holds them: a name's mark, the event kind, a time (the
// kick-off), the parts of a post still waiting, one entry of the story and one of the log (an
// object each).
QJsonValue markToJson(std::optional<int> mark);
QJsonValue kindToJson(std::optional<EventKind> kind);
QJsonValue timeToJson(const QDateTime &time);
QJsonValue waitingPartsToJson(const QStringList &parts);
QByteArray storyEntryToJson(const StoryEntry &entry);
QByteArray logEntryToJson(const LogEntry &entry);

// The entries of a list as JSON objects, comma-separated, kept from one snapshot to the next:
// only the entries from the first one that differs from the last snapshot's on are encoded
// again.
template <typename Entry> class EncodedEntries {
public:
    using Encode = QByteArray (*)(const Entry &);

    const QByteArray &update(const QList<Entry> &entries, Encode encode) {
        const qsizetype kept =
            std::mismatch(m_entries.cbegin(), m_entries.cend(), entries.cbegin(), entries.cend())
                .first -
            m_entries.cbegin();
        m_ends.resize(kept);
        m_json.truncate(kept == 0 ? 0 : m_ends.constLast());
        for (qsizetype i = kept; i < entries.size(); ++i) {
            if (i > 0)
                m_json += ',';
            m_json += encode(entries[i]);
            m_ends.append(m_json.size());
        }
        m_entries = entries;
        return m_json;
    }

private:
    QList<Entry> m_entries;  // the entries encoded so far
    QByteArray m_json;       // their JSON objects, comma-separated
    QList<qsizetype> m_ends; // where each entry's object ends in m_json
};

// Writes snapshots one after another as snapshotToJson does. The match log and the story only
// grow between two operations, or an undo or redo changes their newest entries, and encoding a
// long log anew each time would slow every click: their entries are encoded as they change.
class SnapshotEncoder {
public:
    QByteArray encode(const MatchSnapshot &snapshot);

private:
    EncodedEntries<LogEntry> m_log;
    EncodedEntries<StoryEntry> m_story;
};

// Reads what snapshotToJson wrote. A problem is a sentence naming `fileName`: not a match of
// ours, from a newer version, damaged, or with a report box longer than a match holds.
Result<MatchSnapshot> snapshotFromJson(const QByteArray &json, const QString &fileName);
// The same, for the JSON object already parsed.
Result<MatchSnapshot> snapshotFromJson(const QJsonObject &object, const QString &fileName);
