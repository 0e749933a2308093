#include "console/operations/player_events.h"

#include "common/app/dialogs.h"
#include "common/result.h"
#include "common/text/quoted_text.h"
#include "console/lines/match_minute.h"
#include "console/lines/sheet_lines.h"
#include "console/log/match_log.h"
#include "console/operations/goal_count.h"
#include "console/operations/substitutions_together.h"
#include "console/posts/posted_parts.h"
#include "console/story/match_story.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

void composePlayerLine(MatchSheet &sheet, LineKind kind, Side side, int row) {
    sheet.setReportText(sheetLine(sheet, kind, playerFields(sheet, side, row)));
}

// Only the program writes a score label, so it always holds a plain number.
void raiseScore(QLabel *score) {
    score->setText(QString::number(score->text().toLongLong() + 1));
}

QString unreadableGoalMessage(Side side, int row, const QString &cell) {
    return QStringLiteral("%1 %2 行目の得点欄「%3」は %4 から %5 までの数ではないため、"
                          "得点を記録しませんでした。")
        .arg(sideWord(side), QString::number(row + 1), quotedText(cell),
             QString::number(LowestGoalCount), QString::number(HighestRaisableGoalCount));
}

// Raises the goal cell by one. A cell that holds no count that can be raised is left as it
// is, and the reason is given back.
Problem raiseGoalCell(QLineEdit *goal, Side side, int row) {
    const QString text = goal->text();
    if (text.isEmpty()) {
        goal->setText(QStringLiteral("1"));
        return std::nullopt;
    }
    const std::optional<qint64> count = readGoalCount(text, side);
    if (!count)
        return unreadableGoalMessage(side, row, text);
    goal->setText(goalCountText(*count + 1));
    return std::nullopt;
}

// A goal, from open play or from the penalty spot. A goal that cannot be counted is not
// recorded; the operator is told why.
void recordGoal(MatchSheet &sheet, Side side, int row, Dialogs &dialogs, LineKind line,
                StoryKind kind) {
    SideCells &cells = sheet.cells(side);
    if (const Problem problem = raiseGoalCell(cells.goals[row], side, row)) {
        dialogs.showMessage(*problem);
        return;
    }
    // The line carries the score the goal makes.
    raiseScore(cells.score);
    composePlayerLine(sheet, line, side, row);
    tellStory(sheet, kind, side, row);
    copyLine(sheet);
}

void recordYellowCard(MatchSheet &sheet, Side side, int row) {
    SideCells &cells = sheet.cells(side);
    QLineEdit *yellow = cells.yellows[row];
    if (yellow->text().isEmpty()) {
        yellow->setText(QStringLiteral("1"));
        composePlayerLine(sheet, LineKind::FirstYellow, side, row);
        tellStory(sheet, StoryKind::YellowCard, side, row);
        return;
    }
    // Any text at all in the cell makes this the second card.
    yellow->setText(QStringLiteral("2"));
    composePlayerLine(sheet, LineKind::SecondYellow, side, row);
    markName(cells.names[row], SentOffColour);
    sheet.withdraw(cells.buttons[row]);
    tellStory(sheet, StoryKind::SecondYellow, side, row);
}

// What an IN's line goes on from: the report box as it stands, normally the line of its OUT;
// when the box shows a part of that line, which went out in parts, the whole line.
QString lineBeforeIn(const MatchSheet &sheet, Side side) {
    const QString report = sheet.reportText();
    const std::optional<QString> out = waitingOutLine(sheet, side);
    return out && sheetParts(sheet, *out).contains(report) ? *out : report;
}

LineFields substitutionInFields(const MatchSheet &sheet, Side side, int row,
                                const QString &before) {
    LineFields fields = playerFields(sheet, side, row);
    fields.insert(LineField::Report, before);
    const StoryEntry *out = waitingSubOut(sheet, side);
    fields.insert(LineField::PlayerOff, out ? out->name : QString());
    return fields;
}

// An IN: its line completes the line before it, one entry in the match log.
void recordSubIn(MatchSheet &sheet, Side side, int row) {
    markName(sheet.cells(side).names[row], SubInColour);
    const QString before = lineBeforeIn(sheet, side);
    sheet.setReportText(
        sheetLine(sheet, LineKind::SubIn, substitutionInFields(sheet, side, row, before)));
    tellSubstitutionIn(sheet, side, row);
    copyLineCompleting(sheet, before, sheet.log ? sheet.log->entries().size() - 1 : 0);
}

// An OUT. After substitutions the side made together in this minute its line goes on from
// theirs, and its copy takes the place of theirs in the match log, as an IN's takes its OUT's.
void recordSubOut(MatchSheet &sheet, Side side, int row) {
    SideCells &cells = sheet.cells(side);
    const std::optional<SubstitutionsSoFar> together = substitutionsSoFar(sheet, side);
    markName(cells.names[row], SubOutColour);
    LineFields fields = playerFields(sheet, side, row);
    if (together)
        fields.insert(LineField::Report, together->line);
    sheet.setReportText(
        sheetLine(sheet, together ? LineKind::SubOutTogether : LineKind::SubOut, fields));
    sheet.withdraw(cells.buttons[row]);
    tellStory(sheet, StoryKind::SubOut, side, row);
    if (together && together->copy)
        copyLineCompleting(sheet, together->line, *together->copy);
    else
        copyLine(sheet);
}

