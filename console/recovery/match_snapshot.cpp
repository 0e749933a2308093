#include "console/recovery/match_snapshot.h"

#include "common/controls/box_text.h"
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
    return colourNumber(palette.color(QPalette::Active, QPalette::Base));
}

void setMark(QLineEdit *name, std::optional<int> mark) {
    if (mark)
        markName(name, *mark);
    else
        name->setPalette(QPalette()); // back to the colours the window gives every cell
}

// The report box's text as the box holds it, its lines joined by '\n'.
QString reportBoxText(const QPlainTextEdit *report) {
    return boxText(report).replace(QChar::ParagraphSeparator, u'\n');
}

SideSnapshot takeSide(const SideCells &cells) {
    SideSnapshot side;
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

void applySide(const SideSnapshot &side, MatchSheet &sheet, SideCells &cells) {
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

bool SideSnapshot::operator==(const SideSnapshot &other) const {
    return names == other.names && marks == other.marks && goals == other.goals &&
           yellows == other.yellows && withdrawn == other.withdrawn && score == other.score;
}

bool MatchSnapshot::operator==(const MatchSnapshot &other) const {
    return home == other.home && away == other.away && period == other.period &&
           kind == other.kind && report == other.report && kickOff == other.kickOff &&
           log == other.log && story == other.story;
}

MatchSnapshot takeSnapshot(const MatchSheet &sheet, const MatchLog &log, const MatchClock &clock) {
    MatchSnapshot snapshot;
    snapshot.home = takeSide(sheet.home);
    snapshot.away = takeSide(sheet.away);
    snapshot.period = sheet.periodText();
    snapshot.kind = sheet.selectedKind();
    snapshot.report = reportBoxText(sheet.report);
    snapshot.log = log.entries();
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
    sheet.report->setPlainText(snapshot.report);
    log.replace(snapshot.log);
    if (sheet.story)
        *sheet.story = snapshot.story;
    clock.resumeFrom(snapshot.kickOff);
}
