/*
 * Records what an operation does to the sheet and plays it back in either direction. A SheetPlace
 * names a cell and an aspect of it, and readPlace and writePlace move its value in and out of a
 * variant. The places functions list what a kind of operation may touch. captureStep reads those
 * places, runs the operation, reads them again and keeps the differences, along with the changed
 * ends of the story and the log. The resulting SheetStep writes the stored values back without
 * running the operation again.
 */
#include "console/undo/sheet_step.h"

#include "common/controls/box_text.h"
#include "console/log/clipboard_copy.h"
#include "console/side_columns.h"
#include "console/undo/sheet_changes.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// A text place is a text box, the period box, the report box or a score label.
QString textOf(const QWidget *cell) {
    if (auto *box = qobject_cast<const QLineEdit *>(cell))
        return box->text();
    if (auto *period = qobject_cast<const QComboBox *>(cell))
        return period->currentText();
    if (auto *report = qobject_cast<const QPlainTextEdit *>(cell))
        return boxText(report);
    // The cast is unchecked, so a text place on a widget of another type than these four must get
    // a branch of its own, here and in setTextOf.
    return static_cast<const QLabel *>(cell)->text();
}

void setTextOf(QWidget *cell, const QString &text) {
    if (auto *box = qobject_cast<QLineEdit *>(cell))
        box->setText(text);
    else if (auto *period = qobject_cast<QComboBox *>(cell))
        period->setEditText(text);
    else if (auto *report = qobject_cast<QPlainTextEdit *>(cell))
        report->setPlainText(text);
    else
        static_cast<QLabel *>(cell)->setText(text);
}

// What a player event changes in its row's cell of a column: the mark of a name, the text of a
// count, the state of a button.
SheetPlace::Aspect eventAspect(ColumnKind kind) {
    switch (kind) {
    case ColumnKind::Names:
        return SheetPlace::Aspect::BackColour;
    case ColumnKind::Counts:
        return SheetPlace::Aspect::Text;
    case ColumnKind::Buttons:
        break;
    }
    return SheetPlace::Aspect::Button;
}

} // namespace

// The aspect decides which alternative of the variant comes back, and writePlace asks for the same
// one. The two switches must agree, as std::get throws on a mismatch.
PlaceValue readPlace(const SheetPlace &place) {
    switch (place.aspect) {
    case SheetPlace::Aspect::Text:
        return textOf(place.cell);
    case SheetPlace::Aspect::BackColour:
        // The whole palette is kept rather than a colour, so writing it back also brings back a
        // cell that had no mark.
        return place.cell->palette();
    case SheetPlace::Aspect::Button:
        return ButtonState{place.cell->isEnabled(), !place.cell->isHidden()};
    case SheetPlace::Aspect::Waiting:
        return waitingPartsOf(place.cell);
    }
    Q_UNREACHABLE();
}

void writePlace(MatchSheet &sheet, const SheetPlace &place, const PlaceValue &value) {
    switch (place.aspect) {
    case SheetPlace::Aspect::Text:
        setTextOf(place.cell, std::get<QString>(value));
        return;
    case SheetPlace::Aspect::BackColour:
        place.cell->setPalette(std::get<QPalette>(value));
        return;
    case SheetPlace::Aspect::Button: {
        const auto state = std::get<ButtonState>(value);
        // Goes through the sheet, unlike the other aspects, which are written straight to the
        // cell.
        sheet.setButtonState(static_cast<QPushButton *>(place.cell), state.enabled, state.shown);
        return;
    }
    case SheetPlace::Aspect::Waiting:
        setWaitingPartsOf(place.cell, std::get<QStringList>(value));
        return;
    }
}

// The values stand in the order of the places; captureStep pairs them by index.
QList<PlaceValue> readPlaces(const QList<SheetPlace> &places) {
    QList<PlaceValue> values;
    values.reserve(places.size());
    for (const SheetPlace &place : places)
        values.append(readPlace(place));
    return values;
}

QList<SheetPlace> playerEventPlaces(const MatchSheet &sheet, Side side, int row) {
    const SideCells &cells = sheet.cells(side);
    QList<SheetPlace> places;
    for (const SideColumn &column : sideColumns()) {
        // Columns may differ in length, and one that ends before this row has no cell to list.
        if (row < column.rows())
            places.append({column.cell(cells, row), eventAspect(column.kind)});
    }
    places.append({cells.score, SheetPlace::Aspect::Text});
    return places + reportPlaces(sheet);
}

QList<SheetPlace> menuEventPlaces(const MatchSheet &sheet, Side side, int row) {
    return playerEventPlaces(sheet, side, row) +
           QList<SheetPlace>{{sheet.cells(otherSide(side)).score, SheetPlace::Aspect::Text}};
}

