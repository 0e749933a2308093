#include "console/operations/player_events.h"

#include "common/app/dialogs.h"
#include "common/result.h"
#include "common/text/quoted_text.h"
#include "console/lines/match_minute.h"
#include "console/lines/sheet_lines.h"
#include "console/log/match_log.h"
#include "console/operations/goal_count.h"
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
    sheet.copyReport();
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

// An IN's line extends the report box as it stands, normally the line of its OUT.
LineFields substitutionInFields(const MatchSheet &sheet, Side side, int row) {
    LineFields fields = playerFields(sheet, side, row);
    fields.insert(LineField::Report, sheet.reportText());
    const StoryEntry *out = waitingSubOut(sheet, side);
    fields.insert(LineField::PlayerOff, out ? out->name : QString());
    return fields;
}

// The line of an OUT, or of an IN completing `out`, for the substitution of a story entry, as
// the sheet's style gives it after the line `before`.
QString substitutionLine(const MatchSheet &sheet, const StoryEntry &entry, LineKind kind,
                         const QString &before) {
    LineFields fields = clockFields(entry.period, entry.clock);
    fields.insert(LineField::Team, sheet.cells(entry.side).names[TeamRow]->text());
    fields.insert(LineField::Score, sheet.home.score->text() + u'-' + sheet.away.score->text());
    fields.insert(playerValueFields(kind == LineKind::SubIn ? entry.onName : entry.name));
    fields.insert(LineField::PlayerOff, entry.name);
    fields.insert(LineField::Report, before);
    return sheetLine(sheet, kind, fields);
}

// The line of the substitutions that `side` completed last, in this minute, one after the
// other, when it is what the report box shows and the match log copied last: a later OUT in the
// same minute goes on from it. Nothing when the story ends with no such substitution, or when
// something else was composed or copied since.
std::optional<QString> substitutionsSoFar(const MatchSheet &sheet, Side side) {
    const MatchStory &story = sheetStory(sheet);
    const QString minute = matchMinute(sheet.periodText(), sheet.clock->text());
    qsizetype first = story.size();
    while (first > 0) {
        const StoryEntry &entry = story[first - 1];
        if (entry.kind != StoryKind::Substitution || entry.side != side ||
            matchMinute(entry.period, entry.clock) != minute)
            break;
        --first;
    }
    if (first == story.size())
        return std::nullopt;
    QString line;
    for (qsizetype i = first; i < story.size(); ++i) {
        const QString out = substitutionLine(
            sheet, story[i], i == first ? LineKind::SubOut : LineKind::SubOutTogether, line);
        line = substitutionLine(sheet, story[i], LineKind::SubIn, out);
    }
    const bool copiedLast = !sheet.log || (!sheet.log->entries().isEmpty() &&
                                           !sheet.log->entries().constLast().undone &&
                                           sheet.log->entries().constLast().text == line);
    if (!copiedLast || sheet.reportText() != line)
        return std::nullopt;
    return line;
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
        markName(name, SubInColour);
        sheet.setReportText(
            sheetLine(sheet, LineKind::SubIn, substitutionInFields(sheet, side, row)));
        tellSubstitutionIn(sheet, side, row);
        // The IN line completes the OUT line before it: one entry in the match log.
        sheet.copyCompletingReport();
        return;
    case EventKind::SubOut: {
        markName(name, SubOutColour);
        const std::optional<QString> together = substitutionsSoFar(sheet, side);
        if (together) {
            LineFields fields = playerFields(sheet, side, row);
            fields.insert(LineField::Report, *together);
            sheet.setReportText(sheetLine(sheet, LineKind::SubOutTogether, fields));
        } else {
            composePlayerLine(sheet, LineKind::SubOut, side, row);
        }
        sheet.withdraw(cells.buttons[row]);
        tellStory(sheet, StoryKind::SubOut, side, row);
        // Substitutions made together are one entry in the match log, as an IN and its OUT.
        if (together)
            sheet.copyCompletingReport();
        else
            sheet.copyReport();
        return;
    }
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
    sheet.copyReport();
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
    sheet.copyReport();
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
        sheet.copyReport();
        return;
    case MenuEvent::PenaltyGoal:
        recordGoal(sheet, side, row, dialogs, LineKind::PenaltyGoal, StoryKind::PenaltyGoal);
        return;
    case MenuEvent::PenaltyMiss:
        composePlayerLine(sheet, LineKind::PenaltyMiss, side, row);
        tellStory(sheet, StoryKind::PenaltyMiss, side, row);
        sheet.copyReport();
        return;
    case MenuEvent::ShootOutScored:
    case MenuEvent::ShootOutMissed:
        recordShootOutKick(sheet, side, row, event == MenuEvent::ShootOutScored);
        return;
    }
}
