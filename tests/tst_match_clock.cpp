/*
 * Drives the match clock from a hand-moved monotonic time and checks what it shows, how it makes
 * up for late timer events, and how it is set and nudged. ClockFixture ties a bare MatchClock to
 * its own box and bar; ClockConsole reaches the clock inside a console window whose dialogs answer
 * from a script. In both, pass() moves nowMs first and then delivers a timer event, so the clock
 * reads the new time when it counts. The last test leaves the script aside and types into the real
 * clock dialog.
 */
#include "console/clock_entry.h"
#include "console/console_window.h"
#include "console/match_clock.h"
#include "console/match_sheet.h"
#include "tests/support/scripted_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QUndoStack>
#include <QtTest>

// A clock over its own clock box and bar, driven by a hand-moved monotonic time.
struct ClockFixture {
    // The clock reaches box and bar through the pointers in sheet. Members are destroyed in
    // reverse order, so these three stand before clock and outlive it.
    QLineEdit box;
    QProgressBar bar;
    MatchSheet sheet;
    // A start other than zero exposes a clock that takes the reading itself for the match time:
    // after pass(1000) the reading is 6000, yet 0:01 must show.
    qint64 nowMs = 5000;
    MatchClock clock{sheet, nullptr, [this] { return nowMs; }};

    // The order matters: the sheet has its pointers and the signal is connected before
    // setText("0"), whose change runs refresh() and turns the text into 0:00.
    ClockFixture() {
        sheet.clock = &box;
        sheet.bar = &bar;
        bar.setRange(0, MatchClock::BarMaximum);
        QObject::connect(&box, &QLineEdit::textChanged, &clock, &MatchClock::refresh);
        clock.start();
        box.setText(QStringLiteral("0"));
    }

    // Counts whole seconds without moving nowMs, for tests about the shown value and not about the
    // instant at which a second falls due.
    void ticks(int count) {
        for (int i = 0; i < count; ++i)
            clock.tick();
    }

    // Lets `ms` of monotonic time pass and delivers one timer event.
    void pass(qint64 ms) {
        // The time moves before keepTime() reads it through the lambda; the other way round, the
        // event would count up to the old instant.
        nowMs += ms;
        clock.keepTime();
    }
};

// The texts typed into the clock dialog, in turn; nothing is Escape.
using Typed = QList<std::optional<QString>>;
// Qt Test carries column values by their metatype, so these types are declared before addColumn
// and QFETCH use them.
Q_DECLARE_METATYPE(Typed)
Q_DECLARE_METATYPE(QList<qint64>)
Q_DECLARE_METATYPE(QKeyCombination)

