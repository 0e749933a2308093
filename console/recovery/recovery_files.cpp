#include "console/recovery/recovery_files.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString SnapshotPattern = QStringLiteral("*.json");

QString lockPath(const QString &matchFolder) {
    return matchFolder + QStringLiteral(".lock");
}

// Only the owner's process ending frees a lock: a match may run for hours without touching it.
std::unique_ptr<QLockFile> lockFor(const QString &matchFolder) {
    auto lock = std::make_unique<QLockFile>(lockPath(matchFolder));
    lock->setStaleLockTime(0);
    return lock;
}

// The names sort by the run's start time, and within a run by the write's number.
QStringList newestFirst(const QString &folder, QDir::Filters filters, const QStringList &names) {
    return QDir(folder).entryList(names, filters | QDir::NoDotAndDotDot,
                                  QDir::Name | QDir::Reversed);
}

QStringList matchFolders() {
    return newestFirst(RecoveryFiles::folder(), QDir::Dirs, {});
}

QStringList snapshotFiles(const QString &matchFolder) {
    return newestFirst(matchFolder, QDir::Files, {SnapshotPattern});
}

QString native(const QString &path) {
    return QDir::toNativeSeparators(path);
}

QString writeProblem(const QString &path, const QString &reason) {
    return QStringLiteral("試合を「%1」に保存できません（%2）。試合はこのまま続けられます。")
        .arg(native(path), reason);
}

Problem writeNewFile(const QString &path, const QByteArray &json,
                     RecoveryFiles::Durability durability) {
    if (durability == RecoveryFiles::Durability::OnDisk) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(json) < 0 || !file.commit())
            return writeProblem(path, file.errorString());
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(json) < 0 ||
        !file.flush()) {
        const Problem problem = writeProblem(path, file.errorString());
        file.remove();
        return problem;
    }
    return std::nullopt;
}

Result<MatchSnapshot> readFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Result<MatchSnapshot>::failure(
            QStringLiteral("「%1」を読めません（%2）。").arg(native(path), file.errorString()));
    return snapshotFromJson(file.readAll(), native(path));
}

} // namespace

RecoveryFiles::RecoveryFiles(const QDateTime &startUtc)
    : m_stamp(startUtc.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))) {}

RecoveryFiles::~RecoveryFiles() = default;

QString RecoveryFiles::folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/matches");
}

Problem RecoveryFiles::write(const MatchSnapshot &snapshot, Durability durability) {
    if (!m_lock) {
        if (const Problem problem = claimFolder())
            return problem;
    }
    const qint64 generation = m_generation + 1;
    const QString path =
        m_folder + QStringLiteral("/%1.json").arg(generation, 10, 10, QLatin1Char('0'));
    if (const Problem problem = writeNewFile(path, m_encoder.encode(snapshot), durability))
        return problem;
    if (!m_lastFile.isEmpty())
        QFile::remove(m_lastFile);
    m_lastFile = path;
    m_generation = generation;
    // Once this run's snapshot is there, it counts among the matches kept.
    if (!m_oldMatchesRemoved) {
        removeOldMatches();
        m_oldMatchesRemoved = true;
    }
    return std::nullopt;
}

Problem RecoveryFiles::claimFolder() {
    const QString matches = folder();
    if (!QDir().mkpath(matches))
        return writeProblem(matches, QStringLiteral("フォルダーを作れません"));
    // Runs started in the same millisecond get different folders, each sorting after the one
    // before.
    for (int run = 1; run <= 9; ++run) {
        const QString suffix = run == 1 ? QString() : QStringLiteral("_%1").arg(run);
        const QString path = matches + QStringLiteral("/match-%1%2").arg(m_stamp, suffix);
        std::unique_ptr<QLockFile> lock = lockFor(path);
        if (lock->tryLock(0)) {
            if (QFileInfo::exists(path))
                continue;
            if (!QDir().mkdir(path))
                return writeProblem(path, QStringLiteral("フォルダーを作れません"));
            m_folder = path;
            m_lock = std::move(lock);
            return std::nullopt;
        }
        if (lock->error() != QLockFile::LockFailedError)
            return writeProblem(lockPath(path), QStringLiteral("ロックできません"));
    }
    return writeProblem(matches, QStringLiteral("ロックできません"));
}

void RecoveryFiles::removeOldMatches() const {
    const QStringList folders = matchFolders();
    for (qsizetype i = KeptMatches; i < folders.size(); ++i) {
        const QString path = folder() + u'/' + folders[i];
        // A match still running elsewhere holds its lock and stays.
        std::unique_ptr<QLockFile> lock = lockFor(path);
        if (path != m_folder && lock->tryLock(0))
            QDir(path).removeRecursively();
    }
}

QString RecoveryFiles::previousMatch() const {
    for (const QString &name : matchFolders()) {
        const QString path = folder() + u'/' + name;
        if (path != m_folder && !snapshotFiles(path).isEmpty())
            return path;
    }
    return QString();
}

Result<MatchSnapshot> RecoveryFiles::read(const QString &matchFolder) {
    // The newest file can be cut short by a kill during its write; the one before is whole.
    const QStringList files = snapshotFiles(matchFolder);
    std::optional<Result<MatchSnapshot>> newest;
    for (const QString &name : files) {
        Result<MatchSnapshot> snapshot = readFile(matchFolder + u'/' + name);
        if (snapshot.ok())
            return snapshot;
        if (!newest)
            newest = std::move(snapshot);
    }
    if (newest)
        return std::move(*newest);
    return Result<MatchSnapshot>::failure(
        QStringLiteral("「%1」に試合の記録がありません。").arg(native(matchFolder)));
}
