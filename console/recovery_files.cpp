#include "recovery_files.h"

#include "record_json.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString NamePattern = QStringLiteral("match-*.json");

QString lockPath(const QString &path) {
    return path + QStringLiteral(".lock");
}

// Only the owner's process ending frees a lock: a match may run for hours without touching it.
std::unique_ptr<QLockFile> lockFor(const QString &path) {
    auto lock = std::make_unique<QLockFile>(lockPath(path));
    lock->setStaleLockTime(0);
    return lock;
}

// The match files, newest first: the names hold the start time, so they sort by it.
QStringList matchFiles() {
    QDir dir(RecoveryFiles::folder());
    return dir.entryList({NamePattern}, QDir::Files, QDir::Name | QDir::Reversed);
}

QString native(const QString &path) {
    return QDir::toNativeSeparators(path);
}

QString writeProblem(const QString &path, const QString &reason) {
    return QStringLiteral("試合を「%1」に保存できません（%2）。試合はこのまま続けられます。")
        .arg(native(path), reason);
}

} // namespace

RecoveryFiles::RecoveryFiles(const QDateTime &startUtc)
    : m_stamp(startUtc.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))) {}

RecoveryFiles::~RecoveryFiles() = default;

QString RecoveryFiles::folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/matches");
}

Problem RecoveryFiles::write(const MatchRecord &record) {
    if (!m_lock) {
        if (const Problem problem = claimFile())
            return problem;
    }
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly) || file.write(recordToJson(record)) < 0 || !file.commit())
        return writeProblem(m_path, file.errorString());
    // Once this run's file is there, it counts among the matches kept.
    if (!m_oldMatchesRemoved) {
        removeOldMatches();
        m_oldMatchesRemoved = true;
    }
    return std::nullopt;
}

Problem RecoveryFiles::claimFile() {
    const QString dir = folder();
    if (!QDir().mkpath(dir))
        return writeProblem(dir, QStringLiteral("フォルダーを作れません"));
    // Runs started in the same millisecond get different names, each sorting after the one
    // before ('_' comes after '.').
    for (int run = 1; run <= 9; ++run) {
        const QString suffix = run == 1 ? QString() : QStringLiteral("_%1").arg(run);
        const QString path = dir + QStringLiteral("/match-%1%2.json").arg(m_stamp, suffix);
        std::unique_ptr<QLockFile> lock = lockFor(path);
        if (lock->tryLock(0)) {
            if (QFile::exists(path))
                continue;
            m_path = path;
            m_lock = std::move(lock);
            return std::nullopt;
        }
        if (lock->error() != QLockFile::LockFailedError)
            return writeProblem(lockPath(path), QStringLiteral("ロックできません"));
    }
    return writeProblem(dir, QStringLiteral("ロックできません"));
}

void RecoveryFiles::removeOldMatches() const {
    const QStringList files = matchFiles();
    const QString dir = folder() + u'/';
    for (qsizetype i = KeptMatches; i < files.size(); ++i) {
        const QString path = dir + files[i];
        // A match still running elsewhere holds its lock and stays.
        std::unique_ptr<QLockFile> lock = lockFor(path);
        if (path != m_path && lock->tryLock(0))
            QFile::remove(path);
    }
}

QString RecoveryFiles::previousMatch() const {
    const QString dir = folder() + u'/';
    for (const QString &name : matchFiles()) {
        if (dir + name != m_path)
            return dir + name;
    }
    return QString();
}

Result<MatchRecord> RecoveryFiles::read(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<MatchRecord>::failure(
            QStringLiteral("「%1」を読めません（%2）。").arg(native(path), file.errorString()));
    return recordFromJson(file.readAll(), native(path));
}
