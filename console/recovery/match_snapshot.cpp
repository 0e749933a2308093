#include "console/recovery/match_snapshot.h"

#include "console/match_clock.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

std::optional<int> markOf(const QLineEdit *name) {
    const QPalette &palette = name->palette();
    if (!palette.isBrushSet(QPalette::Active, QPalette::Base))
        return std::nullopt;
    const QColor colour = palette.color(QPalette::Active, QPalette::Base);
    return colour.red() + 256 * colour.green() + 65536 * colour.blue();
}

void setMark(QLineEdit *name, std::optional<int> mark) {
    if (mark)
        markName(name, *mark);
    else
        name->setPalette(QPalette()); // back to the colours the window gives every cell
}

// The report box's text as the box holds it: toPlainText() would turn U+00A0 into blanks.
QString reportBoxText(const QPlainTextEdit *report) {
    return report->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n');
}

SideRecord takeSide(const SideCells &cells) {
    SideRecord side;
    for (int row = 0; row < NameRows; ++row) {
        side.names[row] = cells.names[row]->text();
        side.marks[row] = markOf(cells.names[row]);
    }
    for (int row = 0; row < PlayerRows; ++row) {
        side.goals[row] = cells.goals[row]->text();
        side.yellows[row] = cells.yellows[row]->text();
    }
    for (int row = 0; row < ButtonRows; ++row)
        side.withdrawn[row] = cells.buttons[row]->isHidden();
    side.score = cells.score->text();
    return side;
}

void applySide(const SideRecord &side, MatchSheet &sheet, SideCells &cells) {
    for (int row = 0; row < NameRows; ++row) {
        cells.names[row]->setText(side.names[row]);
        setMark(cells.names[row], side.marks[row]);
    }
    for (int row = 0; row < PlayerRows; ++row) {
        cells.goals[row]->setText(side.goals[row]);
        cells.yellows[row]->setText(side.yellows[row]);
    }
    for (int row = 0; row < ButtonRows; ++row)
        sheet.setButtonState(cells.buttons[row], !side.withdrawn[row], !side.withdrawn[row]);
    cells.score->setText(side.score);
}

} // namespace

bool SideRecord::operator==(const SideRecord &other) const {
    return names == other.names && marks == other.marks && goals == other.goals &&
           yellows == other.yellows && withdrawn == other.withdrawn && score == other.score;
}

bool MatchRecord::operator==(const MatchRecord &other) const {
    return home == other.home && away == other.away && period == other.period &&
           kind == other.kind && report == other.report && kickOff == other.kickOff &&
           log == other.log;
}

MatchRecord takeRecord(const MatchSheet &sheet, const MatchLog &log, const MatchClock &clock) {
    MatchRecord record;
    record.home = takeSide(sheet.home);
    record.away = takeSide(sheet.away);
    record.period = sheet.periodText();
    record.kind = sheet.selectedKind();
    record.report = reportBoxText(sheet.report);
    record.log = log.entries();
    record.kickOff = clock.kickOffTime();
    return record;
}

void applyRecord(const MatchRecord &record, MatchSheet &sheet, MatchLog &log, MatchClock &clock) {
    applySide(record.home, sheet, sheet.home);
    applySide(record.away, sheet, sheet.away);
    sheet.period->setEditText(record.period);
    sheet.selectKind(record.kind);
    sheet.report->setPlainText(record.report);
    log.replace(record.log);
    clock.resumeFrom(record.kickOff);
}
