#pragma once

#include "common/result.h"
#include "console/recovery/match_snapshot.h"
#include "console/recovery/snapshot_json.h"

#include <QDateTime>
#include <QString>

#include <memory>

class QLockFile;

// The recovery files in the user's local data folder. Each run of Kicktalk keeps its match in a
// folder of its own, held with a lock for as long as the run lasts, so that no other run writes
// or removes it. The folder bears the run's number, one more than the highest there when the
// run first writes, and for people its start time (UTC): "match-000042-20240601-180000". Runs
// rank by number, never by the wall clock, which may be days wrong; folders named by the start
// time alone ("match-20240601-180000-000", from before runs had numbers) rank below them all.
// Only the latest matches are kept.
//
// A write never replaces a file: it adds the next numbered file of the run and then removes
// the one before, and a reader takes the newest file that reads whole. So a kill at any moment
// leaves the previous snapshot or the new one, and a write costs no more than writing the file
// (replacing a file by renaming over it costs several times as much on ext4). A write that
// fails (a full disk) leaves no file of its own, and the one before stays.
class RecoveryFiles {
public:
    static constexpr int KeptMatches = 10;

    // How a write reaches the disk.
    enum class Durability {
        Quick,  // returns once the system holds the file, before the disk does
        OnDisk, // waits for the disk (QSaveFile), so that a power cut keeps it too
    };

    // `startUtc` only goes into the folder's name.
    explicit RecoveryFiles(const QDateTime &startUtc = QDateTime::currentDateTimeUtc());
    ~RecoveryFiles();

    // <local data folder>/matches
    static QString folder();

    // Writes the running match. The first write numbers, creates and locks this run's folder;
    // the first that succeeds removes the matches ranked below the latest KeptMatches.
    Problem write(const MatchSnapshot &snapshot, Durability durability);

    // The folder of the latest run's match other than this run's, or an empty string when there
    // is none.
    QString previousMatch() const;
    // The match kept in a run's folder. A problem names the file that cannot be read.
    static Result<MatchSnapshot> read(const QString &matchFolder);

private:
    Problem claimFolder();
    void removeOldMatches() const;

    QString m_start;  // the run's start time as its folder's name shows it
    QString m_folder; // this run's, once claimed
    std::unique_ptr<QLockFile> m_lock;
    SnapshotEncoder m_encoder;
    QString m_lastFile; // the newest file written
    qint64 m_generation = 0;
    bool m_oldMatchesRemoved = false;
};
