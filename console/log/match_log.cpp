#include "console/log/match_log.h"

#include "common/line_breaks.h"

namespace {

QString gap() {
    return QStringLiteral("  ");
}

QString crLf() {
    return QStringLiteral("\r\n");
}

} // namespace

MatchLog::MatchLog(WallClock now, QObject *parent)
    : QAbstractListModel(parent)
    , m_now(wallClockOr(std::move(now))) {}

void MatchLog::append(const QString &text) {
    if (text.isEmpty() || (!m_entries.isEmpty() && m_entries.constLast().text == text))
        return;
    const int row = int(m_entries.size());
    beginInsertRows(QModelIndex(), row, row);
    m_entries.append({m_now(), text});
    endInsertRows();
}

void MatchLog::replace(const LogEntries &entries) {
    beginResetModel();
    m_entries = entries;
    endResetModel();
}

QString MatchLog::fileText() const {
    QString text;
    for (const LogEntry &entry : m_entries)
        text += timeText(entry.time) + gap() + withCrLf(entry.text) + crLf();
    return text;
}

QString MatchLog::timeText(const QDateTime &time) {
    return time.toLocalTime().toString(QStringLiteral("HH:mm:ss"));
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
        return timeText(entry.time) + gap() + withLf(entry.text);
    case TextRole:
        return entry.text;
    default:
        return QVariant();
    }
}
