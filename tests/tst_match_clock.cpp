#include "console/console_window.h"
#include "console/match_clock.h"
#include "console/match_sheet.h"

#include <QInputMethodEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QtTest>

// A clock over its own clock box and bar, driven by a hand-moved monotonic time.
struct ClockFixture {
    QLineEdit box;
    QProgressBar bar;
    MatchSheet sheet;
    qint64 nowMs = 5000;
    MatchClock clock{sheet, nullptr, [this] { return nowMs; }};

    ClockFixture() {
        sheet.clock = &box;
        sheet.bar = &bar;
        bar.setRange(0, MatchClock::BarMaximum);
        QObject::connect(&box, &QLineEdit::textChanged, &clock, &MatchClock::refresh);
        clock.start();
        box.setText(QStringLiteral("0"));
    }

    void ticks(int count) {
        for (int i = 0; i < count; ++i)
            clock.tick();
    }

    // Lets `ms` of monotonic time pass and delivers one timer event.
    void pass(qint64 ms) {
        nowMs += ms;
        clock.keepTime();
    }
};

class ClockTest : public QObject {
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
};

void ClockTest::showsMinutesAndSeconds_data() {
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

void ClockTest::showsMinutesAndSeconds() {
    QFETCH(int, ticks);
    QFETCH(QString, shown);
    ClockFixture f;
    f.ticks(ticks);
    QCOMPARE(f.box.text(), shown);
    QCOMPARE(f.clock.minutes(), ticks / 60);
    QCOMPARE(f.clock.seconds(), ticks % 60);
    QCOMPARE(f.bar.value(), qMin(ticks, MatchClock::BarMaximum));
}

void ClockTest::barStaysFullFromFiftyFiveMinutes_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("shown");
    QTest::newRow("54:59") << 3299 << "54:59";
    QTest::newRow("55:00") << 3300 << "55:00";
    QTest::newRow("55:01") << 3301 << "55:01";
    QTest::newRow("56:00") << 3360 << "56:00";
}

void ClockTest::barStaysFullFromFiftyFiveMinutes() {
    QFETCH(int, ticks);
    QFETCH(QString, shown);
    ClockFixture f;
    f.ticks(ticks);
    QCOMPARE(f.box.text(), shown);
    QCOMPARE(f.bar.value(), qMin(ticks, 3300));
}

void ClockTest::kickOffKeepsOldTimeUntilNextTick() {
    ClockFixture f;
    f.ticks(47 * 60 + 12);
    f.clock.kickOff();
    QCOMPARE(f.box.text(), QStringLiteral("47:12"));
    QCOMPARE(f.bar.value(), 47 * 60 + 12);
    f.clock.tick();
    QCOMPARE(f.box.text(), QStringLiteral("0:01"));
    QCOMPARE(f.bar.value(), 1);
}

void ClockTest::kickOffRestartsTheSecond() {
    ClockFixture f;
    f.pass(1000);
    f.pass(700); // the press comes 0.7 s into the second second
    f.clock.kickOff();
    f.pass(400); // where the old phase would have ticked
    QCOMPARE(f.box.text(), QStringLiteral("0:01"));
    QCOMPARE(f.clock.seconds(), 0);
    f.pass(600);
    QCOMPARE(f.box.text(), QStringLiteral("0:01"));
    QCOMPARE(f.clock.seconds(), 1);
}

void ClockTest::timerEventsFollowRealTime() {
    ClockFixture f;
    for (int i = 0; i < 125; ++i)
        f.pass(1000);
    QCOMPARE(f.box.text(), QStringLiteral("2:05"));
}

void ClockTest::madeUpSecondsAfterAStall() {
    ClockFixture f;
    f.pass(1000);
    f.pass(4500); // the event loop was held up for four and a half seconds
    QCOMPARE(f.box.text(), QStringLiteral("0:05"));
    f.pass(500);
    QCOMPARE(f.box.text(), QStringLiteral("0:06"));
}

void ClockTest::earlyTimerEventCountsNothing() {
    ClockFixture f;
    f.pass(999);
    QCOMPARE(f.box.text(), QStringLiteral("0:00"));
    f.pass(1);
    QCOMPARE(f.box.text(), QStringLiteral("0:01"));
}

void ClockTest::timerStaysArmed() {
    ClockFixture f;
    QVERIFY(f.clock.timer().isActive());
    QCOMPARE(f.clock.timer().timerType(), Qt::PreciseTimer);
    f.pass(1300);
    QVERIFY(f.clock.timer().isActive());
    QCOMPARE(f.clock.timer().interval(), 700);
}

void ClockTest::typedTextIsReplacedAtOnce_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("digits") << "12";
    QTest::newRow("letters") << "abc";
    QTest::newRow("emoji") << QStringLiteral("\U0001F600");
    QTest::newRow("control characters") << QStringLiteral("\x01\t\x7f");
}

void ClockTest::typedTextIsReplacedAtOnce() {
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
    box->insert(QString(5000, u'9'));
    QCOMPARE(box->text(), window.clock().text());
}

QTEST_MAIN(ClockTest)
#include "tst_match_clock.moc"
