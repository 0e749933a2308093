#pragma once

#include "console/recovery/match_record.h"

#include <QHash>
#include <QJsonValue>
#include <QMap>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class MatchClock;
class MatchLog;
struct MatchSheet;
struct SheetPlace;
class QWidget;

// What changed in the window since the match record's last entry: the places, by the keys the
// record knows them by, and how far back the match log and the story changed. The values are
// read from the window when the entry is made, so the window holds no copy of the match to
// compare with. The log tells of its changes itself; the rest is noted as the undo steps, the
// typing and the event-kind choice make them.
class SheetChanges : public QObject {
    Q_OBJECT

public:
    SheetChanges(const MatchSheet &sheet, const MatchLog &log, const MatchClock &clock);

    void notePlace(const SheetPlace &place);
    void noteKind();
    void noteKickOff();
    // The story changed from its entry `first` on.
    void noteStoryFrom(qsizetype first);
    // Everything, as a restore changes it: the next entry is a whole match.
    void noteWhole();

    bool isEmpty() const;
    bool whole() const { return m_whole; }
    // The change entry of what changed, with the values the window shows now.
    RecordChange change() const;
    // What changed is in the record now.
    void clear();

private:
    using Read = std::function<QJsonValue()>;
    void addPlace(const QWidget *cell, int aspect, const QString &key, Read read);
    void noteKey(const QString &key, const Read &read);
    void noteLogFrom(qsizetype first);

    const MatchSheet &m_sheet;
    const MatchLog &m_log;
    // Each place's key and how its value is read, by the cell and aspect of the place.
    QHash<QPair<const QWidget *, int>, QPair<QString, Read>> m_places;
    Read m_readKind;
    Read m_readKickOff;
    QMap<QString, Read> m_changed;
    std::optional<qsizetype> m_logFrom;
    std::optional<qsizetype> m_storyFrom;
    bool m_whole = false;
};