namespace {

// The clock text of a number of seconds, as the clock shows it.
QString clockText(qint64 seconds) {
    // Minutes are unpadded and may pass 99, seconds take two digits: 605 gives 10:05 and 6189
    // gives 103:09. Worked out apart from MatchClock, so the two can be compared.
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// A console window on a hand-moved monotonic clock, answering its dialogs from a script.
struct ClockConsole {
    qint64 nowMs = 1000;
    ScriptedDialogs dialogs;
    // The window gets the address of dialogs and a lambda that reads nowMs, so both are declared
    // before it. The second clock stays empty because these tests steer just the monotonic one.
    ConsoleWindow window{&dialogs, nullptr, ConsoleClocks{[this] { return nowMs; }, {}}};

    MatchClock &clock() { return window.clock(); }
    QString shown() { return window.sheet().clock->text(); }
    QUndoStack &steps() { return window.undoStack(); }
    void trigger(const char *item) { window.findChild<QAction *>(QLatin1String(item))->trigger(); }
    // Shows the clock `ms` after a kick-off, as its timer would.
    void runFor(qint64 ms) {
        // showFrom() takes the instant of the kick-off, which may lie before zero: 600400 ms at
        // nowMs 1000 gives -599400. The odd 400 ms mean that the next second is due 600 ms later.
        clock().showFrom(nowMs - ms);
        QCOMPARE(shown(), clockText(ms / 1000));
    }
    // Lets `ms` of monotonic time pass and delivers one timer event.
    void pass(qint64 ms) {
        nowMs += ms;
        clock().keepTime();
    }
};

} // namespace

// Qt Test takes a slot ending in _data as the source of rows for its partner, not as a test. The
// partner runs once per row and builds its fixture or window afresh, so rows do not affect one
// another.
class MatchClockTest : public QObject {
    Q_OBJECT

private slots:
    void showsMinutesAndSeconds_data();
    void showsMinutesAndSeconds();
    void barStaysFullFromFiftyFiveMinutes_data();
    void barStaysFullFromFiftyFiveMinutes();
    void kickOffKeepsOldTimeUntilNextTick();
    void kickOffRestartsTheSecond();
    void timerEventsFollowRealTime();
    void madeUpSecondsAfterAStall();
    void earlyTimerEventCountsNothing();
    void timerStaysArmed();
    void typedTextIsReplacedAtOnce_data();
    void typedTextIsReplacedAtOnce();
    void clockEntry_data();
    void clockEntry();
    void setClock_data();
    void setClock();
    void nudges_data();
    void nudges();
    void noDriftOverAHalf();
    void keysWorkWhereverTheFocusIs_data();
    void keysWorkWhereverTheFocusIs();
    void clockDialog_data();
    void clockDialog();
};

// The rows stand around the places where the text changes form: the padded digit, the full minute,
// two-digit minutes, and three-digit minutes, where 6000 ticks read 100:00 and do not roll over
// into hours.
void MatchClockTest::showsMinutesAndSeconds_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("shown");
    QTest::newRow("start") << 0 << "0:00";
    QTest::newRow("one tick") << 1 << "0:01";
    QTest::newRow("padding") << 7 << "0:07";
    QTest::newRow("no padding from ten") << 10 << "0:10";
    QTest::newRow("minute") << 60 << "1:00";
    QTest::newRow("minute and one") << 61 << "1:01";
    QTest::newRow("9:05") << 9 * 60 + 5 << "9:05";
    QTest::newRow("10:00") << 600 << "10:00";
    QTest::newRow("12:34") << 12 * 60 + 34 << "12:34";
    QTest::newRow("past 99 minutes") << 100 * 60 << "100:00";
    QTest::newRow("103:09") << 103 * 60 + 9 << "103:09";
}

void MatchClockTest::showsMinutesAndSeconds() {
    QFETCH(int, ticks);
    QFETCH(QString, shown);
    ClockFixture f;
    f.ticks(ticks);
    QCOMPARE(f.box.text(), shown);
    QCOMPARE(f.clock.minutes(), ticks / 60);
    QCOMPARE(f.clock.seconds(), ticks % 60);
    // The text goes on past the end of the bar: 6189 ticks read 103:09 while the bar stands at its
    // maximum.
    QCOMPARE(f.bar.value(), qMin(ticks, MatchClock::BarMaximum));
}

void MatchClockTest::barStaysFullFromFiftyFiveMinutes_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("shown");
    QTest::newRow("54:59") << 3299 << "54:59";
    QTest::newRow("55:00") << 3300 << "55:00";
    QTest::newRow("55:01") << 3301 << "55:01";
    QTest::newRow("56:00") << 3360 << "56:00";
}

void MatchClockTest::barStaysFullFromFiftyFiveMinutes() {
    QFETCH(int, ticks);
    QFETCH(QString, shown);
    ClockFixture f;
    f.ticks(ticks);
    QCOMPARE(f.box.text(), shown);
    // The limit is written out as 3300, 55 times 60. A changed BarMaximum would fail here, while
    // showsMinutesAndSeconds would simply follow it.
    QCOMPARE(f.bar.value(), qMin(ticks, 3300));
}

// A kick-off restarts the count but leaves the display alone: 47:12 and a bar at 2832 stay until
// the next tick, which shows 1 and so proves that the count went back to zero.
void MatchClockTest::kickOffKeepsOldTimeUntilNextTick() {
    ClockFixture f;
    f.ticks(47 * 60 + 12);
    f.clock.kickOff();
    QCOMPARE(f.box.text(), QStringLiteral("47:12"));
    QCOMPARE(f.bar.value(), 47 * 60 + 12);
    f.clock.tick();
    QCOMPARE(f.box.text(), QStringLiteral("0:01"));
    QCOMPARE(f.bar.value(), 1);
}

