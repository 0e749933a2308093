/*
 * Holds the copied texts as rows of a Qt list model and tells views of each change in the form it
 * took: a row inserted, moved or changed, or the whole list reset. Undoing an operation rewrites
 * entries where they are and removes none, so the row numbers in a ListTail still fit when the
 * operation is made again. Display and saved file build their text from the same lead.
 */
#include "console/log/match_log.h"

#include "common/text/line_breaks.h"

#include <QFont>

namespace {

QString gap() {
    return QStringLiteral("  ");
}

} // namespace

MatchLog::MatchLog(WallClock now, QObject *parent)
    : QAbstractListModel(parent)
    , m_now(wallClockOr(std::move(now))) {}

void MatchLog::append(const QString &text) {
    if (text.isEmpty())
        return;
    if (!m_entries.isEmpty()) {
        const LogEntry &last = m_entries.constLast();
        // A repeat is dropped whole, so the entry keeps the time of its first copy. After an
        // undone entry the same text is added again, as that one no longer stands.
        if (!last.undone && last.text == text)
            return;
    }
    const int row = int(m_entries.size());
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append({m_now(), text});
    endInsertRows();
}

void MatchLog::appendInPlaceOf(const QString &text, qsizetype row) {
    if (text.isEmpty() || row < 0 || row >= m_entries.size() || m_entries[row].undone) {
        append(text);
        return;
    }
    const qsizetype last = m_entries.size() - 1;
    if (row < last) {
        // Qt names the destination as the row to insert before, counted while the moved row is
        // still in place, whereas QList::move takes the final position. With five entries and row
        // 2, that is 5 here and 4 below. The last row must not come here: Qt refuses a move onto
        // itself.
        beginMoveRows(QModelIndex(), int(row), int(row), QModelIndex(), int(last + 1));
        m_entries.move(row, last);
        endMoveRows();
    }
    setEntry(last, {m_now(), text});
}

void MatchLog::replace(const LogEntries &entries) {
    beginResetModel();
    m_entries = entries;
    // Added to at every copy: shared with a snapshot, it would be copied whole then.
    m_entries.detach();
    endResetModel();
}

void MatchLog::takeBack(const ListTail<LogEntry> &copied) {
    for (qsizetype i = 0; i < copied.after.size(); ++i) {
        // Positions that had an entry before the operation get it back; those past the end of
        // `before` were added by it. With `first` 3, one entry before and two after, row 3 is
        // restored and row 4 marked undone.
        if (i < copied.before.size()) {
            setEntry(copied.first + i, copied.before[i]);
        } else {
            LogEntry undone = copied.after[i];
            undone.undone = true;
            setEntry(copied.first + i, undone);
        }
    }
}

void MatchLog::makeAgain(const ListTail<LogEntry> &copied) {
    for (qsizetype i = 0; i < copied.after.size(); ++i)
        setEntry(copied.first + i, copied.after[i]);
}

void MatchLog::setEntry(qsizetype row, const LogEntry &entry) {
    // An entry the log no longer holds, as when another log was put in its place, stays gone.
    if (row >= m_entries.size() || m_entries[row] == entry)
        return;
    m_entries[row] = entry;
    const QModelIndex changed = index(int(row));
    // No roles are named, which tells views that all may have changed: text, font and whether the
    // entry stands.
    emit dataChanged(changed, changed);
}

QString MatchLog::fileText() const {
    QString text;
    for (const LogEntry &entry : m_entries)
        text += entryLead(entry) + withCrLf(entry.text) + crLf();
    return text;
}

QString MatchLog::timeText(const QDateTime &time) {
    return time.toLocalTime().toString(QStringLiteral("HH:mm:ss"));
}

QString MatchLog::undoneLabel() {
    return QStringLiteral("（取り消し）");
}

QString MatchLog::entryLead(const LogEntry &entry) {
    return timeText(entry.time) + gap() + (entry.undone ? undoneLabel() : QString());
}

int MatchLog::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant MatchLog::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= m_entries.size())
        return QVariant();
    const LogEntry &entry = m_entries.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return entryLead(entry) + withLf(entry.text);
    case Qt::FontRole:
        if (entry.undone) {
            QFont struck;
            struck.setStrikeOut(true);
            return struck;
        }
        return QVariant();
    case TextRole:
        return entry.text;
    case StandsRole:
        return !entry.undone;
    default:
        return QVariant();
    }
}
