#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>

class QFile;
class SnapshotEncoder;
struct MatchSnapshot;

// A thread of its own for the recovery record's work that would hold the window: waiting for
// the disk, encoding a whole match for a compaction, removing the file a compaction replaced.
// Jobs run in the order given; what they give back comes to the caller's thread through its
// event loop, to a context that may be gone by then.
class RecordWorker {
public:
    RecordWorker();
    ~RecordWorker(); // after every job given

    // Waits for the disk to hold what was written to `file`; `failed` hears if it could not.
    void sync(std::shared_ptr<QFile> file, QObject *context, std::function<void()> failed);
    // Encodes `match` as a whole match's entry and gives it to `done`.
    void encode(const MatchSnapshot &match, QObject *context, std::function<void(QByteArray)> done);
    // Closes and removes `file`, whose last holder this is, once the jobs before are done.
    void retire(std::shared_ptr<QFile> file);

private:
    template <typename Job> void run(Job job);
    // Calls `answer` on the caller's thread, if `context` is still there then.
    void answer(const QPointer<QObject> &context, std::function<void()> answer);

    QThread m_thread;
    std::unique_ptr<QObject> m_worker; // lives in m_thread
    // Lives in the caller's thread and outlives every job, so that a job's answer always has
    // somewhere to go; `context` is looked at only there, never while it may be going.
    QObject m_answers;
    // The compactions' encoder, used by the jobs alone: it keeps the entries it encoded, so that
    // the next compaction encodes only what changed since. It goes after the thread has ended.
    std::unique_ptr<SnapshotEncoder> m_encoder;
};
