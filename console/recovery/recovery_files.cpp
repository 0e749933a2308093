#include "console/recovery/recovery_files.h"

#include "common/files/safe_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <tuple>

namespace {

const QString SnapshotPattern = QStringLiteral("*.json");

// How long a run waits for another that is taking its number at the same moment.
constexpr int NumberingWaitMs = 1000;

QString lockPath(const QString &matchFolder) {
    return matchFolder + QStringLiteral(".lock");
}

// Only the owner's process ending frees a lock: a match may run for hours without touching it.
std::unique_ptr<QLockFile> lockFor(const QString &matchFolder) {
    auto lock = std::make_unique<QLockFile>(lockPath(matchFolder));
    lock->setStaleLockTime(0);
    return lock;
}

// A run's place among the matches kept. Runs are numbered in the order they took their
// folders; a folder named by its start time alone, as runs were named before they had numbers,
// ranks below every numbered one, and among its kind by that name.
struct RunRank {
    qint64 number = 0; // 0 for a folder named by time alone
    QString name;

    bool operator<(const RunRank &other) const {
        return std::tie(number, name) < std::tie(other.number, other.name);
    }
};

// The rank of a folder in the matches folder, or none for a folder that is no run's.
std::optional<RunRank> rankOf(const QString &name) {
    static const QRegularExpression numbered(QStringLiteral("^match-(\\d{1,15})-\\d{8}-\\d{6}$"));
    static const QRegularExpression timed(QStringLiteral("^match-\\d{8}-\\d{6}-\\d{3}(_\\d)?$"));
    const QRegularExpressionMatch run = numbered.match(name);
    if (run.hasMatch())
        return RunRank{run.captured(1).toLongLong(), name};
    if (timed.match(name).hasMatch())
        return RunRank{0, name};
    return std::nullopt;
}

// The runs' folders, the latest run first.
QList<RunRank> latestFirst() {
    QList<RunRank> runs;
    const QStringList names =
        QDir(RecoveryFiles::folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        if (const std::optional<RunRank> rank = rankOf(name))
            runs.append(*rank);
    }
    std::sort(runs.begin(), runs.end(), [](const RunRank &a, const RunRank &b) { return b < a; });
    return runs;
}

QString runPath(const RunRank &run) {
    return RecoveryFiles::folder() + u'/' + run.name;
}

// Within a run the names sort by the write's number, the newest first.
QStringList snapshotFiles(const QString &matchFolder) {
    return QDir(matchFolder).entryList({SnapshotPattern}, QDir::Files, QDir::Name | QDir::Reversed);
}

QString native(const QString &path) {
    return QDir::toNativeSeparators(path);
}

QString writeProblem(const QString &path, const QString &reason) {
    return QStringLiteral("試合を「%1」に保存できません。%2試合はこのまま続けられます。")
        .arg(native(path), reason);
}

// The folder where `lockFile` could not be made, and why.
QString lockProblem(const QLockFile &lock, const QString &lockFile) {
    const QString folder = QFileInfo(lockFile).absolutePath();
    if (lock.error() == QLockFile::LockFailedError)
        return writeProblem(folder, QStringLiteral("ほかの Kicktalk が使っています。"));
    return writeProblem(folder, writeFailureReason(lockFile, 1, nullptr));
}

// A failed write leaves no file of its own: the run's last whole snapshot stays the newest.
Problem writeNewFile(const QString &path, const QByteArray &json,
                     RecoveryFiles::Durability durability) {
    if (durability == RecoveryFiles::Durability::OnDisk) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return writeProblem(path, writeFailureReason(path, json.size(), &file));
        if (const Problem reason = writeAndCommit(file, json))
            return writeProblem(path, *reason);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return writeProblem(path, writeFailureReason(path, json.size(), &file));
    if (file.write(json) != json.size() || !file.flush()) {
        const Problem problem = writeProblem(path, writeFailureReason(path, json.size(), &file));
        file.close();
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
    : m_start(startUtc.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"))) {}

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
        return writeProblem(matches, QStringLiteral("フォルダーを作れません。"));
    // The number is taken under the lock of the whole folder, so that runs starting at the same
    // moment take different ones. The wall clock plays no part: it may be wrong by days.
    const QString numberingPath = matches + QStringLiteral("/numbering.lock");
    QLockFile numbering(numberingPath);
    if (!numbering.tryLock(NumberingWaitMs))
        return lockProblem(numbering, numberingPath);
    const QList<RunRank> runs = latestFirst();
    const qint64 number = runs.isEmpty() ? 1 : runs.constFirst().number + 1;
    const QString path =
        matches + QStringLiteral("/match-%1-%2").arg(number, 6, 10, QLatin1Char('0')).arg(m_start);
    std::unique_ptr<QLockFile> lock = lockFor(path);
    if (!lock->tryLock(0))
        return lockProblem(*lock, lockPath(path));
    if (!QDir().mkdir(path))
        return writeProblem(path, QStringLiteral("フォルダーを作れません。"));
    m_folder = path;
    m_lock = std::move(lock);
    return std::nullopt;
}

void RecoveryFiles::removeOldMatches() const {
    const QList<RunRank> runs = latestFirst();
    for (qsizetype i = KeptMatches; i < runs.size(); ++i) {
        const QString path = runPath(runs[i]);
        // A match still running elsewhere holds its lock and stays.
        std::unique_ptr<QLockFile> lock = lockFor(path);
        if (path != m_folder && lock->tryLock(0))
            QDir(path).removeRecursively();
    }
}

QString RecoveryFiles::previousMatch() const {
    for (const RunRank &run : latestFirst()) {
        const QString path = runPath(run);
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
