#pragma once

#include "common/result.h"
#include "console/recovery/match_snapshot.h"
#include "console/recovery/record_worker.h"

#include <QByteArray>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QFile;
class QLockFile;

// A match read back from a run's folder: the match, its record as far as it reads whole (what
// a restore copies into the running record), and the file whose damaged end was left out.
struct SavedMatch {
    MatchSnapshot match;
    QByteArray record;
    std::optional<QString> cutFile;
};

// The recovery records in the user's local data folder. Each run of Kicktalk keeps its match in
// a folder of its own, held with a lock for as long as the run lasts, so that no other run writes
// or removes it. The folder bears the run's number, one more than the highest there when the
// run first writes (of any length: a run numbered 999999999999999 is followed by
// 1000000000000000), and for people its start time (UTC): "match-000042-20240601-180000". Runs
// rank by number, never by the wall clock, which may be days wrong; folders named by the start
// time alone ("match-20240601-180000-000", from before runs had numbers) rank below them all.
// Only the latest matches are kept; a folder that holds no match does not count among them.
//
// A run's match is one record (match_record.h), a file opened once and added to: a whole match
// first, then the changes. An operation's quick write adds its entry and returns once the system
// holds it; the wait for the disk follows on a thread of its own. A record grown past its bound
// is compacted: the next numbered file, holding the whole match and what was added meanwhile,
// takes its place, and the old file goes once the new one is on the disk. A write that fails (a
// full disk) is cut off again, so the record ends in its last whole entry. A reader takes the
// newest file that reads; files from before the record, a whole match each
// ("0000000007.json"), still read.
class RecoveryFiles {
public:
    static constexpr int KeptMatches = 10;

    // How a write reaches the disk.
    enum class Durability {
        Quick,  // returns once the system holds it, before the disk does
        OnDisk, // waits for the disk, so that a power cut keeps it too
    };

    // `startUtc` only goes into the folder's name.
    explicit RecoveryFiles(const QDateTime &startUtc = QDateTime::currentDateTimeUtc());
    ~RecoveryFiles();

    // <local data folder>/matches
    static QString folder();

    // Adds entries to this run's record. The first write numbers, creates and locks this run's
    // folder, never waiting for another run that holds the numbering; the first that succeeds
    // removes the matches ranked below the latest KeptMatches.
    Problem append(const QByteArray &entries, Durability durability);
    // Adds the whole match `snapshot` as the record's next entry.
    Problem write(const MatchSnapshot &snapshot, Durability durability);
    // Whether this run has begun its record.
    bool started() const { return m_file != nullptr; }

    // Waits for the disk on the record's thread; `failed` hears why, on this thread, if the
    // disk could not take it.
    void syncSoon(std::function<void(const QString &problem)> failed);
    // Whether the record has grown past its bound and no compaction is under way.
    bool wantsCompaction() const;
    // Compacts the record into the whole match `match`, encoded on the record's thread, and
    // tells `done` how it went; what is added meanwhile follows into the new file.
    void compactSoon(const MatchSnapshot &match, std::function<void(Problem)> done);
    // Compacts the record now, as a clean close does, and waits for the disk.
    Problem compactNow(const MatchSnapshot &match);

    // The folders of the earlier runs' matches, other than this run's, the latest first.
    QStringList earlierMatches() const;
    // The latest of them, or an empty string when there is none.
    QString previousMatch() const;
    // The match kept in a run's folder. A problem names the file that cannot be read.
    static Result<SavedMatch> read(const QString &matchFolder);

private:
    Problem claimFolder();
    // Begins a record file, the next number, holding `entries`.
    Problem startFile(const QByteArray &entries, Durability durability);
    void finishCompaction(const QByteArray &whole, const std::function<void(Problem)> &done);
    void removeOldMatches() const;

    QString m_start;  // the run's start time as its folder's name shows it
    QString m_folder; // this run's, once claimed
    std::unique_ptr<QLockFile> m_lock;
    std::shared_ptr<QFile> m_file;          // the record being added to
    qint64 m_generation = 0;                // its number
    qint64 m_wholeBytes = 0;                // the whole match at its start
    qint64 m_addedBytes = 0;                // what followed it
    std::optional<QByteArray> m_compacting; // what was added since a compaction began
    bool m_oldMatchesRemoved = false;
    QObject m_context; // what the record's thread gives back reaches this run through it
    RecordWorker m_worker;
};
