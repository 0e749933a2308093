#include "console/posts/match_posts.h"

#include "console/lines/match_minute.h"
#include "console/story/match_story.h"

#include <QStringList>

#include <algorithm>

namespace {

// The field of a heading of the posts, the heading, and the kinds of entry listed under it.
struct Section {
    QString field;
    QString heading;
    QList<StoryKind> kinds;
};

QList<Section> sections() {
    return {{LineField::Goals,
             QStringLiteral("得点"),
             {StoryKind::Goal, StoryKind::PenaltyGoal, StoryKind::OwnGoal}},
            {LineField::Cautions, QStringLiteral("警告"), {StoryKind::YellowCard}},
            {LineField::SendingsOff,
             QStringLiteral("退場"),
             {StoryKind::RedCard, StoryKind::SecondYellow}},
            {LineField::Substitutions, QStringLiteral("交代"), {StoryKind::Substitution}}};
}

// The side an entry is listed under: an own goal's is the side it counted for.
Side listedSide(const StoryEntry &entry) {
    return entry.kind == StoryKind::OwnGoal ? otherSide(entry.side) : entry.side;
}

// Entries of one player: for a substitution, of the same two players.
bool samePlayers(const StoryEntry &a, const StoryEntry &b) {
    return a.side == b.side && a.row == b.row && a.name == b.name && a.onRow == b.onRow &&
           a.onName == b.onName;
}

QString playersText(const StoryEntry &entry) {
    if (entry.kind == StoryKind::Substitution)
        return entry.name + u'→' + entry.onName;
    return entry.name;
}

// "前半24分", and for a penalty "PK 前半24分", for an own goal "OG 前半24分".
QString minuteText(const StoryEntry &entry) {
    const QString minute = matchMinute(entry.period, entry.clock);
    switch (entry.kind) {
    case StoryKind::PenaltyGoal:
        return QStringLiteral("PK ") + minute;
    case StoryKind::OwnGoal:
        return QStringLiteral("OG ") + minute;
    default:
        return minute;
    }
}

// One player (or pair of players) listed, with the minutes of each of his entries.
struct Listed {
    const StoryEntry *first;
    QStringList minutes;
};

// "heading  T：N（minute、minute）、N（minute）" for the entries of the section's kinds listed
// under the side, each player once, in the order of his first entry; empty when there are none.
QString sideLine(const MatchStory &story, const Section &section, Side side, const QString &team) {
    QList<Listed> listed;
    for (const StoryEntry &entry : story) {
        if (listedSide(entry) != side || !section.kinds.contains(entry.kind))
            continue;
        auto player = std::find_if(listed.begin(), listed.end(), [&](const Listed &earlier) {
            return samePlayers(*earlier.first, entry);
        });
        if (player == listed.end()) {
            listed.append(Listed{&entry, {}});
            player = listed.end() - 1;
        }
        player->minutes.append(minuteText(entry));
    }
    if (listed.isEmpty())
        return QString();
    QStringList players;
    for (const Listed &player : std::as_const(listed))
        players.append(playersText(*player.first) + u'（' + player.minutes.join(u'、') + u'）');
    return section.heading + QStringLiteral("  ") + team + u'：' + players.join(u'、');
}

// Puts a post composed from the sheet into the report box, and copies it.
void reportPost(MatchSheet &sheet,
                QString (*post)(const MatchStory &, const MatchScore &, const LineStyle &)) {
    sheet.setReportText(post(sheetStory(sheet), matchScore(sheet), sheetStyle(sheet)));
    sheet.copyReport();
}

} // namespace

LineFields postFields(const MatchStory &story, const MatchScore &score) {
    LineFields fields = scoreFields(score, story);
    for (const Section &section : sections()) {
        QStringList lines;
        for (Side side : {Side::Home, Side::Away}) {
            const QString line = sideLine(story, section, side,
                                          side == Side::Home ? score.homeTeam : score.awayTeam);
            if (!line.isEmpty())
                lines.append(line);
        }
        fields.insert(section.field, lines.join(QStringLiteral("\r\n")));
    }
    return fields;
}

QString halfTimePost(const MatchStory &story, const MatchScore &score, const LineStyle &style) {
    return composeLine(style.text(LineKind::HalfTime), postFields(story, score));
}

QString fullTimePost(const MatchStory &story, const MatchScore &score, const LineStyle &style) {
    return composeLine(style.text(LineKind::FullTime), postFields(story, score));
}

void halfTimeReport(MatchSheet &sheet) {
    reportPost(sheet, halfTimePost);
}

void fullTimeReport(MatchSheet &sheet) {
    reportPost(sheet, fullTimePost);
}