// The first event brings the time to 6000 and the text to 0:01. The kick-off falls at 6700, so the
// first new second is due at 7700, not at 7000.
void MatchClockTest::kickOffRestartsTheSecond() {
    ClockFixture f;
    f.pass(1000);
    f.pass(700); // the press comes 0.7 s into the second second
    f.clock.kickOff();
    f.pass(400); // where the old phase would have ticked
    QCOMPARE(f.box.text(), QStringLiteral("0:01"));
    // The old time and the first new second both read 0:01, so seconds() tells them apart: 0 at
    // 7100, 1 at 7700.
    QCOMPARE(f.clock.seconds(), 0);
    f.pass(600);
    QCOMPARE(f.box.text(), QStringLiteral("0:01"));
    QCOMPARE(f.clock.seconds(), 1);
}

void MatchClockTest::timerEventsFollowRealTime() {
    ClockFixture f;
    for (int i = 0; i < 125; ++i)
        f.pass(1000);
    QCOMPARE(f.box.text(), QStringLiteral("2:05"));
}

void MatchClockTest::madeUpSecondsAfterAStall() {
    ClockFixture f;
    f.pass(1000);
    f.pass(4500); // the event loop was held up for four and a half seconds
    // 5500 ms have gone by, so the one late event counts four seconds. The half second left over
    // is kept, and 500 ms more complete the sixth; if it were dropped, the text would stay at
    // 0:05.
    QCOMPARE(f.box.text(), QStringLiteral("0:05"));
    f.pass(500);
    QCOMPARE(f.box.text(), QStringLiteral("0:06"));
}

void MatchClockTest::earlyTimerEventCountsNothing() {
    ClockFixture f;
    f.pass(999);
    QCOMPARE(f.box.text(), QStringLiteral("0:00"));
    f.pass(1);
    QCOMPARE(f.box.text(), QStringLiteral("0:01"));
}

void MatchClockTest::timerStaysArmed() {
    ClockFixture f;
    QVERIFY(f.clock.timer().isActive());
    // Qt lets a coarse timer, its default, stray about 5 percent from the interval, which would be
    // seen on a clock that counts seconds.
    QCOMPARE(f.clock.timer().timerType(), Qt::PreciseTimer);
    f.pass(1300);
    QVERIFY(f.clock.timer().isActive());
    // 1300 ms is 300 ms into the second second, so the timer waits for the 700 ms left, not for a
    // full 1000. That keeps lateness from adding up.
    QCOMPARE(f.clock.timer().interval(), 700);
}

void MatchClockTest::typedTextIsReplacedAtOnce_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("digits") << "12";
    QTest::newRow("letters") << "abc";
    QTest::newRow("emoji") << QStringLiteral("\U0001F600");
    QTest::newRow("control characters") << QStringLiteral("\x01\t\x7f");
}

// The clock must overwrite text that enters its box by three routes: an input method, key presses
// and insert(). The expected text is asked of the clock, so it need not be known beforehand.
void MatchClockTest::typedTextIsReplacedAtOnce() {
    QFETCH(QString, typed);
    ConsoleWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *box = window.findChild<QLineEdit *>(QStringLiteral("Text10"));
    QVERIFY(box);
    box->setFocus();
    // What an input method commits, the way Japanese and emoji text arrives.
    QInputMethodEvent commit;
    commit.setCommitString(typed);
    QCoreApplication::sendEvent(box, &commit);
    QCOMPARE(box->text(), window.clock().text());
    QTest::keyClicks(box, QStringLiteral("7:77"));
    QCOMPARE(box->text(), window.clock().text());
    // insert() involves no key or input method event, so a filter on those events would miss this
    // text.
    box->insert(QString(5000, u'9'));
    QCOMPARE(box->text(), window.clock().text());
}

