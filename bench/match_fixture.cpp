// Leaves an earlier run's match in Kicktalk's matches folder, for "前回の試合を復元" to bring back
// before the clicks are timed: both squads named, 得点 selected, and a match log and a story of
// the same length, as a long match tells them (goals, cards, set pieces, in turn).
//
//   match_fixture ENTRIES      (the folder as Kicktalk finds it: XDG_DATA_HOME and the like)
#include "console/recovery/match_snapshot.h"
#include "console/recovery/recovery_files.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

namespace {

struct Told {
    StoryKind kind;
    const char *words;
};

constexpr Told Events[] = {
    {StoryKind::Goal, "  ゴ～ル！"},
    {StoryKind::YellowCard, "  イエローカード"},
    {StoryKind::FreeKick, "  フリーキック"},
    {StoryKind::CornerKick, "  コーナーキック"},
};

QString playerName(Side side, int row) {
    return (side == Side::Home ? QStringLiteral("甲選手　名前") : QStringLiteral("乙選手　名前")) +
           QString::number(row);
}

SideSnapshot squad(Side side) {
    SideSnapshot cells;
    for (int row = 0; row < PlayerRows; ++row)
        cells.names[row] = playerName(side, row);
    cells.names[ManagerRow] =
        side == Side::Home ? QStringLiteral("監督　甲") : QStringLiteral("監督　乙");
    cells.names[TeamRow] =
        side == Side::Home ? QStringLiteral("みなとFC") : QStringLiteral("やまびこSC");
    cells.score = QStringLiteral("0");
    return cells;
}

MatchSnapshot longMatch(int entries) {
    MatchSnapshot match;
    match.home = squad(Side::Home);
    match.away = squad(Side::Away);
    match.period = QStringLiteral("2nd");
    match.kind = EventKind::Goal;
    const QDateTime kickOff = QDateTime::currentDateTimeUtc();
    match.kickOff = kickOff;
    for (int i = 0; i < entries; ++i) {
        const Side side = i % 2 ? Side::Away : Side::Home;
        const int row = i % PlayerRows;
        const Told &told = Events[i % std::size(Events)];
        const QString clock =
            QStringLiteral("%1:%2").arg(i / 60).arg(i % 60, 2, 10, QLatin1Char('0'));
        const QString team = match.home.names[TeamRow];
        match.story.append(
            storyEntry(told.kind, side, row, playerName(side, row), match.period, clock));
        match.log.append({kickOff.addSecs(i), match.period + QStringLiteral("  ") + clock +
                                                  QStringLiteral("  ") + team +
                                                  QStringLiteral("  ") + playerName(side, row) +
                                                  QString::fromUtf8(told.words)});
    }
    return match;
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Kicktalk"));
    bool number = false;
    const int entries = argc == 2 ? QString::fromLocal8Bit(argv[1]).toInt(&number) : 0;
    if (!number || entries < 0) {
        std::fprintf(stderr, "usage: match_fixture ENTRIES\n");
        return 2;
    }
    RecoveryFiles files;
    if (const Problem problem =
            files.write(longMatch(entries), RecoveryFiles::Durability::OnDisk)) {
        std::fprintf(stderr, "match_fixture: %s\n", qPrintable(*problem));
        return 1;
    }
    return 0;
}
