#include "console/recovery/record_worker.h"

#include "common/files/disk_sync.h"
#include "console/recovery/match_record.h"
#include "console/recovery/snapshot_json.h"

#include <QFile>
#include <QPointer>

namespace {

// The encoder of the worker's compactions: it keeps the entries it encoded, so that the next
// compaction encodes only what changed since.
SnapshotEncoder &compactionEncoder() {
    thread_local SnapshotEncoder encoder;
    return encoder;
}

} // namespace

RecordWorker::RecordWorker()
    : m_worker(std::make_unique<QObject>()) {
    m_thread.setObjectName(QStringLiteral("record"));
    m_worker->moveToThread(&m_thread);
}

RecordWorker::~RecordWorker() {
    if (m_thread.isRunning()) {
        // A job of its own, so that every job given before it runs.
        run([] { QThread::currentThread()->quit(); });
        m_thread.wait();
    }
    m_worker.reset();
}

template <typename Job> void RecordWorker::run(Job job) {
    // Started by the first job: a run that changes nothing starts no thread.
    if (!m_thread.isRunning())
        m_thread.start();
    QMetaObject::invokeMethod(m_worker.get(), std::move(job), Qt::QueuedConnection);
}

void RecordWorker::sync(std::shared_ptr<QFile> file, QObject *context,
                        std::function<void()> failed) {
    // The handle is read here, where the file is written; the file stays open until the job ends.
    const int handle = file->handle();
    run([file = std::move(file), handle, context = QPointer<QObject>(context),
         failed = std::move(failed)] {
        if (!syncToDisk(handle) && context)
            QMetaObject::invokeMethod(context, failed, Qt::QueuedConnection);
    });
}

void RecordWorker::encode(const MatchSnapshot &match, QObject *context,
                          std::function<void(QByteArray)> done) {
    run([match, context = QPointer<QObject>(context), done = std::move(done)] {
        QByteArray entry = wholeEntry(compactionEncoder().encode(match));
        if (context)
            QMetaObject::invokeMethod(
                context, [done, entry = std::move(entry)] { done(entry); }, Qt::QueuedConnection);
    });
}

void RecordWorker::retire(std::shared_ptr<QFile> file) {
    run([file = std::move(file)]() mutable {
        const QString path = file->fileName();
        file.reset(); // closes it: a file still open cannot go on Windows
        QFile::remove(path);
    });
}
