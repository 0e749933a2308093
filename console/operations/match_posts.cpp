/*
 * Composes the half-time and full-time posts from the match story and the score shown, then puts
 * them in the report box and copies them. composePost() gathers the story and the score and hands
 * them to one of the two composers. Both go through post(), which writes the score line and then
 * asks sideLine() for each section and side. The composers see only the story and the score, so
 * they touch no widget.
 */
#include "console/operations/match_posts.h"

#include "console/lines/match_minute.h"
#include "console/story/match_story.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include <algorithm>

namespace {

// A heading of the posts and the kinds of entry listed under it.
struct Section {
    QString heading;
    QList<StoryKind> kinds;
};

Section goals() {
    return {QStringLiteral("得点"), {StoryKind::Goal}};
}

QList<Section> fullTimeSections() {
    // A player sent off for a second yellow can stand in two sections, with the first card's
    // minute under 警告 and the second's under 退場.
    return {goals(),
            {QStringLiteral("警告"), {StoryKind::YellowCard}},
            {QStringLiteral("退場"), {StoryKind::RedCard, StoryKind::SecondYellow}},
            {QStringLiteral("交代"), {StoryKind::Substitution}}};
}

// Entries of one player: for a substitution, of the same two players.
bool samePlayers(const StoryEntry &a, const StoryEntry &b) {
    // Row and name both have to match, so entries of one row under two different names are listed
    // apart.
    return a.row == b.row && a.name == b.name && a.onRow == b.onRow && a.onName == b.onName;
}

QString playersText(const StoryEntry &entry) {
    if (entry.kind == StoryKind::Substitution)
        return entry.name + u'→' + entry.onName;
    return entry.name;
}

// One player (or pair of players) listed, with the minutes of each of his entries.
struct Listed {
    // Points into the story being read, so a Listed must not outlive it or be kept across a change
    // to it.
    const StoryEntry *first;
    QStringList minutes;
};

// "heading  T：N（minute、minute）、N（minute）" for the side's entries of the section's kinds,
// each player once, in the order of his first entry; empty when the side has none.
QString sideLine(const MatchStory &story, const Section &section, Side side, const QString &team) {
    QList<Listed> listed;
    for (const StoryEntry &entry : story) {
        if (entry.side != side || !section.kinds.contains(entry.kind))
            continue;
        auto player = std::find_if(listed.begin(), listed.end(), [&](const Listed &earlier) {
            return samePlayers(*earlier.first, entry);
        });
        if (player == listed.end()) {
            listed.append(Listed{&entry, {}});
            // append() may move the list's storage, so the iterator is taken anew before the
            // minute is added through it.
            player = listed.end() - 1;
        }
        player->minutes.append(matchMinute(entry.period, entry.clock));
    }
    if (listed.isEmpty())
        return QString();
    QStringList players;
    for (const Listed &player : std::as_const(listed))
        players.append(playersText(*player.first) + u'（' + player.minutes.join(u'、') + u'）');
    return section.heading + QStringLiteral("  ") + team + u'：' + players.join(u'、');
}

QString post(const QString &title, const QList<Section> &sections, const MatchStory &story,
             const MatchScore &score) {
    QStringList lines{title + QStringLiteral("  ") + score.homeTeam + u' ' + score.homeScore +
                      u'-' + score.awayScore + u' ' + score.awayTeam};
    for (const Section &section : sections) {
        // Side is the inner loop, so the home and away lines of one heading stand together.
        for (Side side : {Side::Home, Side::Away}) {
            const QString line = sideLine(story, section, side,
                                          side == Side::Home ? score.homeTeam : score.awayTeam);
            if (!line.isEmpty())
                lines.append(line);
        }
    }
    return lines.join(QStringLiteral("\r\n"));
}

void composePost(MatchSheet &sheet, QString (*compose)(const MatchStory &, const MatchScore &)) {
    // Without a story the post is its score line alone. The text has to be in the box before
    // copyReport(), which reads it back from there.
    sheet.setReportText(compose(sheet.story ? *sheet.story : MatchStory(), matchScore(sheet)));
    sheet.copyReport();
}

} // namespace

MatchScore matchScore(const MatchSheet &sheet) {
    // The braces fill MatchScore by position, so the order has to stay both teams, then both
    // scores.
    return {sheet.home.names[TeamRow]->text(), sheet.away.names[TeamRow]->text(),
            sheet.home.score->text(), sheet.away.score->text()};
}

QString halfTimePost(const MatchStory &story, const MatchScore &score) {
    return post(QStringLiteral("前半終了"), {goals()}, story, score);
}

QString fullTimePost(const MatchStory &story, const MatchScore &score) {
    return post(QStringLiteral("試合終了"), fullTimeSections(), story, score);
}

void halfTimeReport(MatchSheet &sheet) {
    composePost(sheet, halfTimePost);
}

void fullTimeReport(MatchSheet &sheet) {
    composePost(sheet, fullTimePost);
}
