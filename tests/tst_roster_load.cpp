/*
 * Drives the console's two load buttons with scripted answers and checks the name cells, messages
 * and dialogs that result. init() starts a console on temporary settings with known old names on
 * both sides; a typical test then writes roster files, queues their paths with answerWith(),
 * clicks, and compares the sheet and what the dialogs recorded. Answers are used up in turn, so
 * they have to be queued before the click and in the order the dialogs will ask. The fixture's
 * records grow until the console is replaced, which matters to tests that click more than once.
 */
#include "common/roster/roster_file.h"
#include "console/operations/roster_load.h"
#include "tests/support/console_fixture.h"
#include "tests/support/files.h"
#include "tests/support/metatypes.h"
#include "tests/support/sheet_text.h"
#include "tests/support/temporary_settings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const QString PleaseChoose = QStringLiteral("ファイルを選んでください");

QStringList names(const MatchSheet &sheet, Side side) {
    QStringList out;
    for (const QLineEdit *cell : sheet.cells(side).names)
        out.append(cell->text());
    return out;
}

// Counts from 0, so the cells read "old home 0", "old home 1" and so on, text that no roster
// written here contains.
void setNames(MatchSheet &sheet, Side side, const QString &prefix) {
    for (int row = 0; row < NameRows; ++row)
        sheet.cells(side).names[row]->setText(prefix + QString::number(row));
}

// Everything a load of the home side must leave alone: the sheet but for the home names.
QStringList restOfTheSheet(const MatchSheet &sheet) {
    // Depends on the line prefix sheetText() uses: the away names stay in the list, and a changed
    // prefix would leave the home names in too and fail the comparison after a home load.
    QStringList lines = sheetText(sheet);
    lines.removeIf([](const QString &line) { return line.startsWith(u"home names "); });
    return lines;
}

// Ends the last value with CR LF as well, so two results can be joined into one file: "a", "b"
// gives "a\r\nb\r\n". Latin-1 is enough because the values passed in are plain ASCII, which has
// the same letters and digits in Shift_JIS.
QByteArray rosterBytesFor(const QStringList &values) {
    return values.join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

// Counts from 1, so that a value's number is its place in the file: "n20" is the 20th value, as
// the error messages count them.
QStringList numbered(const QString &prefix) {
    QStringList out;
    for (int k = 1; k <= NameRows; ++k)
        out.append(prefix + QString::number(k));
    return out;
}

} // namespace

class RosterLoadTest : public QObject {
    Q_OBJECT

private:
    // init() builds these three in order and cleanup() takes them down in reverse, so the console
    // runs only while the temporary settings are in place.
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ConsoleFixture> m_console;

    // Looked up through m_console on each call, since a test may replace the console; a reference
    // kept across that would dangle.
    MatchSheet &sheet() { return m_console->sheet(); }
    ScriptedDialogs &dialogs() { return m_console->dialogs; }

    // The paths the file dialogs hand out, in turn; an empty one is a cancelled dialog.
    void answerWith(const QStringList &paths) { dialogs().answers.append(paths); }

    void clickLoad(Side side) {
        m_console->click(side == Side::Home ? QStringLiteral("Command5")
                                            : QStringLiteral("Command6"));
    }

private slots:
    void init() {
        m_settings = std::make_unique<TemporarySettings>();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_console = std::make_unique<ConsoleFixture>();
        QVERIFY(m_console->start(0, 0));
        // Known and different text on each side tells an untouched cell from one that was emptied
        // or filled from the other side's roster.
        setNames(sheet(), Side::Home, QStringLiteral("old home "));
        setNames(sheet(), Side::Away, QStringLiteral("old away "));
    }

    void cleanup() {
        m_console.reset();
        m_dir.reset();
        m_settings.reset();
    }

    void fillsOnlyItsOwnSide_data() {
        QTest::addColumn<Side>("side");
        QTest::newRow("home") << Side::Home;
        QTest::newRow("away") << Side::Away;
    }

