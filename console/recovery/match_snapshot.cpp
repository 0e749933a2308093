/*
 * Copies a running match out of the window into a plain value and puts such a value back. Both
 * ways walk sideColumns() for each side and switch on the column's kind, so takeSide and applySide
 * must treat a kind alike or a restore loses cells. The score, period, event kind, report, waiting
 * parts, log, story and kick-off lie outside the columns and are carried one by one. The
 * comparisons tell whether two such values differ.
 */
#include "console/recovery/match_snapshot.h"

#include "common/controls/box_text.h"
#include "console/match_clock.h"
#include "console/side_columns.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Clears as well as sets: the cell may still bear a mark from before the restore. The empty
// palette sets no Base brush, so nameMark finds no mark there afterwards.
void setMark(QLineEdit *name, std::optional<int> mark) {
    if (mark)
        markName(name, *mark);
    else
        name->setPalette(QPalette()); // back to the colours the window gives every cell
}

SideSnapshot takeSide(const SideCells &cells) {
    SideSnapshot side;
    for (const SideColumn &column : sideColumns()) {
        switch (column.kind) {
        case ColumnKind::Names:
            for (int row = 0; row < NameRows; ++row) {
                side.names[row] = cells.names[row]->text();
                side.marks[row] = nameMark(cells.names[row]);
            }
            break;
        case ColumnKind::Counts: {
            // The constructor has already given this list column.rows() empty texts; writing by
            // index below relies on that size.
            QStringList &texts = side.counts[column.key];
            for (int row = 0; row < column.rows(); ++row)
                texts[row] = column.textCell(cells, row)->text();
            break;
        }
        case ColumnKind::Buttons:
            // isHidden() tells of the button's own state; isVisible() would also be false for
            // every button while the window itself is not shown.
            for (int row = 0; row < ButtonRows; ++row)
                side.withdrawn[row] = cells.buttons[row]->isHidden();
            break;
        }
    }
    side.score = cells.score->text();
    return side;
}

void applySide(const SideSnapshot &side, MatchSheet &sheet, SideCells &cells) {
    for (const SideColumn &column : sideColumns()) {
        switch (column.kind) {
        case ColumnKind::Names:
            for (int row = 0; row < NameRows; ++row) {
                cells.names[row]->setText(side.names[row]);
                setMark(cells.names[row], side.marks[row]);
            }
            break;
        case ColumnKind::Counts: {
            // Looked up by value() here and for each row: a missing column or a list too short
            // empties the cells instead of reading past the end.
            const QStringList texts = side.counts.value(column.key);
            for (int row = 0; row < column.rows(); ++row)
                column.textCell(cells, row)->setText(texts.value(row));
            break;
        }
        case ColumnKind::Buttons:
            for (int row = 0; row < ButtonRows; ++row)
                sheet.setButtonState(cells.buttons[row], !side.withdrawn[row],
                                     !side.withdrawn[row]);
            break;
        }
    }
    cells.score->setText(side.score);
}

} // namespace

// Asks whether a Base brush was set, not which colour it is, so a mark in the plain background's
// colour still counts as one.
std::optional<int> nameMark(const QLineEdit *name) {
    const QPalette &palette = name->palette();
    if (!palette.isBrushSet(QPalette::Active, QPalette::Base))
        return std::nullopt;
    return colourNumber(palette.color(QPalette::Active, QPalette::Base));
}

QString reportBoxText(const QPlainTextEdit *report) {
    QString text = boxText(report);
    if (text.size() > MaxReportLength) {
        // Never half a character.
        text.truncate(MaxReportLength);
        // With a surrogate pair at indexes 99999 and 100000, the cut leaves its first half last;
        // dropping that gives 99999 units.
        if (text.back().isHighSurrogate())
            text.chop(1);
    }
    // One character for one, so the length limit still holds.
    return text.replace(QChar::ParagraphSeparator, u'\n');
}

// Every column of counts gets its key and full row count at once, so a side never filled compares
// equal to one taken from empty cells.
SideSnapshot::SideSnapshot() {
    for (const SideColumn &column : sideColumns()) {
        if (column.kind == ColumnKind::Counts)
            counts.insert(column.key, QStringList(column.rows()));
    }
}

// A new field must be compared here too, or a change to it alone passes as no change.
bool SideSnapshot::operator==(const SideSnapshot &other) const {
    return names == other.names && marks == other.marks && counts == other.counts &&
           withdrawn == other.withdrawn && score == other.score;
}

bool MatchSnapshot::operator==(const MatchSnapshot &other) const {
    return home == other.home && away == other.away && period == other.period &&
           kind == other.kind && report == other.report && waitingParts == other.waitingParts &&
           kickOff == other.kickOff && log == other.log && story == other.story;
}

MatchSnapshot takeSnapshot(const MatchSheet &sheet, const MatchLog &log, const MatchClock &clock) {
    MatchSnapshot snapshot;
    snapshot.home = takeSide(sheet.home);
    snapshot.away = takeSide(sheet.away);
    snapshot.period = sheet.periodText();
    snapshot.kind = sheet.selectedKind();
    snapshot.report = reportBoxText(sheet.report);
    snapshot.waitingParts = sheet.waitingParts();
    snapshot.log = log.entries();
    // A sheet without a story leaves the snapshot's empty.
    if (sheet.story)
        snapshot.story = *sheet.story;
    snapshot.kickOff = clock.kickOffTime();
    return snapshot;
}

void applySnapshot(const MatchSnapshot &snapshot, MatchSheet &sheet, MatchLog &log,
                   MatchClock &clock) {
    applySide(snapshot.home, sheet, sheet.home);
    applySide(snapshot.away, sheet, sheet.away);
    sheet.period->setEditText(snapshot.period);
    sheet.selectKind(snapshot.kind);
    // setPlainText also clears the box's undo history, so undo cannot return to the text before
    // the restore.
    sheet.report->setPlainText(snapshot.report);
    sheet.setWaitingParts(snapshot.waitingParts);
    log.replace(snapshot.log);
    if (sheet.story) {
        *sheet.story = snapshot.story;
        // Told at every event: shared with the snapshot, it would be copied whole then.
        sheet.story->detach();
    }
    clock.resumeFrom(snapshot.kickOff);
}
