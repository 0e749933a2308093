#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QThread>

#include <functional>
#include <memory>

class QFile;
struct MatchSnapshot;

// A thread of its own for the recovery record's work that would hold the window: waiting for
// the disk, encoding a whole match for a compaction, removing the file a compaction replaced.
// Jobs run in the order given; what they give back comes to the caller's thread through its
// event loop.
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

    QThread m_thread;
    std::unique_ptr<QObject> m_worker; // lives in m_thread
};
