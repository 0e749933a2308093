#pragma once

#include "console/wall_clock.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QString>

// One text that went to the clipboard, and when.
struct LogEntry {
    QDateTime time; // UTC
    QString text;   // as copied, line breaks as CR LF

    bool operator==(const LogEntry &other) const {
        return time == other.time && text == other.text;
    }
};

using LogEntries = QList<LogEntry>;

// The match log: every text the console put on the clipboard, oldest first, each with the wall
// clock time of the copy. As a list model each row shows "hh:mm:ss  text" in local time.
class MatchLog : public QAbstractListModel {
    Q_OBJECT

public:
    // The role that holds an entry's text alone, without its time.
    static constexpr int TextRole = Qt::UserRole;

    explicit MatchLog(WallClock now = WallClock(), QObject *parent = nullptr);

    // Adds a copied text, unless it is empty or the same as the last entry's.
    void append(const QString &text);
    // Puts another log in place of this one, as restoring a match does.
    void replace(const LogEntries &entries);

    const LogEntries &entries() const { return m_entries; }

    // The whole log as a text file's contents: each entry with its time before its first line,
    // every line ending in CR LF.
    QString fileText() const;
    // "hh:mm:ss" in local time.
    static QString timeText(const QDateTime &time);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    WallClock m_now;
    LogEntries m_entries;
};