    void fillsOnlyItsOwnSide() {
        QFETCH(Side, side);
        const Side other = side == Side::Home ? Side::Away : Side::Home;
        const QStringList otherNames = names(sheet(), other);
        answerWith({writeRoster(m_dir->path(), QStringLiteral("roster.txt"),
                                rosterBytesFor(numbered("n")))});

        clickLoad(side);

        QCOMPARE(names(sheet(), side), numbered("n"));
        QCOMPARE(names(sheet(), other), otherNames);
        // The whole list is compared, so this also proves that one click with a file chosen shows
        // a single dialog. Both sides begin with CommonDialog1.
        QCOMPARE(dialogs().dialogsShown, QStringList{QStringLiteral("CommonDialog1")});
        QCOMPARE(dialogs().messages, QStringList());
    }

    void asksOnceMoreAfterAnEmptyChoice_data() {
        QTest::addColumn<Side>("side");
        QTest::addColumn<bool>("secondChoiceMade");
        QTest::addColumn<QStringList>("dialogsShown");
        const QString first = QStringLiteral("CommonDialog1");
        QTest::newRow("home, then a file") << Side::Home << true << QStringList{first, first};
        QTest::newRow("home, nothing twice") << Side::Home << false << QStringList{first, first};
        // The second try differs by side: home shows CommonDialog1 again, away goes on to
        // CommonDialog2.
        const QStringList away{first, QStringLiteral("CommonDialog2")};
        QTest::newRow("away, then a file") << Side::Away << true << away;
        QTest::newRow("away, nothing twice") << Side::Away << false << away;
    }

    void asksOnceMoreAfterAnEmptyChoice() {
        QFETCH(Side, side);
        QFETCH(bool, secondChoiceMade);
        QFETCH(QStringList, dialogsShown);
        const QStringList before = names(sheet(), side);
        const QString path =
            writeRoster(m_dir->path(), QStringLiteral("roster.txt"), rosterBytesFor(numbered("n")));
        // The third answer is bait. In the rows where nothing is chosen twice the queue is "", "",
        // path, so a third dialog would take the path and the names would change.
        answerWith({QString(), secondChoiceMade ? path : QString(), path});

        clickLoad(side);

        QCOMPARE(dialogs().dialogsShown, dialogsShown); // never a third dialog
        // The request comes once, after the first empty choice; a second empty choice ends the
        // load without another message.
        QCOMPARE(dialogs().messages, QStringList{PleaseChoose});
        QCOMPARE(names(sheet(), side), secondChoiceMade ? numbered("n") : before);
    }

    void askForFileShowsTheRequestThenTheFirstDialog() {
        answerWith({QStringLiteral("/chosen.txt")});
        // The path comes back just as the dialog answered it; nothing is read here, so no file has
        // to be written first.
        QCOMPARE(askForFile(dialogs(), QString()), QStringLiteral("/chosen.txt"));
        QCOMPARE(dialogs().messages, QStringList{PleaseChoose});
        QCOMPARE(dialogs().dialogsShown, QStringList{QStringLiteral("CommonDialog1")});
    }

    void leavesEverythingElseAsItWas() {
        SideCells &home = sheet().home;
        home.goals[3]->setText(QStringLiteral("2"));
        home.yellows[5]->setText(QStringLiteral("1"));
        // Rows 5 and 7 get a colour on the name cells themselves, the very cells the load writes
        // to, and row 5 has its button withdrawn too.
        markName(home.names[5], SentOffColour);
        sheet().withdraw(home.buttons[5]);
        markName(home.names[7], SubOutColour);
        home.score->setText(QStringLiteral("2"));
        sheet().away.goals[0]->setText(QStringLiteral("1"));
        sheet().setReportText(QStringLiteral("1st 12:34 report"));
        // Taken after the last edit and before the click, without the home names, the one part
        // that is meant to change.
        const QStringList before = restOfTheSheet(sheet());
        answerWith({writeRoster(m_dir->path(), QStringLiteral("roster.txt"),
                                rosterBytesFor(numbered("n")))});

        clickLoad(Side::Home);

        QCOMPARE(names(sheet(), Side::Home), numbered("n"));
        QCOMPARE(restOfTheSheet(sheet()), before);
    }