void MatchClockTest::clockEntry_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<qint64>("seconds"); // -1: refused
    QTest::addColumn<QString>("message");

    // The two helpers keep the columns in step: a taken text has seconds and no message, a refused
    // one has -1 and a message.
    auto takes = [](const char *name, const QString &typed, qint64 seconds) {
        QTest::newRow(name) << typed << seconds << QString();
    };
    auto refuses = [](const char *name, const QString &typed, const QString &message) {
        QTest::newRow(name) << typed << qint64(-1) << message;
    };
    takes("minutes and seconds", "44:50", 44 * 60 + 50);
    takes("past 99 minutes", "103:09", 103 * 60 + 9);
    // A number without a colon is minutes: 44 gives 2640 seconds.
    takes("whole minutes", "44", 44 * 60);
    takes("zero", "0", 0);
    takes("0:00", "0:00", 0);
    takes("leading zeros", "007:05", 7 * 60 + 5);
    takes("the most minutes", "9999:59", 9999 * 60 + 59);
    // U+3000 is the ideographic space that Japanese input produces. It is trimmed like an ordinary
    // blank, and the next row takes full-width digits and colon as well.
    takes("blanks around", QStringLiteral(" \u300044:50 "), 44 * 60 + 50);
    takes("full-width digits and colon", QStringLiteral("\uFF14\uFF14\uFF1A\uFF15\uFF10"),
          44 * 60 + 50);

    // Refusals over the form of the text end with this advice. Those over a number out of range
    // name the limit instead.
    const QString wanted =
        QStringLiteral("「44:50」のように分:秒で、または「44」のように分で入力してください。");
    refuses("empty", "", QStringLiteral("時計の時間を") + wanted);
    refuses("blanks", "  ", QStringLiteral("時計の時間を") + wanted);
    refuses("letters", "abc", QStringLiteral("「abc」は時計の時間として読めません。") + wanted);
    refuses("one digit of seconds", "44:5",
            QStringLiteral("「44:5」は時計の時間として読めません。") + wanted);
    refuses("three digits of seconds", "44:500",
            QStringLiteral("「44:500」は時計の時間として読めません。") + wanted);
    refuses("no minutes", ":50", QStringLiteral("「:50」は時計の時間として読めません。") + wanted);
    refuses("no seconds", "44:", QStringLiteral("「44:」は時計の時間として読めません。") + wanted);
    refuses("hours", "1:44:50",
            QStringLiteral("「1:44:50」は時計の時間として読めません。") + wanted);
    refuses("negative", "-1", QStringLiteral("「-1」は時計の時間として読めません。") + wanted);
    refuses("decimal minutes", "44.5",
            QStringLiteral("「44.5」は時計の時間として読めません。") + wanted);
    // U+0664 is the Arabic-Indic digit four. QChar::isDigit() accepts it, so a reader relying on
    // that test alone would wrongly take it.
    refuses("other digits", QStringLiteral("\u0664\u0664"),
            QStringLiteral("「\u0664\u0664」は時計の時間として読めません。") + wanted);
    refuses("60 seconds", "44:60",
            QStringLiteral("「44:60」の秒は 00 から 59 までで入力してください。"));
    refuses("too many minutes", "10000",
            QStringLiteral("「10000」は大きすぎます。分は 9999 までで入力してください。"));
    // 5000 digits fit no integer type, yet the answer must be "too large" and not "unreadable".
    // The message quotes just the start of the text, followed by an ellipsis.
    refuses(
        "a page of digits", QString(5000, u'9'),
        QStringLiteral("「999999999999999999999999999999\u2026」は大きすぎます。分は 9999 までで"
                       "入力してください。"));
}

void MatchClockTest::clockEntry() {
    QFETCH(QString, typed);
    QFETCH(qint64, seconds);
    QFETCH(QString, message);
    // The two functions must agree: a row has either seconds or a message. Missing results become
    // -1 and an empty string to fit the columns.
    QCOMPARE(clockTextSeconds(typed).value_or(-1), seconds);
    QCOMPARE(clockEntryProblem(typed).value_or(QString()), message);
}

// Texts in one row answer the same request in turn. Rows in which nothing is set expect the 10:00
// that the clock starts from.
void MatchClockTest::setClock_data() {
    QTest::addColumn<Typed>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("refused");

    QTest::newRow("minutes and seconds") << Typed{"44:50"} << "44:50" << 0;
    QTest::newRow("whole minutes") << Typed{"44"} << "44:00" << 0;
    QTest::newRow("past 99 minutes") << Typed{"103:09"} << "103:09" << 0;
    QTest::newRow("back to zero") << Typed{"0"} << "0:00" << 0;
    QTest::newRow("seconds refused, then good") << Typed{"44:60", "44:50"} << "44:50" << 1;
    QTest::newRow("escape") << Typed{std::nullopt} << "10:00" << 0;
    QTest::newRow("refused, then escape") << Typed{"abc", std::nullopt} << "10:00" << 1;
}

