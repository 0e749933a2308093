#include "console/recovery/recovery_files.h"

#include "common/files/disk_sync.h"
#include "common/files/safe_save.h"
#include "console/recovery/match_record.h"
#include "console/recovery/snapshot_json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <tuple>

namespace {

const QString RecordSuffix = QStringLiteral(".record");
const QStringList MatchFilePatterns = {QStringLiteral("*.record"), QStringLiteral("*.json")};

// Runs that took the same number at the same moment try the next ones, up to this many.
constexpr int NumberTries = 100;
// A record grows to this before it is compacted, or to half its whole match if that is more.
constexpr qint64 CompactionBytes = 256 * 1024;
// Larger than any match of ours: a file a reader leaves alone.
constexpr qint64 MaxMatchFileBytes = 32 * 1024 * 1024;

QString lockPath(const QString &matchFolder) {
    return matchFolder + QStringLiteral(".lock");
}

// Only the owner's process ending frees a lock: a match may run for hours without touching it.
std::unique_ptr<QLockFile> lockFor(const QString &matchFolder) {
    auto lock = std::make_unique<QLockFile>(lockPath(matchFolder));
    lock->setStaleLockTime(0);
    return lock;
}

// Whether a lock can be tried at `lockFile`: nothing is there, or an ordinary file. QLockFile
// reads the owner from a lock file that is there, and would wait for ever on a pipe in its
// place; anything else there counts as a lock held.
bool lockPlaceUsable(const QString &lockFile) {
    const QFileInfo place(lockFile);
    return !place.exists() || place.isFile();
}

// A run's number as decimal digits without leading zeros, of any length.
QString numberText(QStringView digits) {
    qsizetype zeros = 0;
    while (zeros < digits.size() - 1 && digits[zeros] == u'0')
        ++zeros;
    return digits.mid(zeros).toString();
}

QString nextNumber(QString number) {
    for (qsizetype i = number.size() - 1; i >= 0; --i) {
        if (number[i] != u'9') {
            number[i] = QChar(number[i].unicode() + 1);
            return number;
        }
        number[i] = u'0';
    }
    return u'1' + number;
}

// A run's place among the matches kept. Runs are numbered in the order they took their
// folders; a folder named by its start time alone, as runs were named before they had numbers,
// ranks below every numbered one, and among its kind by that name.
struct RunRank {
    QString number; // "0" for a folder named by time alone
    QString name;

