// "試合終了" of a match whose story is long: every player of both sides booked, scoring, sent off,
// missing a penalty and substituted in turn, each entry under a name of its own, the post
// composed, split for X and copied through the real console window.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_posts

#include "bench/round_times.h"
#include "console/story/match_story.h"
#include "tests/support/console_fixture.h"

#include <QAction>
#include <QStandardPaths>
#include <QTest>

namespace {

// The posts timed in each row.
constexpr int TimedRounds = 5;

// `entries` events, each a player's under a name never used before.
MatchStory longStory(int entries) {
    constexpr StoryKind kinds[] = {StoryKind::YellowCard, StoryKind::Goal, StoryKind::RedCard,
                                   StoryKind::PenaltyMiss, StoryKind::Substitution};
    MatchStory story;
    story.reserve(entries);
    for (int i = 0; i < entries; ++i) {
        const Side side = i % 2 ? Side::Away : Side::Home;
        const StoryKind kind = kinds[i / 2 % std::size(kinds)];
        StoryEntry entry =
            storyEntry(kind, side, i % PlayerRows, QStringLiteral("選手　%1").arg(i),
                       i < entries / 2 ? QStringLiteral("1st") : QStringLiteral("2nd"),
                       QStringLiteral("%1:%2").arg(i % 45).arg(i % 60, 2, 10, QLatin1Char('0')));
        if (kind == StoryKind::Substitution) {
            entry.onRow = (i + 11) % PlayerRows;
            entry.onName = QStringLiteral("交代　%1").arg(i);
        }
        story.append(entry);
    }
    return story;
}

} // namespace

class BenchPosts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fullTime_data();
    void fullTime();
};

void BenchPosts::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void BenchPosts::fullTime_data() {
    QTest::addColumn<int>("entries");
    QTest::newRow("1,000-entry story") << 1000;
    QTest::newRow("100,000-entry story") << 100000;
}

void BenchPosts::fullTime() {
    QFETCH(int, entries);
    ConsoleFixture console;
    QVERIFY(console.start(45, 0));
    *console.sheet().story = longStory(entries);
    // As a restore of the match would have, the recovery file holds the story already: the posts
    // then write only what they change.
    console.window->saveMatch();
    auto *fullTime = console.find<QAction>(QStringLiteral("fullTime"));
    QVERIFY(fullTime);
    logRoundTimes("full-time post", TimedRounds, [&] { fullTime->trigger(); });
    QVERIFY(!ConsoleFixture::clipboardText().isEmpty());
}

QTEST_MAIN(BenchPosts)
#include "bench_posts.moc"
