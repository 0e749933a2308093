/*
 * Holds changed settings in memory until the file has them. A change goes into m_waiting, and
 * writeWaiting() either empties that map after writeLocked() succeeds or starts the one-shot timer
 * that calls it again. writeLocked() takes the lock, reads the file afresh, applies the whole map
 * and saves the result. Reads lay the same map over the file's content, so a caller sees its
 * change whether or not it is written. Problems leave through tell().
 */
#include "common/files/shared_settings.h"

#include "common/files/ordinary_file.h"
#include "common/files/safe_save.h"
#include "common/files/settings_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QPointer>

namespace {

QString forMessage(const QString &path) {
    return QDir::toNativeSeparators(path);
}

const QString KeptAnyway =
    QStringLiteral("変えた設定はこのまま使い、書き込めるようになったら保存します。");

} // namespace

SharedSettings &SharedSettings::instance() {
    // Made with the application, and gone with it.
    static QPointer<SharedSettings> settings;
    // QPointer turns null when the application object deletes its child, so a call under a later
    // application object makes new settings instead of using a dangling pointer.
    if (!settings)
        settings = new SharedSettings(QCoreApplication::instance());
    return *settings;
}

SharedSettings::SharedSettings(QObject *parent)
    : QObject(parent) {
    m_retry.setSingleShot(true);
    m_retry.setInterval(RetryMs);
    connect(&m_retry, &QTimer::timeout, this, &SharedSettings::writeWaiting);
}

SharedSettings::~SharedSettings() {
    // One last try, without writeWaiting(), whose retry timer could no longer fire. Changes that
    // fail here are lost.
    if (!m_waiting.isEmpty())
        writeLocked();
}

QString SharedSettings::path() const {
    const QString folder = m_folder.isEmpty() ? userSettingsFolder() : m_folder;
    return folder + QStringLiteral("/Kicktalk/Kicktalk.ini");
}

QString SharedSettings::lockPath() const {
    return path() + QStringLiteral(".lock");
}

void SharedSettings::keepIn(const QString &folder) {
    m_folder = folder;
    // Changes still waiting for the former file are dropped, neither written there nor carried
    // over to the new one.
    m_waiting.clear();
    m_told.clear();
    m_lockFailures = 0;
    m_retry.stop();
}

SettingsSnapshot SharedSettings::read() {
    std::optional<QByteArray> bytes = readBytes();
    std::optional<IniText> file;
    if (bytes)
        file.emplace(std::move(*bytes));
    return SettingsSnapshot(std::move(file), m_waiting);
}

IniValue SharedSettings::value(const QString &key) {
    return read().value(key);
}

IniValue SettingsSnapshot::value(const QString &key) const {
    if (const auto waiting = m_waiting.constFind(key); waiting != m_waiting.cend()) {
        // An entry without text answers with an empty value and does not fall through to what the
        // file still holds.
        if (!*waiting)
            return {};
        return {IniValue::Form::Text, **waiting, true};
    }
    return m_file ? m_file->value(key) : IniValue();
}

bool SharedSettings::change(const QList<IniChange> &changes) {
    for (const IniChange &change : changes)
        m_waiting.insert(change.key, change.text);
    // While earlier changes wait for their retry, this one waits with them: a lock that was held
    // is not asked for again at every change.
    if (m_retry.isActive())
        return false;
    return writeWaiting();
}

bool SharedSettings::setValue(const QString &key, const QString &text) {
    return change({{key, text}});
}

std::optional<QByteArray> SharedSettings::readBytes() {
    const QString file = path();
    // No file counts as an empty one, so the first save can create it. An empty optional is kept
    // for a file that is there but cannot be read, which stops writeLocked() from replacing it.
    if (!QFileInfo::exists(file))
        return QByteArray();
    // Opened without waiting: a pipe or a device in the file's place never holds the program.
    Result<FileStart> read = readOrdinaryFile(file, ReadLimit);
    QString reason;
    if (!read.ok())
        reason = read.problem();
    else if (!read.value().wholeFile)
        reason = QStringLiteral("%1 MiB より大きいファイルです。").arg(ReadLimit / (1024 * 1024));
    else
        return std::move(read).value().bytes;
    tell(QStringLiteral("設定ファイル「%1」を読めません。%2初めの設定を使い、変えた設定は"
                        "読めるようになったら保存します。")
             .arg(forMessage(file), reason));
    return std::nullopt;
}

bool SharedSettings::writeWaiting() {
    if (m_waiting.isEmpty())
        return true;
    if (writeLocked()) {
        m_waiting.clear();
        return true;
    }
    m_retry.start();
    return false;
}

bool SharedSettings::writeLocked() {
    const QString file = path();
    // The folder has to exist before the lock, since QLockFile creates its file there.
    if (!QDir().mkpath(QFileInfo(file).path())) {
        tell(saveFailure(file, writeFailureReason(file, 0, nullptr)) + KeptAnyway);
        return false;
    }
    // QLockFile would wait for a pipe in the lock's place to be written.
    const QFileInfo lockInfo(lockPath());
    if (lockInfo.exists() && !lockInfo.isFile()) {
        tell(QStringLiteral("設定ファイルのロック「%1」は普通のファイルではありません。")
                 .arg(forMessage(lockPath())) +
             KeptAnyway);
        return false;
    }
    QLockFile lock(lockPath());
    if (!lock.tryLock(LockWaitMs)) {
        // A lock held for a moment is another program writing; one held past a retry is stuck.
        if (++m_lockFailures > 1)
            tell(QStringLiteral("設定ファイル「%1」は、%2が書き込み中のままです。")
                     .arg(forMessage(file), holderOfLock()) +
                 KeptAnyway);
        return false;
    }
    // Held once, then taken, then held again tells nothing, because the count starts from 0 here.
    m_lockFailures = 0;
    // Read under the lock, so that what another program wrote just now is kept.
    const std::optional<QByteArray> bytes = readBytes();
    // The reason was already told by readBytes().
    if (!bytes)
        return false;
    QList<IniChange> changes;
    for (auto waiting = m_waiting.cbegin(); waiting != m_waiting.cend(); ++waiting)
        changes.append({waiting.key(), waiting.value()});
    const std::optional<QByteArray> changed = IniText(*bytes).changed(changes);
    if (!changed) {
        tell(QStringLiteral("設定ファイル「%1」は、ほかの設定を変えずには書き換えられない形です"
                            "（閉じていない「\"」など）。")
                 .arg(forMessage(file)) +
             KeptAnyway);
        return false;
    }
    // Changes that leave the bytes as they were count as written, without a save.
    if (*changed == *bytes)
        return true;
    if (const Problem problem = saveWholeFile(file, *changed)) {
        tell(*problem + KeptAnyway);
        return false;
    }
    return true;
}

QString SharedSettings::holderOfLock() const {
    // This object never takes the lock; it only reads who left it.
    QLockFile lock(lockPath());
    qint64 pid = 0;
    QString host;
    QString program;
    if (lock.getLockInfo(&pid, &host, &program) && !program.isEmpty())
        return QStringLiteral("%1（プロセス番号 %2）").arg(program).arg(pid);
    return QStringLiteral("ロック「%1」を残したプログラム").arg(forMessage(lockPath()));
}

void SharedSettings::tell(const QString &text) {
    // The whole text is compared, so the same file failing for another reason is told again.
    if (m_told.contains(text))
        return;
    // Noted before the signal goes out, so a slot that leads back here with the same text does not
    // repeat it.
    m_told.insert(text);
    emit problem(text);
}