    bool operator<(const RunRank &other) const {
        return std::make_tuple(number.size(), number, name) <
               std::make_tuple(other.number.size(), other.number, other.name);
    }
};

// The rank of a folder in the matches folder, or none for a folder that is no run's.
std::optional<RunRank> rankOf(const QString &name) {
    static const QRegularExpression numbered(QStringLiteral("^match-(\\d+)-\\d{8}-\\d{6}$"));
    static const QRegularExpression timed(QStringLiteral("^match-\\d{8}-\\d{6}-\\d{3}(_\\d)?$"));
    const QRegularExpressionMatch run = numbered.match(name);
    if (run.hasMatch())
        return RunRank{numberText(run.capturedView(1)), name};
    if (timed.match(name).hasMatch())
        return RunRank{QStringLiteral("0"), name};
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

// A run's files of its match, the newest first: each bears the number of its write.
QStringList matchFiles(const QString &matchFolder) {
    QStringList files = QDir(matchFolder).entryList(MatchFilePatterns, QDir::Files);
    std::sort(files.begin(), files.end(), [](const QString &a, const QString &b) {
        const QString first = QFileInfo(a).completeBaseName();
        const QString second = QFileInfo(b).completeBaseName();
        return std::make_tuple(second.size(), second) < std::make_tuple(first.size(), first);
    });
    return files;
}

QString native(const QString &path) {
    return QDir::toNativeSeparators(path);
}

QString writeProblem(const QString &path, const QString &reason) {
    return QStringLiteral("試合を「%1」に保存できません。%2試合はこのまま続けられます。")
        .arg(native(path), reason);
}

// The folder where `lockFile` could not be made, and why; a lock another program holds names
// that program.
QString lockProblem(const QLockFile &lock, const QString &lockFile) {
    const QString folder = QFileInfo(lockFile).absolutePath();
    if (lock.error() != QLockFile::LockFailedError)
        return writeProblem(folder, writeFailureReason(lockFile, 1, nullptr));
    qint64 pid = 0;
    QString host, program;
    if (!lock.getLockInfo(&pid, &host, &program))
        return writeProblem(folder,
                            QStringLiteral("「%1」が使われています。").arg(native(lockFile)));
    return writeProblem(folder, QStringLiteral("「%1」を %2（プロセス %3）が使っています。")
                                    .arg(native(lockFile), program)
                                    .arg(pid));
}

// Writes all of `bytes` at the end of `file`; a write that fails is cut off again, so that the
// file ends as it did. `durability` says whether to wait for the disk.
Problem addTo(QFile &file, const QByteArray &bytes, RecoveryFiles::Durability durability) {
    const qint64 size = file.size();
    const bool written = file.write(bytes) == bytes.size();
    if (written && (durability == RecoveryFiles::Durability::Quick || syncToDisk(file.handle())))
        return std::nullopt;
    const Problem problem =
        writeProblem(file.fileName(), writeFailureReason(file.fileName(), bytes.size(), &file));
    file.resize(size);
    return problem;
}

Result<SavedMatch> readFile(const QString &path) {
    using Read = Result<SavedMatch>;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Read::failure(
            QStringLiteral("「%1」を読めません（%2）。").arg(native(path), file.errorString()));
    if (file.size() > MaxMatchFileBytes)
        return Read::failure(
            QStringLiteral("「%1」は大きすぎるため、復元できません。").arg(native(path)));
    const QByteArray bytes = file.readAll();
    SavedMatch saved;
    if (path.endsWith(RecordSuffix)) {
        Result<ReplayedRecord> record = replayRecord(bytes, native(path));
        if (!record.ok())
            return Read::failure(record.problem());
        saved.match = std::move(record.value().match);
        saved.record = bytes.left(record.value().replayedBytes);
        if (record.value().tailCut)
            saved.cutFile = native(path);
        return Read::success(std::move(saved));
    }
    // A whole match a file, from before the record: its record is that match.
    Result<MatchSnapshot> match = snapshotFromJson(bytes, native(path));
    if (!match.ok())
        return Read::failure(match.problem());
    saved.match = std::move(match).value();
    saved.record = wholeEntry(snapshotToJson(saved.match));
    return Read::success(std::move(saved));
}

} // namespace

RecoveryFiles::RecoveryFiles(const QDateTime &startUtc)
    : m_start(startUtc.toUTC().toString(QStringLiteral("yyyyMMdd-HHmmss"))) {}

RecoveryFiles::~RecoveryFiles() = default;

QString RecoveryFiles::folder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/matches");
}

Problem RecoveryFiles::append(const QByteArray &entries, Durability durability) {
    if (!m_lock) {
        if (const Problem problem = claimFolder())
            return problem;
    }
    if (!m_file)
        return startFile(entries, durability);
    if (const Problem problem = addTo(*m_file, entries, durability))
        return problem;
    m_addedBytes += entries.size();
    if (m_compacting)
        *m_compacting += entries;
    return std::nullopt;
}

Problem RecoveryFiles::write(const MatchSnapshot &snapshot, Durability durability) {
    return append(wholeEntry(snapshotToJson(snapshot)), durability);
}

Problem RecoveryFiles::startFile(const QByteArray &entries, Durability durability) {
    const QString path = m_folder +
                         QStringLiteral("/%1").arg(m_generation + 1, 10, 10, QLatin1Char('0')) +
                         RecordSuffix;
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
        return writeProblem(path, writeFailureReason(path, entries.size(), file.get()));
    // A file begun but not written leaves nothing behind: the record before stays the newest.
    if (const Problem problem = addTo(*file, entries, durability)) {
        file->close();
        file->remove();
        return problem;
    }
    m_file = std::move(file);
    ++m_generation;
    m_wholeBytes = entries.size();
    m_addedBytes = 0;
    // Once this run's match is there, it counts among the matches kept.
    if (!m_oldMatchesRemoved) {
        removeOldMatches();
        m_oldMatchesRemoved = true;
    }
    return std::nullopt;
}

void RecoveryFiles::syncSoon(std::function<void(const QString &problem)> failed) {
    if (!m_file)
        return;
    m_worker.sync(m_file, &m_context, [path = m_file->fileName(), failed = std::move(failed)] {
        failed(writeProblem(path, writeFailureReason(path, 1, nullptr)));
    });
}

bool RecoveryFiles::wantsCompaction() const {
    return m_file && !m_compacting && m_addedBytes > qMax(CompactionBytes, m_wholeBytes / 2);
}

void RecoveryFiles::compactSoon(const MatchSnapshot &match, std::function<void(Problem)> done) {
    m_compacting = QByteArray();
    m_worker.encode(match, &m_context, [this, done = std::move(done)](const QByteArray &whole) {
        finishCompaction(whole, done);
    });
}