    void aSecondLoadReplacesEveryCell() {
        // Blank but for two values. The full roster is loaded first, so if blank lines were
        // skipped instead of written, names such as "n2" would still be in their cells.
        QStringList sparse(NameRows, QString());
        sparse[0] = QStringLiteral("only one");
        sparse[TeamRow] = QStringLiteral("team");
        answerWith(
            {writeRoster(m_dir->path(), QStringLiteral("full.txt"), rosterBytesFor(numbered("n"))),
             writeRoster(m_dir->path(), QStringLiteral("sparse.txt"), rosterBytesFor(sparse))});

        clickLoad(Side::Away);
        clickLoad(Side::Away);

        QCOMPARE(names(sheet(), Side::Away), sparse);
    }

    void aBadFileChangesNoCell_data() {
        // Empty bytes mean that the test writes no file: "missing" is then really absent, and
        // "folder" is the directory the test makes.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QStringList values = numbered("n");
        QTest::newRow("missing") << QStringLiteral("missing.txt") << QByteArray()
                                 << QStringLiteral("ファイルがありません。");
        QTest::newRow("folder") << QStringLiteral("folder") << QByteArray()
                                << QStringLiteral("フォルダーです。");
        QTest::newRow("24 values")
            << QStringLiteral("short.txt") << rosterBytesFor(values.mid(0, 24))
            << QStringLiteral("値が 25 個ありません（24 個で終わっています）。");
        // The first values are good: nothing may be filled before the bad one is found.
        QTest::newRow("not Shift_JIS in the 20th")
            << QStringLiteral("bad.txt")
            << rosterBytesFor(values.mid(0, 19)) + "\xff\r\n" + rosterBytesFor(values.mid(20))
            << QStringLiteral("Shift_JIS のテキストではありません（20 番目の値）。");
        // The length 3 is needed: without it QByteArray would stop at the NUL and hold "a", a good
        // 25th value. No line end follows, so this value ends with the file.
        QTest::newRow("NUL in the 25th")
            << QStringLiteral("zero byte.txt")
            << rosterBytesFor(values.mid(0, 24)) + QByteArray("a\0b", 3)
            << QStringLiteral("25 番目の値に NUL 文字があります。");
        // One unbroken run of characters, 10 bytes longer than the read limit, so the reader
        // reaches the limit before any line end.
        QTest::newRow("no 25 values in 1 MiB")
            << QStringLiteral("huge.txt") << QByteArray(RosterReadLimit + 10, 'x')
            << QStringLiteral("先頭の 1 MiB に 25 個の値がありません。");
        // Changed only now because the rows above are built from the same list. 40000 characters
        // are over the 32767 a cell holds but far below 1 MiB, so it is the value's length that is
        // refused and not the file's size.
        values[TeamRow] = QString(40000, u'x');
        QTest::newRow("longer than a cell holds")
            << QStringLiteral("long %1 %2.txt") << rosterBytesFor(values)
            << QStringLiteral("25 番目の値が長すぎます（32767 文字まで）。");
    }