void MatchClockTest::setClock() {
    QFETCH(Typed, typed);
    QFETCH(QString, shown);
    QFETCH(int, refused);
    ClockConsole console;
    console.runFor(600 * 1000 + 400); // 10:00 and 0.4 s
    console.dialogs.typed.append(typed);

    console.trigger("setClock");
    // A refused text does not make a second request; refusals are counted in textProblems.
    QCOMPARE(console.dialogs.textRequests.size(), 1);
    QCOMPARE(console.dialogs.textRequests.constFirst().text, QStringLiteral("10:00"));
    QCOMPARE(console.dialogs.textProblems.size(), refused);
    // The time set shows at once, and the clock counts on from it a second later.
    QCOMPARE(console.shown(), shown);
    // No row sets the clock to 10:00, so another text means that a time was set and that one undo
    // step exists.
    const bool changed = shown != QStringLiteral("10:00");
    QCOMPARE(console.steps().count(), changed ? 1 : 0);
    // Setting a time begins a whole second, so 44:50 still stands after 999 ms. Without a set, the
    // earlier 400 ms count too: 601399 ms shows as 10:01.
    console.pass(999);
    QCOMPARE(console.shown(), changed ? shown : QStringLiteral("10:01"));
    console.pass(1);
    const qint64 set = clockTextSeconds(shown).value();
    QCOMPARE(console.shown(), clockText(changed ? set + 1 : 601));
    if (!changed)
        return;

    // Undone, the clock counts on from the kick-off before, to now; redone, from the time set.
    console.steps().undo();
    QCOMPARE(console.shown(), QStringLiteral("10:01"));
    console.steps().redo();
    QCOMPARE(console.shown(), clockText(set + 1));
}

void MatchClockTest::nudges_data() {
    QTest::addColumn<qint64>("startMs"); // since the kick-off
    QTest::addColumn<QList<qint64>>("nudges");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("steps");

    // The 400 ms past the full second let the test see that a nudge moves the count by whole
    // seconds and keeps the fraction.
    const qint64 tenMinutes = 600 * 1000 + 400;
    QTest::newRow("a second later") << tenMinutes << QList<qint64>{1} << "10:01" << 1;
    QTest::newRow("a second earlier") << tenMinutes << QList<qint64>{-1} << "9:59" << 1;
    QTest::newRow("a minute later") << tenMinutes << QList<qint64>{60} << "11:00" << 1;
    QTest::newRow("a minute earlier") << tenMinutes << QList<qint64>{-60} << "9:00" << 1;
    // Nudges that follow one another merge: 60 + 1 + 1 - 1 + 1 is 62 seconds, hence 11:02 and a
    // single step.
    QTest::newRow("a run in a row is one step")
        << tenMinutes << QList<qint64>{60, 1, 1, -1, 1} << "11:02" << 1;
    QTest::newRow("there and back is no step")
        << tenMinutes << QList<qint64>{1, -1} << "10:00" << 0;
    // Taking 60 seconds from 30 stops at zero but still changes the clock, so it is a step. In the
    // next row nothing changes and no step is made.
    QTest::newRow("never below zero")
        << qint64(30 * 1000 + 400) << QList<qint64>{-60} << "0:00" << 1;
    QTest::newRow("at zero, nothing to take") << qint64(400) << QList<qint64>{-1} << "0:00" << 0;
}

void MatchClockTest::nudges() {
    QFETCH(qint64, startMs);
    QFETCH(QList<qint64>, nudges);
    QFETCH(QString, shown);
    QFETCH(int, steps);
    static const QHash<qint64, const char *> items = {
        {-1, "secondEarlier"}, {1, "secondLater"}, {-60, "minuteEarlier"}, {60, "minuteLater"}};
    ClockConsole console;
    console.runFor(startMs);
    for (qint64 nudge : nudges)
        console.trigger(items.value(nudge));
    QCOMPARE(console.shown(), shown);
    QCOMPARE(console.steps().count(), steps);

    // The seconds still tick at the instants they did.
    console.pass(599);
    // From 400 ms, 599 more reach 999, and one more completes the second. A nudge that restarted
    // the second, as setting the clock does, would show it 400 ms later.
    QCOMPARE(console.shown(), shown);
    console.pass(1);
    QCOMPARE(console.shown(), clockText(clockTextSeconds(shown).value() + 1));

    // Undone, the run is gone at once: the clock shows the time it would without it.
    if (steps == 0)
        return;
    console.steps().undo();
    // The 600 ms since then count whichever way the stack goes: from 10:00 the undone clock shows
    // 10:01, and after a minute's nudge the redone one shows 11:01.
    QCOMPARE(console.shown(), clockText(startMs / 1000 + 1));
    QVERIFY(!console.steps().canUndo());
    console.steps().redo();
    QCOMPARE(console.shown(), clockText(clockTextSeconds(shown).value() + 1));
}