QList<SheetPlace> reportPlaces(const MatchSheet &sheet) {
    return {{sheet.report, SheetPlace::Aspect::Text}, {sheet.report, SheetPlace::Aspect::Waiting}};
}

QList<SheetPlace> namePlaces(const MatchSheet &sheet, Side side) {
    QList<SheetPlace> places;
    for (QLineEdit *name : sheet.cells(side).names)
        places.append({name, SheetPlace::Aspect::Text});
    return places;
}

SheetStep::SheetStep(MatchSheet &sheet, const QString &name, QList<Change> changes,
                     ListTail<StoryEntry> told, ListTail<LogEntry> copied,
                     std::optional<QString> line)
    : UndoStep(name)
    , m_sheet(sheet)
    , m_changes(std::move(changes))
    , m_told(std::move(told))
    , m_copied(std::move(copied))
    , m_line(std::move(line)) {}

// The log is left out because SheetChanges hears of its changes from the log's own signals. The
// same notes fit undo and redo, which touch the same places.
void SheetStep::noteChanges(SheetChanges &changes) const {
    for (const Change &change : m_changes)
        changes.notePlace(change.place);
    if (m_told.changed())
        changes.noteStoryFrom(m_told.firstChanged());
}

void SheetStep::takeBack() {
    // Written from last to first, so if a place were listed twice it would end with the before of
    // its first entry. makeAgain goes forward for the same reason.
    for (auto change = m_changes.crbegin(); change != m_changes.crend(); ++change)
        writePlace(m_sheet, change->place, change->before);
    // The story is dereferenced without a check of its own, so a step with a changed tail needs a
    // sheet that has a story.
    if (m_told.changed())
        m_told.putBefore(*m_sheet.story);
    if (m_copied.changed())
        m_sheet.log->takeBack(m_copied);
    if (m_line)
        takeOffClipboard(*m_line);
}

void SheetStep::makeAgain() {
    // as_const keeps the loop from detaching the list, which Qt would do for a shared one that is
    // not const.
    for (const Change &change : std::as_const(m_changes))
        writePlace(m_sheet, change.place, change.after);
    if (m_told.changed())
        m_told.putAfter(*m_sheet.story);
    if (m_copied.changed())
        m_sheet.log->makeAgain(m_copied);
    if (m_line)
        takeOffClipboard(*m_line);
}

// The order matters: the befores, the list tails and the copy count are taken first, then the
// operation runs, and then the same things are read again. A change outside the given places goes
// unnoticed and cannot be undone, so the list must cover all that the operation may touch.
std::unique_ptr<SheetStep> captureStep(MatchSheet &sheet, const QString &name,
                                       const QList<SheetPlace> &places,
                                       const std::function<void()> &operation,
                                       std::optional<qsizetype> firstCopy) {
    const QList<PlaceValue> before = readPlaces(places);
    // The lists themselves, never copies: a copy alive while the operation adds to a list
    // would have the whole list copied.
    const MatchStory noStory;
    const LogEntries noLog;
    auto told = ListTail<StoryEntry>::of(sheet.story ? *sheet.story : noStory);
    const LogEntries &log = sheet.log ? sheet.log->entries() : noLog;
    // By default the tail starts at the last entry, not past it, since an operation may change
    // that entry as well as add new ones. With 12 entries it starts at index 11.
    auto copied = ListTail<LogEntry>::of(log, firstCopy.value_or(log.size() - 1));
    const quint64 copies = copiesMade();
    operation();
    QList<SheetStep::Change> changes;
    for (qsizetype i = 0; i < places.size(); ++i) {
        PlaceValue after = readPlace(places[i]);
        // Places that kept their value are dropped, so the step later writes just what the
        // operation changed.
        if (after != before[i])
            changes.append({places[i], before[i], std::move(after)});
    }
    if (sheet.story)
        told.noteAfter(*sheet.story);
    // Changes on the sheet alone decide whether there is a step. Without one the story is put
    // back, while the log stays as the operation left it.
    if (changes.isEmpty()) {
        // A click that changed nothing, such as a second free kick within the same second, is
        // no event of the story.
        if (told.changed())
            told.putBefore(*sheet.story);
        return nullptr;
    }
    if (sheet.log)
        copied.noteAfter(sheet.log->entries());
    std::optional<QString> line;
    // The count is compared rather than the text, so copying the same line a second time still
    // counts as a copy. Without a new copy the line stays empty, and undo and redo leave the
    // clipboard alone.
    if (copiesMade() != copies)
        line = lastCopiedText();
    return std::make_unique<SheetStep>(sheet, name, std::move(changes), std::move(told),
                                       std::move(copied), std::move(line));
}
