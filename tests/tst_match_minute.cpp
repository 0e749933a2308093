#include "console/lines/match_minute.h"
#include "tests/support/code_points.h"

#include <QTest>

class MatchMinuteTest : public QObject {
    Q_OBJECT

private slots:
    void minute_data();
    void minute();
};

void MatchMinuteTest::minute_data() {
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("minute");

    auto row = [](const char *name, const char *period, const char *clock, const char *minute) {
        QTest::newRow(name) << QString::fromUtf8(period) << QString::fromUtf8(clock)
                            << QString::fromUtf8(minute);
    };
    // Seconds round up to the minute, and the first minute starts at the kick-off.
    row("kick-off", "1st", "0:00", "前半1分");
    row("16 seconds", "1st", "0:16", "前半1分");
    row("one minute", "1st", "1:00", "前半1分");
    row("a second into the second minute", "1st", "1:01", "前半2分");
    row("23:41", "1st", "23:41", "前半24分");
    // The regulation minutes end at 45:00; what follows is added time.
    row("44:59", "1st", "44:59", "前半45分");
    row("45:00", "1st", "45:00", "前半45分");
    row("45:01", "1st", "45:01", "前半45+1分");
    row("46:00", "1st", "46:00", "前半45+1分");
    row("46:41", "1st", "46:41", "前半45+2分");
    row("second half", "2nd", "12:30", "後半13分");
    row("second half's added time", "2nd", "47:10", "後半45+3分");
    row("100-minute clock", "1st", "100:00", "前半45+55分");
    // Extra time halves are 15 minutes each.
    row("14:59 in extra time", "Ex1st", "14:59", "延長前半15分");
    row("15:00 in extra time", "Ex1st", "15:00", "延長前半15分");
    row("15:20 in extra time", "Ex1st", "15:20", "延長前半15+1分");
    row("second half of extra time", "Ex2nd", "3:00", "延長後半3分");
    row("added time of the second half of extra time", "Ex2nd", "16:01", "延長後半15+2分");
    // The shoot-out has no minute.
    row("shoot-out", "PK", "3:12", "PK戦");
    // A period the operator typed is used as it stands, without added time.
    row("typed period", "ハーフタイム", "12:00", "ハーフタイム 12分");
    row("typed period past 45 minutes", "後半\u00A0", "100:00", "後半\u00A0 100分");
    row("a list period with a blank after it", "1st ", "45:30", "1st  46分");
    row("lower case", "pk", "0:30", "pk 1分");
    row("empty period", "", "0:30", " 1分");
    // The clock box always shows a clock; any other text leaves the minute out.
    row("no clock", "2nd", "abc", "後半");
    row("no clock in a typed period", "X", "", "X");
}

void MatchMinuteTest::minute() {
    QFETCH(QString, period);
    QFETCH(QString, clock);
    QFETCH(QString, minute);
    COMPARE_TEXT(matchMinute(period, clock), minute);
}

QTEST_MAIN(MatchMinuteTest)
#include "tst_match_minute.moc"