// Over a half with late timer events and corrections along the way, every second is shown once,
// in order, exactly when it is due.
void MatchClockTest::noDriftOverAHalf() {
    ClockConsole console;
    console.nowMs += 370;
    console.window.findChild<QPushButton *>(QStringLiteral("Command7"))->click();
    // The test's own record of the kick-off instant, shifted with each correction, so that the
    // text is checked against the time and not merely against the text before it.
    qint64 countsFrom = console.nowMs;
    // The delays stay below a second, so one event owes one new second. A late event shortens the
    // next wait: 3 ms late leaves 997 ms, and the 17 ms after that land at 2017, not 2020.
    const qint64 lateBy[] = {0, 3, 17, 40, 1, 0, 250, 2};
    qint64 last = 0;
    for (int second = 1; second <= 45 * 60; ++second) {
        console.pass(console.clock().timer().interval() + lateBy[second % std::size(lateBy)]);
        qint64 expected = last + 1;
        if (second == 10 * 60) {
            console.dialogs.typed.append(QStringLiteral("9:58"));
            console.trigger("setClock");
            countsFrom = console.nowMs - 598 * 1000;
            expected = 598;
        } else if (second == 20 * 60) {
            for (int i = 0; i < 3; ++i)
                console.trigger("secondLater");
            // A later clock means an earlier kick-off: three seconds forward turn 1198 into 1201.
            // The minute back works the other way, from 1801 to 1741.
            countsFrom -= 3000;
            expected += 3;
        } else if (second == 30 * 60) {
            console.trigger("minuteEarlier");
            countsFrom += 60 * 1000;
            expected -= 60;
        }
        QCOMPARE(console.shown(), clockText(expected));
        QCOMPARE((console.nowMs - countsFrom) / 1000, expected);
        last = expected;
    }
    // 2700 events, less 2 for the set, plus 3, less 60, make 2641 seconds.
    QCOMPARE(console.shown(), QStringLiteral("44:01"));
    // Kick Off, the set, and the nudges, which nothing came between.
    QCOMPARE(console.steps().count(), 3);
}

void MatchClockTest::keysWorkWhereverTheFocusIs_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<QString>("shown");
    const struct {
        const char *name;
        QKeyCombination key;
        const char *shown;
    } keys[] = {
        {"Alt+Left", QKeyCombination(Qt::AltModifier, Qt::Key_Left), "9:59"},
        {"Alt+Right", QKeyCombination(Qt::AltModifier, Qt::Key_Right), "10:01"},
        {"Alt+PageDown", QKeyCombination(Qt::AltModifier, Qt::Key_PageDown), "9:00"},
        {"Alt+PageUp", QKeyCombination(Qt::AltModifier, Qt::Key_PageUp), "11:00"},
        {"Ctrl+T", QKeyCombination(Qt::ControlModifier, Qt::Key_T), "44:50"},
    };
    // Six places of focus times five keys make 30 rows. The times are what the key makes of 10:00.
    for (const char *focus : {"Text6(6)", "Text4(6)", "Combo1", "Text10", "Text1", "Command1(6)"})
        for (const auto &key : keys)
            QTest::addRow("%s in %s", key.name, focus) << focus << key.key << key.shown;
}

