/*
 * Reads the sheet's cells into the fields that templates name, and composes a line from them in
 * the sheet's style. Texts are taken at the moment of the call, so later changes to the cells do
 * not reach fields already gathered.
 */
#include "console/lines/sheet_lines.h"

#include "console/lines/match_minute.h"
#include "console/story/match_story.h"

#include <QLabel>
#include <QLineEdit>

MatchScore matchScore(const MatchSheet &sheet) {
    return {sheet.home.names[TeamRow]->text(), sheet.away.names[TeamRow]->text(),
            sheet.home.score->text(), sheet.away.score->text()};
}

const MatchStory &sheetStory(const MatchSheet &sheet) {
    // Static, because the function returns a reference that must outlive the call.
    static const MatchStory none;
    return sheet.story ? *sheet.story : none;
}

const LineStyle &sheetStyle(const MatchSheet &sheet) {
    return sheet.style ? *sheet.style : writtenStyle();
}

LineFields clockFields(const MatchSheet &sheet) {
    const QString period = sheet.periodText();
    const QString clock = sheet.clock->text();
    return {{LineField::Period, period},
            {LineField::Clock, clock},
            {LineField::Minute, matchMinute(period, clock)}};
}

LineFields playerFields(const MatchSheet &sheet, Side side, int row) {
    LineFields fields = clockFields(sheet);
    const SideCells &cells = sheet.cells(side);
    fields.insert(LineField::Team, cells.names[TeamRow]->text());
    fields.insert(LineField::Player, cells.names[row]->text());
    return fields;
}

// Takes the score and story rather than a sheet, so the style dialog can pass its sample match.
// Without a tally PK戦結果 is empty, and a template line made of that field alone disappears.
LineFields scoreFields(const MatchScore &score, const MatchStory &story) {
    const std::optional<ShootOutTally> tally = shootOutTally(story);
    return {{LineField::HomeTeam, score.homeTeam},
            {LineField::AwayTeam, score.awayTeam},
            {LineField::HomeScore, score.homeScore},
            {LineField::AwayScore, score.awayScore},
            {LineField::ShootOut,
             tally ? QStringLiteral("（PK %1-%2）").arg(tally->home).arg(tally->away) : QString()}};
}

QString sheetLine(const MatchSheet &sheet, LineKind kind, const LineFields &fields) {
    return composeLine(sheetStyle(sheet).text(kind), fields);
}
