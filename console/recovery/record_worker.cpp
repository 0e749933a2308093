#include "console/recovery/record_worker.h"

#include "common/files/disk_sync.h"
#include "console/recovery/match_record.h"
#include "console/recovery/snapshot_json.h"

#include <QFile>

RecordWorker::RecordWorker()
    : m_worker(std::make_unique<QObject>())
    , m_encoder(std::make_unique<SnapshotEncoder>()) {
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

void RecordWorker::answer(const QPointer<QObject> &context, std::function<void()> answer) {
    QMetaObject::invokeMethod(
        &m_answers,
        [context, answer = std::move(answer)] {
            if (context)
                answer();
        },
        Qt::QueuedConnection);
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
    run([this, file = std::move(file), handle, context = QPointer<QObject>(context),
         failed = std::move(failed)]() mutable {
        if (!syncToDisk(handle))
            answer(context, std::move(failed));
    });
}

void RecordWorker::encode(const MatchSnapshot &match, QObject *context,
                          std::function<void(QByteArray)> done) {
    run([this, match, context = QPointer<QObject>(context), done = std::move(done)] {
        QByteArray entry = wholeEntry(m_encoder->encode(match));
        answer(context, [done, entry = std::move(entry)] { done(entry); });
    });
}

void RecordWorker::retire(std::shared_ptr<QFile> file) {
    run([file = std::move(file)]() mutable {
        const QString path = file->fileName();
        file.reset(); // closes it: a file still open cannot go on Windows
        QFile::remove(path);
    });
}
