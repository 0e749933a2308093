#include "console/posts/match_posts.h"

#include "common/text/line_breaks.h"
#include "console/lines/match_minute.h"
#include "console/posts/posted_parts.h"
#include "console/story/match_story.h"

#include <QHash>
#include <QLineEdit>
#include <QStringList>

#include <functional>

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
            {LineField::PenaltyMisses, QStringLiteral("PK失敗"), {StoryKind::PenaltyMiss}},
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

// The player of a row as the posts name him: as the row shows him now, or as recorded.
QString playerName(const SquadNames &names, Side side, int row, const QString &recorded) {
    const QStringList &values = side == Side::Home ? names.home : names.away;
    const QString now = values.value(row);
    return now.isEmpty() ? recorded : now;
}

QString playersText(const StoryEntry &entry, const SquadNames &names) {
    const QString player = playerName(names, entry.side, entry.row, entry.name);
    if (entry.kind == StoryKind::Substitution)
        return player + u'→' + playerName(names, entry.side, entry.onRow, entry.onName);
    return player;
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

// The rows an entry is about, by which its player is listed once: his side and row, and for a
// substitution the row of the player coming on (onRow is -1 for any other entry).
int rowsKey(const StoryEntry &entry) {
    return (int(entry.side) * NameRows + entry.row) * (NameRows + 1) + entry.onRow + 1;
}

// One row's player (or pair of rows' for a substitution) listed, with the minutes of each of
// his entries; named by the last of them.
struct Listed {
    const StoryEntry *last;
    QStringList minutes;
};

// "heading  T：N（minute、minute）、N（minute）" for the entries of the section's kinds listed
// under the side, each player once, in the order of his first entry; empty when there are none.
QString sideLine(const MatchStory &story, const Section &section, Side side, const QString &team,
                 const SquadNames &names) {
    QList<Listed> listed;
    QHash<int, qsizetype> places; // a player's place in `listed`, by rowsKey()
    for (const StoryEntry &entry : story) {
        if (listedSide(entry) != side || !section.kinds.contains(entry.kind))
            continue;
        const auto found = places.constFind(rowsKey(entry));
        if (found == places.constEnd()) {
            places.insert(rowsKey(entry), listed.size());
            listed.append(Listed{&entry, {minuteText(entry)}});
            continue;
        }
        Listed &player = listed[*found];
        player.last = &entry;
        player.minutes.append(minuteText(entry));
    }
    if (listed.isEmpty())
        return QString();
    QStringList players;
    for (const Listed &player : std::as_const(listed))
        players.append(playersText(*player.last, names) + u'（' + player.minutes.join(u'、') +
                       u'）');
    return section.heading + QStringLiteral("  ") + team + u'：' + players.join(u'、');
}

// "PK戦  T：○○×" for the side's kicks of the shoot-out; empty when it took none.
QString kicksLine(const MatchStory &story, Side side, const QString &team) {
    QString kicks;
    for (const StoryEntry &entry : story) {
        if (entry.side != side)
            continue;
        if (entry.kind == StoryKind::ShootOutScored)
            kicks += u'○';
        else if (entry.kind == StoryKind::ShootOutMissed)
            kicks += u'×';
    }
    return kicks.isEmpty() ? QString() : QStringLiteral("PK戦  ") + team + u'：' + kicks;
}

// The field's lines of both sides, home first.
QString bothSides(const MatchScore &score,
                  const std::function<QString(Side, const QString &)> &line) {
    QStringList lines;
    for (Side side : {Side::Home, Side::Away}) {
        const QString text = line(side, side == Side::Home ? score.homeTeam : score.awayTeam);
        if (!text.isEmpty())
            lines.append(text);
    }
    return lines.join(crLf());
}

// Puts a post into the report box, in parts, and copies the first.
void reportPost(MatchSheet &sheet, const QString &post) {
    reportInParts(sheet, {post.split(crLf())});
}

} // namespace

SquadNames squadNames(const MatchSheet &sheet) {
    SquadNames names;
    for (int row = 0; row < PlayerRows; ++row) {
        names.home.append(sheet.home.names[row]->text());
        names.away.append(sheet.away.names[row]->text());
    }
    return names;
}

LineFields postFields(const MatchStory &story, const MatchScore &score, const SquadNames &names) {
    LineFields fields = scoreFields(score, story);
    for (const Section &section : sections()) {
        fields.insert(section.field, bothSides(score, [&](Side side, const QString &team) {
                          return sideLine(story, section, side, team, names);
                      }));
    }
    fields.insert(LineField::ShootOutKicks, bothSides(score, [&](Side side, const QString &team) {
                      return kicksLine(story, side, team);
                  }));
    return fields;
}

QString periodEndPost(const MatchStory &story, const MatchScore &score, const SquadNames &names,
                      const QString &title, const LineStyle &style) {
    LineFields fields = postFields(story, score, names);
    fields.insert(LineField::PeriodEnded, title);
    return composeLine(style.text(LineKind::PeriodEnd), fields);
}

QString fullTimePost(const MatchStory &story, const MatchScore &score, const SquadNames &names,
                     const LineStyle &style) {
    return composeLine(style.text(LineKind::FullTime), postFields(story, score, names));
}

void periodEndReport(MatchSheet &sheet) {
    const std::optional<QString> title = periodEndTitle(sheet.periodText());
    if (!title)
        return;
    reportPost(sheet, periodEndPost(sheetStory(sheet), matchScore(sheet), squadNames(sheet), *title,
                                    sheetStyle(sheet)));
}

void fullTimeReport(MatchSheet &sheet) {
    reportPost(sheet, fullTimePost(sheetStory(sheet), matchScore(sheet), squadNames(sheet),
                                   sheetStyle(sheet)));
}
