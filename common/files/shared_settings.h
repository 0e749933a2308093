#pragma once

#include "common/files/ini_text.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <optional>

// The one settings file both programs read and write: ~/.config/Kicktalk/Kicktalk.ini on Linux
// and %APPDATA%\Kicktalk\Kicktalk.ini on Windows, an INI file as QSettings reads it. Its keys
// stand at the top level: rosterFolder (the roster folder both programs' dialogs start in),
// kicktalkZoom and rosterpadZoom (each window's chosen zoom in percent), lineStyle and the line…
// keys of the operator's own templates (Kicktalk's line style), postService (where Kicktalk's posts
// go), homeRoster and awayRoster (the roster file each side of Kicktalk loaded last).
//
// The file is read and written here, not through QSettings, which waits without end for a pipe
// or a device put in the file's place and for a lock that a stuck program holds, and which writes
// the whole file anew at every change, dropping its comments and every value that it cannot read
// back as it was (a folder name that is no UTF-8). Here a read never waits and reads no more than
// ReadLimit bytes; a change rewrites only its key's line, keeping every other byte, and goes
// through the safe save under the lock QSettings also takes, waited for LockWaitMs at most. A
// change that cannot be written yet is used all the same, and written as soon as it can be.
class SettingsSnapshot;

class SharedSettings : public QObject {
    Q_OBJECT

public:
    // A file larger than this is not read.
    static constexpr qsizetype ReadLimit = 8 * 1024 * 1024;
    static constexpr int LockWaitMs = 5;
    // How often a change that could not be written is tried again.
    static constexpr int RetryMs = 1000;

    // The program's settings.
    static SharedSettings &instance();

    QString path() const;
    QString lockPath() const;
    // From now on the file is kept in `folder` (as QSettings::setPath does), not in the user's
    // settings folder, and what was told of the former file is forgotten. Tests keep their
    // settings apart so.
    void keepIn(const QString &folder);

    // The settings as they stand now: the file as read, and the changes not written yet.
    SettingsSnapshot read();
    IniValue value(const QString &key);
    // Makes `changes` (and any still waiting) in the file; true when they are written now. While
    // a retry is due, they wait for it.
    bool change(const QList<IniChange> &changes);
    bool setValue(const QString &key, const QString &text);

signals:
    // A problem with the file, told once in a run: the file cannot be read, or a change could
    // not be written yet.
    void problem(const QString &text);

private:
    explicit SharedSettings(QObject *parent);
    // Tries the changes still waiting once more, as the program ends.
    ~SharedSettings() override;

    // The file's bytes (none where there is no file), or the problem, told.
    std::optional<QByteArray> readBytes();
    // Writes the changes waiting; true when they are written.
    bool writeWaiting();
    bool writeLocked();
    QString holderOfLock() const;
    void tell(const QString &text);

    using Changes = QMap<QString, std::optional<QString>>;

    QString m_folder; // where the file is kept instead of the user's settings folder
    Changes m_waiting;
    QSet<QString> m_told;
    QTimer m_retry;
    int m_lockFailures = 0; // in a row
};

// The settings at one moment: the file as it was read (nothing when it could not be), with the
// changes not written yet.
class SettingsSnapshot {
public:
    // A change not written yet, or else what the file holds.
    IniValue value(const QString &key) const;

private:
    friend class SharedSettings;
    SettingsSnapshot(std::optional<IniText> file, QMap<QString, std::optional<QString>> waiting)
        : m_file(std::move(file))
        , m_waiting(std::move(waiting)) {}

    std::optional<IniText> m_file;
    QMap<QString, std::optional<QString>> m_waiting;
};
