/*
 * Turns the name cells of both sides into line-up posts. Each side's texts are gathered by row,
 * its starters are grouped by position while the bench keeps row order, and both sides' lines are
 * handed to the report in one call.
 */
#include "console/posts/lineup_post.h"

#include "console/lines/player_value.h"
#include "console/match_sheet.h"
#include "console/posts/posted_parts.h"

#include <QLineEdit>
#include <QList>

namespace {

constexpr int Starters = 11; // rows 0-10; the bench follows

QString playerText(const PlayerValue &player) {
    return player.number.isEmpty() ? player.name : player.number + u' ' + player.name;
}

// "heading  A、B", or nothing when there is no one.
void addLine(QStringList &lines, const QString &heading, const QStringList &players) {
    if (!players.isEmpty())
        lines.append(heading + QStringLiteral("  ") + players.join(u'、'));
}

} // namespace

QStringList lineupLines(const QStringList &values) {
    QList<PlayerValue> starters;
    QStringList bench;
    // The second bound lets a list shorter than the player rows through. An empty row is skipped
    // without moving the others: row 11 is on the bench even when row 3 is empty.
    for (int row = 0; row < PlayerRows && row < values.size(); ++row) {
        if (values[row].isEmpty())
            continue;
        const PlayerValue player = readPlayerValue(values[row]);
        if (row < Starters)
            starters.append(player);
        else
            bench.append(playerText(player));
    }
    QStringList lines{QStringLiteral("スタメン  ") + values.value(TeamRow)};
    // The starters by position, each in row order, then those without one.
    for (const QString &position : playerPositions() + QStringList{QString()}) {
        QStringList players;
        // Scanning all starters again for each position keeps row order within it, however the
        // positions are mixed over the rows.
        for (const PlayerValue &player : std::as_const(starters)) {
            if (player.position == position)
                players.append(playerText(player));
        }
        addLine(lines, position.isEmpty() ? QStringLiteral("先発") : position, players);
    }
    addLine(lines, QStringLiteral("控え"), bench);
    const QString manager = values.value(ManagerRow);
    // An empty name must become an empty list, since a list holding one empty string would still
    // print the heading.
    addLine(lines, QStringLiteral("監督"),
            manager.isEmpty() ? QStringList() : QStringList{manager});
    return lines;
}

void lineupReport(MatchSheet &sheet) {
    QList<QStringList> posts;
    for (Side side : {Side::Home, Side::Away}) {
        QStringList values;
        for (const QLineEdit *name : sheet.cells(side).names)
            values.append(name->text());
        posts.append(lineupLines(values));
    }
    reportInParts(sheet, posts);
}
