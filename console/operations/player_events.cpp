#include "console/operations/player_events.h"

#include "common/dialogs.h"
#include "common/quoted_text.h"
#include "common/result.h"
#include "console/operations/goal_count.h"
#include "console/story/match_story.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

QString gap() {
    return QStringLiteral("  ");
}

// "  ゴ～ル！" for Home, "  ゴ～ル!!" for Away.
QString goalWords(Side side) {
    return side == Side::Home ? QStringLiteral("  \u30B4\uFF5E\u30EB\uFF01")
                              : QStringLiteral("  \u30B4\uFF5E\u30EB!!");
}

// "フリーキック" straight after the name for Home, "  フリーキック" for Away.
QString freeKickWords(Side side) {
    return side == Side::Home ? QStringLiteral("\u30D5\u30EA\u30FC\u30AD\u30C3\u30AF")
                              : QStringLiteral("  \u30D5\u30EA\u30FC\u30AD\u30C3\u30AF");
}

// "  レッドカードで一発退場!!"
QString redCardWords() {
    return QStringLiteral("  \u30EC\u30C3\u30C9\u30AB\u30FC\u30C9\u3067\u4E00\u767A\u9000\u5834!!");
}

// "  イエローカード"
QString firstYellowWords() {
    return QStringLiteral("  \u30A4\u30A8\u30ED\u30FC\u30AB\u30FC\u30C9");
}

// "  イエロー２枚で退場!!"
QString secondYellowWords() {
    return QStringLiteral("  \u30A4\u30A8\u30ED\u30FC\uFF12\u679A\u3067\u9000\u5834!!");
}

// "  コーナーキック"
QString cornerKickWords() {
    return QStringLiteral("  \u30B3\u30FC\u30CA\u30FC\u30AD\u30C3\u30AF");
}

// P + "  " + C + "  " + T: the start of every player line.
QString lineStart(const MatchSheet &sheet, const SideCells &cells) {
    return sheet.periodText() + gap() + sheet.clock->text() + gap() + cells.names[TeamRow]->text();
}

// The line of an event: P, C, T and N two blanks apart, then the event's own words.
QString eventLine(const MatchSheet &sheet, const SideCells &cells, int row, const QString &words) {
    return lineStart(sheet, cells) + gap() + cells.names[row]->text() + words;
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

// A goal that cannot be counted is not recorded; the operator is told why.
void recordGoal(MatchSheet &sheet, Side side, int row, Dialogs &dialogs) {
    SideCells &cells = sheet.cells(side);
    if (const Problem problem = raiseGoalCell(cells.goals[row], side, row)) {
        dialogs.showMessage(*problem);
        return;
    }
    sheet.setReportText(eventLine(sheet, cells, row, goalWords(side)));
    // Only the program writes the score label, so it always holds a plain number.
    cells.score->setText(QString::number(cells.score->text().toLongLong() + 1));
    tellStory(sheet, StoryKind::Goal, side, row);
    sheet.copyReport();
}

void recordYellowCard(MatchSheet &sheet, Side side, int row) {
    SideCells &cells = sheet.cells(side);
    QLineEdit *yellow = cells.yellows[row];
    if (yellow->text().isEmpty()) {
        yellow->setText(QStringLiteral("1"));
        sheet.setReportText(eventLine(sheet, cells, row, firstYellowWords()));
        tellStory(sheet, StoryKind::YellowCard, side, row);
        return;
    }
    // Any text at all in the cell makes this the second card.
    yellow->setText(QStringLiteral("2"));
    sheet.setReportText(eventLine(sheet, cells, row, secondYellowWords()));
    markName(cells.names[row], SentOffColour);
    sheet.withdraw(cells.buttons[row]);
    tellStory(sheet, StoryKind::SecondYellow, side, row);
}

// The kinds other than a goal; each is followed by a copy of the report box.
void recordOtherEvent(MatchSheet &sheet, Side side, int row, std::optional<EventKind> kind) {
    SideCells &cells = sheet.cells(side);
    QLineEdit *name = cells.names[row];
    switch (kind.value_or(EventKind::NoEvent)) {
    case EventKind::RedCard:
        markName(name, SentOffColour);
        sheet.setReportText(eventLine(sheet, cells, row, redCardWords()));
        sheet.withdraw(cells.buttons[row]);
        tellStory(sheet, StoryKind::RedCard, side, row);
        break;
    case EventKind::YellowCard:
        recordYellowCard(sheet, side, row);
        break;
    case EventKind::SubIn:
        markName(name, SubInColour);
        sheet.setReportText(sheet.reportText() + QStringLiteral("  In  ") + name->text());
        tellSubstitutionIn(sheet, side, row);
        // The IN line completes the OUT line before it: one entry in the match log.
        sheet.copyCompletingReport();
        return;
    case EventKind::SubOut:
        markName(name, SubOutColour);
        sheet.setReportText(lineStart(sheet, cells) + QStringLiteral("  Out  ") + name->text());
        sheet.withdraw(cells.buttons[row]);
        tellStory(sheet, StoryKind::SubOut, side, row);
        break;
    case EventKind::FreeKick:
        sheet.setReportText(eventLine(sheet, cells, row, freeKickWords(side)));
        tellStory(sheet, StoryKind::FreeKick, side, row);
        break;
    case EventKind::CornerKick:
        sheet.setReportText(eventLine(sheet, cells, row, cornerKickWords()));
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
        recordGoal(sheet, side, row, dialogs);
    else
        recordOtherEvent(sheet, side, row, kind);
}
