// The road of a roster: typed into Rosterpad and saved, then loaded into Kicktalk, on either
// side, unchanged.
#include "tests/support/console_fixture.h"
#include "tests/support/files.h"
#include "tests/support/rosterpad_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Line `number` (from 1) of a file's bytes, without its CR LF.
QByteArray line(const QByteArray &bytes, int number) {
    // Splitting at LF leaves the CR on each piece, and chopped(1) drops it without looking at what
    // it is. A number past the last line gives an empty array, because value() answers an index
    // out of range with a default one.
    return bytes.split('\n').value(number - 1).chopped(1);
}

} // namespace

class RosterRoundTripTest : public QObject {
    Q_OBJECT

private slots:
    void fromRosterpadIntoBothSidesOfTheConsole() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("roster.txt"));

        // Rows 5, 21 and 22 are given no text below. An empty row must still take up a line, or
        // the values after it would load one row too high.
        QStringList texts(RosterSize, QString());
        texts[0] = QStringLiteral("山田\u3000太郎");
        texts[1] = QStringLiteral("ｽｽﾞｷ ｲﾁﾛｰ");
        texts[2] = QStringLiteral("  佐藤  ");
        // The comma forces quotes around this value in the file, and they must be gone again once
        // it is loaded.
        texts[3] = QStringLiteral("佐藤, Jr.");
        texts[4] = QStringLiteral("～－①㈱");
        for (int row = 6; row < 21; ++row)
            texts[row] = QStringLiteral("選手%1").arg(row + 1);
        texts[23] = QStringLiteral("監督\u3000名前");
        texts[24] = QStringLiteral("ＦＣ東京");

        RosterpadFixture rosterpad;
        QVERIFY(rosterpad.start());
        for (int row = 0; row < RosterSize; ++row)
            typeInto(rosterpad.box(row), texts[row]);
        // Checked before composing, so that a box that alters what is typed fails here and not
        // later as a puzzling difference in bytes.
        QCOMPARE(rosterpad.boxTexts(), texts);
        rosterpad.compose();
        rosterpad.dialogs.answers.append(file);
        rosterpad.save();
        QCOMPARE(rosterpad.dialogs.messages, QStringList());

        const QByteArray bytes = fileBytes(file);
        QVERIFY(bytes.endsWith("\r\n"));
        // Equal counts of CR LF and of LF mean that no LF stands without its CR.
        QCOMPARE(bytes.count("\r\n"), RosterSize);
        QCOMPARE(bytes.count('\n'), RosterSize);
        QCOMPARE(line(bytes, 1).toHex(' '),
                 QByteArray("\x8e\x52\x93\x63\x81\x40\x91\xbe\x98\x59").toHex(' '));
        QCOMPARE(line(bytes, 2).toHex(' '),
                 QByteArray("\xbd\xbd\xde\xb7\x20\xb2\xc1\xdb\xb0").toHex(' '));
        QCOMPARE(line(bytes, 3), QByteArray("  \x8d\xb2\x93\xa1  "));
        QCOMPARE(line(bytes, 4), QByteArray("\"\x8d\xb2\x93\xa1, Jr.\""));
        QCOMPARE(line(bytes, 5).toHex(' '),
                 QByteArray("\x81\x60\x81\x7c\x87\x40\x87\x8a").toHex(' '));
        QCOMPARE(line(bytes, 6), QByteArray());
        QCOMPARE(line(bytes, 25).toHex(' '),
                 QByteArray("\x82\x65\x82\x62\x93\x8c\x8b\x9e").toHex(' '));

        ConsoleFixture console;
        QVERIFY(console.start(0, 0));
        // One answer for each of the two buttons clicked next; both load the same file.
        console.dialogs.answers.append({file, file});
        console.click(QStringLiteral("Command5"));
        console.click(QStringLiteral("Command6"));
        QCOMPARE(console.dialogs.messages, QStringList());
        for (Side side : {Side::Home, Side::Away}) {
            QStringList loaded;
            // The cells are read in row order, so a value that lands in the wrong row fails as
            // surely as a changed one.
            for (const QLineEdit *cell : console.sheet().cells(side).names)
                loaded.append(cell->text());
            QCOMPARE(loaded, texts);
        }
    }
};

QTEST_MAIN(RosterRoundTripTest)
#include "tst_roster_round_trip.moc"
