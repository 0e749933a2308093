/*
 * Gathers what the sheet's cells and labels show into fields keyed by name, and composes lines
 * from them in the sheet's style. The field functions build on each other: a player's fields are
 * the clock's, joined by the team and score, joined by the parts read from the player's value. The
 * widgets are read at the moment of the call and nothing is kept, so fields taken before a change
 * on the sheet still tell the state before it.
 */
#include "console/lines/sheet_lines.h"

#include "console/lines/match_minute.h"
#include "console/lines/player_value.h"
#include "console/story/match_story.h"

#include <QLabel>
#include <QLineEdit>

MatchScore matchScore(const MatchSheet &sheet) {
    return {sheet.home.names[TeamRow]->text(), sheet.away.names[TeamRow]->text(),
            sheet.home.score->text(), sheet.away.score->text()};
}

const MatchStory &sheetStory(const MatchSheet &sheet) {
    // Returned by reference, so the empty story has to outlive the call; all sheets without a
    // story share this one.
    static const MatchStory none;
    return sheet.story ? *sheet.story : none;
}

const LineStyle &sheetStyle(const MatchSheet &sheet) {
    return sheet.style ? *sheet.style : writtenStyle();
}

LineFields clockFields(const MatchSheet &sheet) {
    return clockFields(sheet.periodText(), sheet.clock->text());
}

LineFields clockFields(const QString &period, const QString &clock) {
    return {{LineField::Period, period},
            {LineField::Clock, clock},
            {LineField::Minute, matchMinute(period, clock)}};
}

LineFields playerFields(const MatchSheet &sheet, Side side, int row) {
    LineFields fields = clockFields(sheet);
    // Inserting a whole hash merges it into the clock's fields, and on an equal key the inserted
    // text wins.
    fields.insert(sidePlayerFields(sheet, side, sheet.cells(side).names[row]->text()));
    return fields;
}

LineFields sidePlayerFields(const MatchSheet &sheet, Side side, const QString &value) {
    LineFields fields = playerValueFields(value);
    fields.insert(LineField::Team, sheet.cells(side).names[TeamRow]->text());
    fields.insert(LineField::Score, sheet.home.score->text() + u'-' + sheet.away.score->text());
    return fields;
}

LineFields playerValueFields(const QString &value) {
    const PlayerValue player = readPlayerValue(value);
    return {{LineField::Player, value},
            {LineField::Number, player.number},
            {LineField::Position, player.position},
            {LineField::Name, player.name}};
}

LineFields scoreFields(const MatchScore &score, const MatchStory &story) {
    // Without a tally the field is an empty text, so composeLine() can drop a template line made
    // of this field alone.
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