void RecoveryFiles::finishCompaction(const QByteArray &whole,
                                     const std::function<void(Problem)> &done) {
    const QByteArray added = m_compacting.value_or(QByteArray());
    m_compacting.reset();
    std::shared_ptr<QFile> old = std::exchange(m_file, nullptr);
    const Problem problem = startFile(whole + added, Durability::Quick);
    if (problem) {
        m_file = std::move(old); // the record goes on where it was
    } else {
        m_wholeBytes = whole.size();
        m_addedBytes = added.size();
        syncSoon([done](const QString &problem) { done(problem); });
        // Once the new file is on the disk, the old one goes.
        m_worker.retire(std::move(old));
    }
    done(problem);
}

Problem RecoveryFiles::compactNow(const MatchSnapshot &match) {
    if (!m_file)
        return std::nullopt;
    std::shared_ptr<QFile> old = std::exchange(m_file, nullptr);
    if (const Problem problem = startFile(wholeEntry(snapshotToJson(match)), Durability::OnDisk)) {
        m_file = std::move(old);
        return problem;
    }
    // After any wait for the disk that still holds it.
    m_worker.retire(std::move(old));
    return std::nullopt;
}

Problem RecoveryFiles::claimFolder() {
    const QString matches = folder();
    if (!QDir().mkpath(matches))
        return writeProblem(matches, QStringLiteral("フォルダーを作れません。"));
    // The number is taken under the lock of the whole folder when it can be had at once, so
    // that runs starting at the same moment take different ones; when another program holds
    // it, each number tried is taken by its own lock and its folder's creation, which only one
    // run can make. The wall clock plays no part: it may be wrong by days.
    const QString numberingPath = matches + QStringLiteral("/numbering.lock");
    QLockFile numbering(numberingPath);
    if (lockPlaceUsable(numberingPath))
        numbering.tryLock(0);
    const QList<RunRank> runs = latestFirst();
    QString number = runs.isEmpty() ? QStringLiteral("0") : runs.constFirst().number;
    for (int tries = 0; tries < NumberTries; ++tries) {
        number = nextNumber(number);
        const QString path =
            matches + QStringLiteral("/match-%1-%2").arg(number.rightJustified(6, u'0'), m_start);
        if (!lockPlaceUsable(lockPath(path)))
            continue;
        std::unique_ptr<QLockFile> lock = lockFor(path);
        if (!lock->tryLock(0)) {
            if (lock->error() == QLockFile::LockFailedError)
                continue; // another run took this number
            return lockProblem(*lock, lockPath(path));
        }
        if (!QDir().mkdir(path)) {
            if (QFileInfo::exists(path))
                continue;
            return writeProblem(path, QStringLiteral("フォルダーを作れません。"));
        }
        m_folder = path;
        m_lock = std::move(lock);
        return std::nullopt;
    }
    return lockProblem(numbering, numberingPath);
}

void RecoveryFiles::removeOldMatches() const {
    qsizetype kept = 0;
    for (const RunRank &run : latestFirst()) {
        const QString path = runPath(run);
        // A folder without a match counts for nothing; the latest matches stay, this run's too.
        if (matchFiles(path).isEmpty() || ++kept <= KeptMatches || path == m_folder)
            continue;
        // A match still running elsewhere holds its lock and stays.
        std::unique_ptr<QLockFile> lock = lockFor(path);
        if (lockPlaceUsable(lockPath(path)) && lock->tryLock(0))
            QDir(path).removeRecursively();
    }
}

QStringList RecoveryFiles::earlierMatches() const {
    QStringList earlier;
    for (const RunRank &run : latestFirst()) {
        const QString path = runPath(run);
        if (path != m_folder && !matchFiles(path).isEmpty())
            earlier.append(path);
    }
    return earlier;
}

QString RecoveryFiles::previousMatch() const {
    return earlierMatches().value(0);
}

Result<SavedMatch> RecoveryFiles::read(const QString &matchFolder) {
    // The newest file can be cut short by a kill during its making; the one before is whole.
    const QStringList files = matchFiles(matchFolder);
    std::optional<Result<SavedMatch>> newest;
    for (const QString &name : files) {
        Result<SavedMatch> match = readFile(matchFolder + u'/' + name);
        if (match.ok())
            return match;
        if (!newest)
            newest = std::move(match);
    }
    if (newest)
        return std::move(*newest);
    return Result<SavedMatch>::failure(
        QStringLiteral("「%1」に試合の記録がありません。").arg(native(matchFolder)));
}
