#pragma once

#include "match_record.h"
#include "result.h"

#include <QDateTime>
#include <QString>

#include <memory>

class QLockFile;

// The recovery files in the user's local data folder: each run of Kicktalk keeps its match in a
// file of its own, named by the run's start time and held with a lock for as long as the run
// lasts, so that no other run writes or removes it. Only the newest matches are kept.
class RecoveryFiles {
public:
    static constexpr int KeptMatches = 10;

    explicit RecoveryFiles(const QDateTime &startUtc = QDateTime::currentDateTimeUtc());
    ~RecoveryFiles();

    // <local data folder>/matches
    static QString folder();

    // Writes the running match in one piece: after a failure, or a kill during the write, the
    // file holds the previous record whole. The first write creates and locks this run's file;
    // the first that succeeds removes the oldest matches beyond KeptMatches.
    Problem write(const MatchRecord &record);

    // The newest match file other than this run's, or an empty string when there is none.
    QString previousMatch() const;
    static Result<MatchRecord> read(const QString &path);

private:
    Problem claimFile();
    void removeOldMatches() const;

    QString m_stamp;
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_oldMatchesRemoved = false;
};
