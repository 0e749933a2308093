#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <algorithm>
#include <vector>

// Runs `round` `rounds` times and logs the wall time of one, mean and median, as
// "0.412 ms per click (median 0.398 ms, longest 0.9 ms)" after the test function and row that Qt
// Test names.
// What the rounds need is built before, outside the timing, and only once: a benchmark result of
// Qt Test's own (QBENCHMARK, or one set by hand) would have the whole test function run again,
// its preparation included. The median shows what a round costs when nothing else on the
// machine got in its way.
template <typename Round> void logRoundTimes(const char *roundName, int rounds, Round round) {
    std::vector<qint64> times;
    times.reserve(rounds);
    QElapsedTimer timer;
    qint64 total = 0;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        round();
        times.push_back(timer.nsecsElapsed());
        total += times.back();
    }
    const qint64 longest = *std::max_element(times.begin(), times.end());
    std::nth_element(times.begin(), times.begin() + rounds / 2, times.end());
    qInfo("%.3f ms per %s (median %.3f ms, longest %.3f ms)", double(total) / 1e6 / rounds,
          roundName, double(times[rounds / 2]) / 1e6, double(longest) / 1e6);
}
