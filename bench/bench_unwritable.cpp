// The refusal of a preview that code page 932 cannot write: 20,000 lines, each a different
// Hangul syllable, through to the message. Run: build/bench/bench_unwritable

#include "bench/round_times.h"
#include "common/roster/roster_file.h"

#include <QTest>

namespace {

// The refusals timed.
constexpr int TimedRounds = 10;

} // namespace

class BenchUnwritable : public QObject {
    Q_OBJECT

private slots:
    void refusal() {
        QStringList lines;
        for (int i = 0; i < 20000; ++i)
            lines.append(QChar(char16_t(0xAC00 + i % 11172)));
        const QString preview = lines.join(u'\n');
        Result<QByteArray> bytes = Result<QByteArray>::success({});
        logRoundTimes("refusal", TimedRounds, [&] { bytes = rosterBytes(preview); });
        QVERIFY(!bytes.ok());
        QVERIFY(bytes.problem().size() < 200);
    }
};

QTEST_APPLESS_MAIN(BenchUnwritable)
#include "bench_unwritable.moc"
