#pragma once

#include "console/list_tail.h"
#include "console/wall_clock.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>
#include <QString>

// One text that went to the clipboard, and when; marked once the operation that copied it is
// undone.
struct LogEntry {
    QDateTime time; // UTC
    QString text;   // as copied, line breaks as CR LF
    bool undone = false;

    bool operator==(const LogEntry &other) const {
        return time == other.time && text == other.text && undone == other.undone;
    }
    bool operator!=(const LogEntry &other) const { return !(*this == other); }
};

using LogEntries = QList<LogEntry>;

// The match log: every text the console put on the clipboard, oldest first, each with the wall
// clock time of the copy. As a list model each row shows "hh:mm:ss  text" in local time, an
// undone entry struck through and labelled.
class MatchLog : public QAbstractListModel {
    Q_OBJECT

public:
    // The roles that hold an entry's text alone, without its time, and whether it stands.
    static constexpr int TextRole = Qt::UserRole;
    static constexpr int StandsRole = Qt::UserRole + 1;

    explicit MatchLog(WallClock now = WallClock(), QObject *parent = nullptr);

    // Adds a copied text, unless it is empty or the same as the last entry's, which stands.
    void append(const QString &text);
    // Adds a copied text that completes the entry `row`, normally the last (an IN after its OUT;
    // substitutions made together, whose copy others may follow): while that entry stands, the
    // text takes its place, and a place at the end, so that the log stays in the order of the
    // copies; else as append() does.
    void appendInPlaceOf(const QString &text, qsizetype row);
    // Puts another log in place of this one, as restoring a match does.
    void replace(const LogEntries &entries);

    // What one operation copied, taken back when it is undone: the entries it added are marked
    // undone and the entry it completed comes back. makeAgain() puts what it copied back.
    void takeBack(const ListTail<LogEntry> &copied);
    void makeAgain(const ListTail<LogEntry> &copied);

    const LogEntries &entries() const { return m_entries; }

    // The whole log as a text file's contents: each entry with its time (and the label of an
    // undone one) before its first line, every line ending in CR LF.
    QString fileText() const;
    // "hh:mm:ss" in local time.
    static QString timeText(const QDateTime &time);
    // "（取り消し）", the label of an undone entry.
    static QString undoneLabel();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    void setEntry(qsizetype row, const LogEntry &entry);
    // An entry's time and label, the start of its row and of its line in the file.
    static QString entryLead(const LogEntry &entry);

    WallClock m_now;
    LogEntries m_entries;
};
