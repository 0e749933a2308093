/*
 * Keeps track of which parts of the match differ from the record and turns them into a change
 * entry on request. The constructor builds a table from a cell and aspect to a record key and a
 * reader, and hooks up the log's signals. The note methods then collect readers, and the lowest
 * changed index of the log and the story, without reading a value. change() runs the readers, and
 * clear() starts the next round once the entry is recorded. The readers hold references to the
 * sheet and the clock and pointers to cells, so those must outlive this object.
 */
#include "console/undo/sheet_changes.h"

#include "console/log/match_log.h"
#include "console/match_clock.h"
#include "console/match_sheet.h"
#include "console/recovery/match_snapshot.h"
#include "console/recovery/snapshot_json.h"
#include "console/side_columns.h"
#include "console/story/match_story.h"
#include "console/undo/sheet_step.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Joins the parts with dots: side "a", name "b" and row 3 give "a.b.3", and a negative row leaves
// the last part off, "a.b".
QString key(const char *side, const char *name, int row = -1) {
    QString key = QLatin1String(side) + u'.' + QLatin1String(name);
    return row < 0 ? key : key + u'.' + QString::number(row);
}

template <typename Entry, typename Encode>
RecordTail tailOf(const QString &list, const QList<Entry> &entries, qsizetype from, Encode encode) {
    // A from equal to the list's size gives a tail without entries, which still carries where the
    // list now ends.
    RecordTail tail{list, from, {}};
    for (qsizetype i = from; i < entries.size(); ++i)
        tail.entries.append(encode(entries[i]));
    return tail;
}

} // namespace

SheetChanges::SheetChanges(const MatchSheet &sheet, const MatchLog &log, const MatchClock &clock)
    : m_sheet(sheet)
    , m_log(log) {
    using Aspect = SheetPlace::Aspect;
    for (Side side : {Side::Home, Side::Away}) {
        const char *name = side == Side::Home ? SnapshotKey::Home : SnapshotKey::Away;
        const SideCells &cells = sheet.cells(side);
        for (const SideColumn &column : sideColumns()) {
            for (int row = 0; row < column.rows(); ++row) {
                const QWidget *cell = column.cell(cells, row);
                if (!column.typed()) {
                    // isHidden tells of the button's own state; isVisible would also be false
                    // while a parent is not shown.
                    addPlace(cell, int(Aspect::Button), key(name, column.key, row),
                             [cell] { return QJsonValue(cell->isHidden()); });
                    continue;
                }
                const QLineEdit *text = column.textCell(cells, row);
                addPlace(cell, int(Aspect::Text), key(name, column.key, row),
                         [text] { return QJsonValue(text->text()); });
                // A name cell is two places, its text and its mark, since typing changes the one
                // and player events the other. Each has its own key.
                if (column.kind == ColumnKind::Names)
                    addPlace(cell, int(Aspect::BackColour), key(name, SnapshotKey::Marks, row),
                             [text] { return markToJson(nameMark(text)); });
            }
        }
        const QLabel *score = cells.score;
        addPlace(score, int(Aspect::Text), key(name, SnapshotKey::Score),
                 [score] { return QJsonValue(score->text()); });
    }
    addPlace(sheet.period, int(Aspect::Text), QLatin1String(SnapshotKey::Period),
             [&sheet] { return QJsonValue(sheet.periodText()); });
    addPlace(sheet.report, int(Aspect::Text), QLatin1String(SnapshotKey::Report),
             [&sheet] { return QJsonValue(reportBoxText(sheet.report)); });
    addPlace(sheet.report, int(Aspect::Waiting), QLatin1String(SnapshotKey::WaitingParts),
             [&sheet] { return waitingPartsToJson(sheet.waitingParts()); });
    // The event kind and the kick-off have no SheetPlace, so their readers stand outside the table
    // and have note methods of their own.
    m_readKind = [&sheet] { return kindToJson(sheet.selectedKind()); };
    m_readKickOff = [&clock] { return timeToJson(clock.kickOffTime()); };

    connect(&log, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex &, int first) { noteLogFrom(first); });
    // A copy that completes an earlier entry moves it to the end.
    connect(&log, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex &, int first) { noteLogFrom(first); });
    // The first changed row is enough, as the entry rewrites the log from there to its end.
    connect(&log, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft) { noteLogFrom(topLeft.row()); });
    connect(&log, &QAbstractItemModel::modelReset, this, [this] { noteLogFrom(0); });
}

void SheetChanges::addPlace(const QWidget *cell, int aspect, const QString &key, Read read) {
    m_places.insert({cell, aspect}, {key, std::move(read)});
}

// The map holds one reader a key, so a place noted several times between two entries is written
// once, with its latest value.
void SheetChanges::noteKey(const QString &key, const Read &read) {
    m_changed.insert(key, read);
}

// A place that the constructor did not register has no key in the record and is passed over. An
// example is the enabled state of a button: its place is known, but its reader gives just whether
// it is hidden.
void SheetChanges::notePlace(const SheetPlace &place) {
    const auto known = m_places.constFind({place.cell, int(place.aspect)});
    if (known != m_places.cend())
        noteKey(known->first, known->second);
}

void SheetChanges::noteKind() {
    noteKey(QLatin1String(SnapshotKey::Kind), m_readKind);
}

void SheetChanges::noteKickOff() {
    noteKey(QLatin1String(SnapshotKey::KickOff), m_readKickOff);
}

// Keeps the lowest index noted since the last clear: 7, then 4, then 9 leaves 4.
void SheetChanges::noteLogFrom(qsizetype first) {
    m_logFrom = qMin(first, m_logFrom.value_or(first));
}

void SheetChanges::noteStoryFrom(qsizetype first) {
    m_storyFrom = qMin(first, m_storyFrom.value_or(first));
}

void SheetChanges::noteWhole() {
    m_whole = true;
}

bool SheetChanges::isEmpty() const {
    return !m_whole && m_changed.isEmpty() && !m_logFrom && !m_storyFrom;
}

// Being const, it leaves the notes in place until clear(). A noted whole match does not show in
// the result; whole() tells of that.
RecordChange SheetChanges::change() const {
    RecordChange change;
    for (auto place = m_changed.cbegin(); place != m_changed.cend(); ++place)
        change.places.insert(place.key(), place.value()());
    // The list may have become shorter since it was noted, as when an undo takes entries out.
    // Noted from 5 with 3 entries left, the tail starts at 3 and is empty.
    if (m_logFrom)
        change.tails.append(tailOf(QLatin1String(SnapshotKey::Log), m_log.entries(),
                                   qMin(*m_logFrom, m_log.entries().size()), logEntryToJson));
    if (m_storyFrom && m_sheet.story)
        change.tails.append(tailOf(QLatin1String(SnapshotKey::Story), *m_sheet.story,
                                   qMin(*m_storyFrom, m_sheet.story->size()), storyEntryToJson));
    return change;
}

void SheetChanges::clear() {
    m_changed.clear();
    m_logFrom.reset();
    m_storyFrom.reset();
    m_whole = false;
}
