// Runs the console's real match clock for a number of minutes and prints how far its count is
// from the time that really passed on the monotonic clock:
//
//   clock_accuracy <minutes>
//
// The console window is shown and Kick Off pressed. Each time the clock box moves on to its n-th
// second, the program notes how late that is against n seconds after the press; the last of
// these offsets is the clock's error after the run. For comparison, a plain 1000 ms QTimer that
// counts its own ticks runs alongside.
#include "common/app/app_setup.h"
#include "console/console_window.h"
#include "console/match_clock.h"
#include "console/match_sheet.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

// Seconds shown by a clock text such as "12:07", or -1.
qint64 shownSeconds(const QString &text) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d+):(\\d\\d)$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return -1;
    return match.captured(1).toLongLong() * 60 + match.captured(2).toInt();
}

struct Offsets {
    qint64 last = 0;
    qint64 earliest = std::numeric_limits<qint64>::max();
    qint64 latest = std::numeric_limits<qint64>::min();

    void note(qint64 offsetMs) {
        last = offsetMs;
        earliest = qMin(earliest, offsetMs);
        latest = qMax(latest, offsetMs);
    }
};

// "0.004 s behind" or "0.010 s ahead" of real time, for an offset of real time minus the count.
QString describe(qint64 offsetMs) {
    return QStringLiteral("%1 s %2")
        .arg(qAbs(offsetMs) / 1000.0, 0, 'f', 3)
        .arg(offsetMs >= 0 ? QStringLiteral("behind") : QStringLiteral("ahead"));
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    setUpApplication(app, QStringLiteral("Kicktalk"));
    const double minutes = argc > 1 ? std::atof(argv[1]) : 0;
    if (minutes <= 0) {
        std::fprintf(stderr, "usage: clock_accuracy <minutes>\n");
        return 2;
    }
    const qint64 runSeconds = qMax<qint64>(1, qint64(minutes * 60 + 0.5));

    ConsoleWindow window;
    window.show();

    QElapsedTimer sincePress;
    Offsets clock;
    qint64 shown = 0;
    int skipped = 0;
    QObject::connect(window.sheet().clock, &QLineEdit::textChanged, [&](const QString &text) {
        const qint64 seconds = shownSeconds(text);
        if (seconds <= shown)
            return; // the second pass of the refresh, or the old time before the first tick
        skipped += int(seconds - shown - 1);
        shown = seconds;
        clock.note(sincePress.elapsed() - seconds * 1000);
        if (seconds >= runSeconds)
            app.quit();
    });

    // A naive clock for comparison: a default timer whose ticks are counted.
    QTimer plain;
    plain.setInterval(1000);
    Offsets naive;
    qint64 plainTicks = 0;
    QObject::connect(&plain, &QTimer::timeout,
                     [&] { naive.note(sincePress.elapsed() - ++plainTicks * 1000); });

    QTimer::singleShot(0, [&] {
        window.clock().kickOff();
        plain.start();
        sincePress.start();
    });
    // Stops a run whose clock has stalled for good.
    QTimer::singleShot(int(runSeconds * 1000 + 10000), &app, [&] {
        std::fprintf(stderr, "clock_accuracy: the clock stopped at %lld s\n", shown);
        app.exit(1);
    });
    if (app.exec() != 0)
        return 1;

    std::printf("after %lld s the clock is %s (each second shown %lld to %lld ms late, %d skipped);"
                " a plain counting QTimer would be %s\n",
                runSeconds, qPrintable(describe(clock.last)), clock.earliest, clock.latest, skipped,
                qPrintable(describe(naive.last)));
    return 0;
}