void MatchClockTest::keysWorkWhereverTheFocusIs() {
    QFETCH(QString, focus);
    QFETCH(QKeyCombination, key);
    QFETCH(QString, shown);
    ClockConsole console;
    MatchSheet &sheet = console.window.sheet();
    // Filled fields make a stray edit visible; deleting from an empty one would change nothing.
    sheet.home.names[6]->setText(QStringLiteral("斉藤　陸"));
    sheet.away.goals[6]->setText(QStringLiteral("1"));
    sheet.setReportText(QStringLiteral("1st  9:00  line"));
    console.window.show();
    console.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&console.window));
    console.runFor(600 * 1000 + 400);
    console.dialogs.typed.append(QStringLiteral("44:50"));
    auto *widget = console.window.findChild<QWidget *>(focus);
    QVERIFY(widget);
    widget->setFocus();
    // Asked of the application, because a widget may hand its focus to a proxy.
    QWidget *focused = QApplication::focusWidget();
    const auto texts = [&] {
        return QStringList{sheet.home.names[6]->text(), sheet.away.goals[6]->text(),
                           sheet.periodText(), sheet.reportText()};
    };
    const QStringList before = texts();
    // Alt+Left and Alt+Right must not move the cursor either, which comparing the texts would not
    // show.
    const int cursor = sheet.home.names[6]->cursorPosition();

    QTest::keyClick(focused, key.key(), key.keyboardModifiers());
    QCOMPARE(console.shown(), shown);
    QCOMPARE(texts(), before);
    QCOMPARE(sheet.home.names[6]->cursorPosition(), cursor);
    QCOMPARE(QApplication::focusWidget(), focused);
}

void MatchClockTest::clockDialog_data() {
    // A row ends in a text that the dialog takes or in Escape; otherwise the dialog would stay
    // open and askText() would not return.
    QTest::addColumn<QStringList>("typed"); // each followed by Return; "Escape" presses Escape
    QTest::addColumn<QString>("answer");    // "-": nothing
    QTest::addColumn<QStringList>("shownProblems");
    QTest::newRow("good text") << QStringList{"44:50"} << "44:50" << QStringList();
    QTest::newRow("refused, then good")
        << QStringList{"4:75", "44:50"} << "44:50"
        << QStringList{"「4:75」の秒は 00 から 59 までで入力してください。"};
    QTest::newRow("refused, then escape")
        << QStringList{"x", "Escape"} << "-"
        << QStringList{"「x」は時計の時間として読めません。「44:50」のように分:秒で、または「44」の"
                       "ように分で入力してください。"};
    QTest::newRow("the text as it stands") << QStringList{""} << "12:34" << QStringList();
}

// The real dialog: the box holds the clock text, selected; a refused text leaves the dialog
// open with the message in it.
void MatchClockTest::clockDialog() {
    QFETCH(QStringList, typed);
    QFETCH(QString, answer);
    QFETCH(QStringList, shownProblems);
    WidgetDialogs dialogs(nullptr);
    const TextRequest request{QStringLiteral("clockTime"), QStringLiteral("時計を合わせる"),
                              QStringLiteral("時計："), QStringLiteral("12:34"), clockEntryProblem};
    QStringList problems;
    QString prefilled;
    // askText() does not return until the dialog closes, so the typing is queued beforehand and
    // runs inside the dialog's event loop. It tries again at 10 ms intervals until the dialog is
    // visible. The captures by reference hold because these locals outlive the call.
    std::function<void()> typeNext = [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            QTimer::singleShot(10, typeNext);
            return;
        }
        QCOMPARE(dialog->objectName(), QStringLiteral("clockTime"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("時計を合わせる"));
        auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("text"));
        auto *problem = dialog->findChild<QLabel *>(QStringLiteral("problem"));
        // The first call reads the selected text, so a prefilled but unselected 12:34 fails the
        // check at the end. Later calls find the message left by the text before.
        if (prefilled.isNull())
            prefilled = box->selectedText();
        else if (problem->isVisible())
            problems.append(problem->text());
        const QString next = typed.takeFirst();
        if (next == u"Escape") {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        // Typing replaces the selection. After a refusal the answer must be exactly 44:50, so the
        // refused 4:75 may not stay in front of it.
        QTest::keyClicks(box, next);
        QTest::keyClick(box, Qt::Key_Return);
        if (!typed.isEmpty())
            QTimer::singleShot(0, typeNext);
    };
    QTimer::singleShot(0, typeNext);
    const std::optional<QString> got = dialogs.askText(request);
    QCOMPARE(got.value_or(QStringLiteral("-")), answer);
    QCOMPARE(prefilled, QStringLiteral("12:34"));
    QCOMPARE(problems, shownProblems);
}

QTEST_MAIN(MatchClockTest)
#include "tst_match_clock.moc"