// The kinds other than a goal; each is followed by a copy of the report box.
void recordOtherEvent(MatchSheet &sheet, Side side, int row, std::optional<EventKind> kind) {
    SideCells &cells = sheet.cells(side);
    QLineEdit *name = cells.names[row];
    switch (kind.value_or(EventKind::NoEvent)) {
    case EventKind::RedCard:
        markName(name, SentOffColour);
        composePlayerLine(sheet, LineKind::RedCard, side, row);
        sheet.withdraw(cells.buttons[row]);
        tellStory(sheet, StoryKind::RedCard, side, row);
        break;
    case EventKind::YellowCard:
        recordYellowCard(sheet, side, row);
        break;
    case EventKind::SubIn:
        recordSubIn(sheet, side, row);
        return;
    case EventKind::SubOut:
        recordSubOut(sheet, side, row);
        return;
    case EventKind::FreeKick:
        composePlayerLine(
            sheet, side == Side::Home ? LineKind::FreeKickHome : LineKind::FreeKickAway, side, row);
        tellStory(sheet, StoryKind::FreeKick, side, row);
        break;
    case EventKind::CornerKick:
        composePlayerLine(sheet, LineKind::CornerKick, side, row);
        tellStory(sheet, StoryKind::CornerKick, side, row);
        break;
    case EventKind::Goal:
    case EventKind::PenaltyKick:
    case EventKind::NoEvent:
        break;
    }
    copyLine(sheet);
}

enum class Guard { Proceed, CopyOnly, Nothing };

// The guards differ by side on purpose: the home manager's row does nothing at all, while an
// away row with an empty name does nothing at all. A name of blanks is not empty.
Guard guardFor(const MatchSheet &sheet, Side side, int row) {
    const bool nameEmpty = sheet.cells(side).names[row]->text().isEmpty();
    if (side == Side::Home) {
        if (row == ManagerRow)
            return Guard::Nothing;
        return nameEmpty ? Guard::CopyOnly : Guard::Proceed;
    }
    if (nameEmpty)
        return Guard::Nothing;
    return row == ManagerRow ? Guard::CopyOnly : Guard::Proceed;
}

// A kick of the shoot-out: its line carries the tally after the kick, home first.
void recordShootOutKick(MatchSheet &sheet, Side side, int row, bool scored) {
    ShootOutTally tally = shootOutTally(sheetStory(sheet)).value_or(ShootOutTally());
    if (scored)
        ++(side == Side::Home ? tally.home : tally.away);
    LineFields fields = playerFields(sheet, side, row);
    fields.insert(LineField::ShootOutHome, QString::number(tally.home));
    fields.insert(LineField::ShootOutAway, QString::number(tally.away));
    sheet.setReportText(
        sheetLine(sheet, scored ? LineKind::ShootOutScored : LineKind::ShootOutMissed, fields));
    tellStory(sheet, scored ? StoryKind::ShootOutScored : StoryKind::ShootOutMissed, side, row);
    copyLine(sheet);
}

} // namespace

void recordPlayerEvent(MatchSheet &sheet, Side side, int row, Dialogs &dialogs) {
    Q_ASSERT(row >= 0 && row < ButtonRows);
    switch (guardFor(sheet, side, row)) {
    case Guard::Nothing:
        return;
    case Guard::CopyOnly:
        sheet.copyReport();
        return;
    case Guard::Proceed:
        break;
    }
    const std::optional<EventKind> kind = sheet.selectedKind();
    if (kind == EventKind::Goal)
        recordGoal(sheet, side, row, dialogs,
                   side == Side::Home ? LineKind::GoalHome : LineKind::GoalAway, StoryKind::Goal);
    else
        recordOtherEvent(sheet, side, row, kind);
}

QString menuEventText(MenuEvent event) {
    // The item is named as its line is in the style dialog.
    switch (event) {
    case MenuEvent::OwnGoal:
        return templateInfo(LineKind::OwnGoal).label;
    case MenuEvent::PenaltyGoal:
        return templateInfo(LineKind::PenaltyGoal).label;
    case MenuEvent::PenaltyMiss:
        return templateInfo(LineKind::PenaltyMiss).label;
    case MenuEvent::ShootOutScored:
        return templateInfo(LineKind::ShootOutScored).label;
    case MenuEvent::ShootOutMissed:
        break;
    }
    return templateInfo(LineKind::ShootOutMissed).label;
}

QList<MenuEvent> menuEvents(const MatchSheet &sheet, Side side, int row) {
    if (guardFor(sheet, side, row) != Guard::Proceed)
        return {};
    if (isShootOut(sheet.periodText()))
        return {MenuEvent::ShootOutScored, MenuEvent::ShootOutMissed};
    return {MenuEvent::OwnGoal, MenuEvent::PenaltyGoal, MenuEvent::PenaltyMiss};
}

void recordMenuEvent(MatchSheet &sheet, Side side, int row, MenuEvent event, Dialogs &dialogs) {
    Q_ASSERT(row >= 0 && row < ButtonRows);
    if (guardFor(sheet, side, row) != Guard::Proceed)
        return;
    switch (event) {
    case MenuEvent::OwnGoal:
        raiseScore(sheet.cells(otherSide(side)).score);
        composePlayerLine(sheet, LineKind::OwnGoal, side, row);
        tellStory(sheet, StoryKind::OwnGoal, side, row);
        copyLine(sheet);
        return;
    case MenuEvent::PenaltyGoal:
        recordGoal(sheet, side, row, dialogs, LineKind::PenaltyGoal, StoryKind::PenaltyGoal);
        return;
    case MenuEvent::PenaltyMiss:
        composePlayerLine(sheet, LineKind::PenaltyMiss, side, row);
        tellStory(sheet, StoryKind::PenaltyMiss, side, row);
        copyLine(sheet);
        return;
    case MenuEvent::ShootOutScored:
    case MenuEvent::ShootOutMissed:
        recordShootOutKick(sheet, side, row, event == MenuEvent::ShootOutScored);
        return;
    }
}