    void aBadFileChangesNoCell() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("folder")));
        const QString path =
            bytes.isEmpty() ? m_dir->filePath(name) : writeRoster(m_dir->path(), name, bytes);
        const QStringList home = names(sheet(), Side::Home);
        const QStringList away = names(sheet(), Side::Away);
        // The same path serves both clicks, so both sides have to refuse the file with the same
        // message.
        answerWith({path, path});

        clickLoad(Side::Home);
        clickLoad(Side::Away);

        QCOMPARE(names(sheet(), Side::Home), home);
        QCOMPARE(names(sheet(), Side::Away), away);
        // Both values go in with one arg() call, which leaves the "%1" and "%2" in the name "long
        // %1 %2.txt" alone. With two calls in a row, the second would put the reason into the file
        // name.
        const QString message = QStringLiteral("「%1」を読み込めません。%2")
                                    .arg(QDir::toNativeSeparators(path), reason);
        QCOMPARE(dialogs().messages, QStringList({message, message}));
    }

    // Each side's dialogs, the retry after an empty choice too, offer the file that side last
    // loaded, or none: the away load never offers the home file, which Enter would load on both
    // sides.
    void eachSideOffersItsOwnRoster_data() {
        QTest::addColumn<QStringList>("loads"); // "home:<file>" or "away:<file>", in turn
        QTest::addColumn<Side>("side");
        QTest::addColumn<QString>("offered");
        QTest::newRow("nothing loaded yet") << QStringList() << Side::Home << "";
        QTest::newRow("away after a home load")
            << QStringList{"home:minato.txt"} << Side::Away << "";
        QTest::newRow("home again") << QStringList{"home:minato.txt"} << Side::Home << "minato.txt";
        QTest::newRow("away after both")
            << QStringList{"home:minato.txt", "away:yamabiko.txt"} << Side::Away << "yamabiko.txt";
        QTest::newRow("home after both")
            << QStringList{"home:minato.txt", "away:yamabiko.txt"} << Side::Home << "minato.txt";
        QTest::newRow("a load that failed changes nothing")
            << QStringList{"away:yamabiko.txt", "away:missing.txt"} << Side::Away << "yamabiko.txt";
    }

    void eachSideOffersItsOwnRoster() {
        QFETCH(QStringList, loads);
        QFETCH(Side, side);
        QFETCH(QString, offered);
        for (const QString &load : loads) {
            // Takes all that follows the first colon: "home:minato.txt" gives "minato.txt".
            const QString file = load.section(u':', 1);
            // missing.txt is never written, so its load fails and the roster loaded before it has
            // to stay on offer.
            const QString path =
                file == QLatin1String("missing.txt")
                    ? m_dir->filePath(file)
                    : writeRoster(m_dir->path(), file, rosterBytesFor(numbered("n")));
            answerWith({path});
            clickLoad(load.startsWith(QLatin1String("home")) ? Side::Home : Side::Away);
        }
        // The loads above have recorded their own dialogs. After one home and one away load this
        // is 2, and mid(2) leaves just the dialogs of the click being tested.
        const qsizetype before = dialogs().proposedNames.size();
        // Two empty answers bring up the first dialog and the retry, and both have to offer the
        // same name.
        answerWith({QString(), QString()});

        clickLoad(side);

        QCOMPARE(dialogs().proposedNames.mid(before), QStringList(2, offered));
        if (!offered.isEmpty())
            QCOMPARE(dialogs().startFolders.mid(before), QStringList(2, m_dir->path()));
    }

    void lastRostersAfterARestart_data() {
        QTest::addColumn<bool>("restored"); // "前回の試合を復元" chosen after the restart
        QTest::newRow("a restart") << false;
        QTest::newRow("a restart and a restore") << true;
    }

    // Each side's last roster is offered again by the next Kicktalk, also once it restored the
    // match of the run before.
    void lastRostersAfterARestart() {
        QFETCH(bool, restored);
        const QString home =
            writeRoster(m_dir->path(), QStringLiteral("minato.txt"), rosterBytesFor(numbered("h")));
        // A second folder, so that the sides can be told apart: away is loaded last, and if only
        // one folder were kept for both, home would start in this one.
        QTemporaryDir awayFolder;
        const QString away = writeRoster(awayFolder.path(), QStringLiteral("yamabiko.txt"),
                                         rosterBytesFor(numbered("a")));
        answerWith({home, away});
        clickLoad(Side::Home);
        clickLoad(Side::Away);

        // The old console has to be gone before the next is built; assigning the new one directly
        // would have both alive for a moment. m_settings stays, and with it what the first run
        // stored.
        m_console.reset();
        m_console = std::make_unique<ConsoleFixture>();
        QVERIFY(m_console->start(0, 0));
        if (restored) {
            m_console->find<QAction>(QStringLiteral("restore"))->trigger();
            // Makes sure the restore really took place before the offers are checked; otherwise
            // this row would test no more than the plain restart.
            QCOMPARE(names(sheet(), Side::Away), numbered("a"));
        }
        answerWith({QString(), QString(), QString(), QString()});
        clickLoad(Side::Home);
        clickLoad(Side::Away);

        // Compared whole, without mid(), because the new console's dialogs began with empty
        // records: two entries for the home click, then two for away.
        QCOMPARE(dialogs().proposedNames,
                 QStringList({"minato.txt", "minato.txt", "yamabiko.txt", "yamabiko.txt"}));
        QCOMPARE(dialogs().startFolders,
                 QStringList({m_dir->path(), m_dir->path(), awayFolder.path(), awayFolder.path()}));
    }
};

// init() and cleanup() run around every row of a _data table, not just around each test, so no row
// sees the names or remembered rosters of another.
QTEST_MAIN(RosterLoadTest)
#include "tst_roster_load.moc"
