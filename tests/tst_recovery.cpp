/*
 * Checks that a match survives the end of the program: what a console writes while it runs, what a
 * later console restores from it, and which matches stay on disk. Most tests open one Console,
 * operate it, then open another on the same clocks and restore, or read the files through
 * RecoveryFiles, and compare sheets, logs, stories or whole snapshots. Other tests write or damage
 * the match files themselves before a console opens. The recovery folder is the state these runs
 * share, so init() empties it and sets the clocks anew before each data row.
 */
#include "console/console_window.h"
#include "console/lines/line_style.h"
#include "console/log/match_log.h"
#include "console/match_clock.h"
#include "console/recovery/match_record.h"
#include "console/recovery/recovery_files.h"
#include "console/recovery/snapshot_json.h"
#include "tests/support/code_points.h"
#include "tests/support/files.h"
#include "tests/support/player_menu.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/unusual_files.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTest>
#include <QUndoStack>

#include <functional>

namespace {

// A monotonic and a wall clock that move only when the test says, always together.
struct FakeClocks {
    // The value has no relation to the wall time. Tests set it to 100 to stand for a restarted
    // machine or program, where a monotonic time saved earlier means nothing.
    qint64 monotonicMs = 5000;
    // In UTC, so that the start times in folder names come out the same in any time zone.
    QDateTime wall = QDateTime(QDate(2024, 6, 1), QTime(18, 0), Qt::UTC);

    // Both functions capture this object's address, so it has to outlive the window that gets
    // them. A copy of FakeClocks needs its own clocks() call, or the window would follow the
    // copied-from object.
    ConsoleClocks clocks() {
        return {[this] { return monotonicMs; }, [this] { return wall; }};
    }
    // Moves the time and nothing else: a window shows the new time after its clock's keepTime()
    // runs, which tests call themselves where they need it.
    void pass(qint64 ms) {
        monotonicMs += ms;
        wall = wall.addMSecs(ms);
    }
};

// A console on fake clocks, answering its dialogs from a script.
struct Console {
    // Declared before the window, which holds a pointer to it: members are destroyed in reverse
    // order, so the window goes first and can still reach its dialogs while closing.
    ScriptedDialogs dialogs;
    std::unique_ptr<ConsoleWindow> window;

    explicit Console(FakeClocks &clocks)
        : window(std::make_unique<ConsoleWindow>(&dialogs, nullptr, clocks.clocks())) {}

    MatchSheet &sheet() { return window->sheet(); }
    // The click is delivered directly, so the button's handler has finished when this returns.
    // Tests use that to look at files and texts at once, without an event loop.
    void click(const QString &name) {
        QTest::mouseClick(window->findChild<QPushButton *>(name), Qt::LeftButton);
    }
    // A restore, the way the menu runs it.
    void restore() { window->findChild<QAction *>(QStringLiteral("restore"))->trigger(); }
};

using Fill = std::function<void(Console &)>;

// The matches kept, oldest first.
QStringList matchFolders() {
    // Sorted by name, which is the order of the runs because the run number in a name is padded
    // with zeros. Folders named by start time alone, such as match-2024..., sort after
    // match-0000.... Lock files beside the folders are left out by the Dirs filter.
    return QDir(RecoveryFiles::folder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// Builds a name without a run number, the form given to matches that a test puts in place by hand.
// The stamp 20240601-170000-000, used by many of them, is an hour before the fake clocks start.
QString matchPath(const QString &stamp) {
    return RecoveryFiles::folder() + QStringLiteral("/match-%1").arg(stamp);
}

// The one snapshot file of the oldest match kept.
QString firstMatchFile() {
    // value(0) gives an empty string when no match is kept, where constFirst() would be undefined.
    // With no single file to name, the result is an empty path, and the caller's checks on the
    // bytes fail.
    const QString match = RecoveryFiles::folder() + u'/' + matchFolders().value(0);
    const QStringList files = QDir(match).entryList(QDir::Files);
    return files.size() == 1 ? match + u'/' + files.constFirst() : QString();
}

// Writes a file, and the folders it goes in.
void writeMatchFile(const QString &path, const QByteArray &bytes) {
    // A failed QVERIFY returns from this helper alone; the calling test is marked as failed but
    // goes on.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(writeFile(path, bytes));
}

// Gives the tests a match with something of each basic kind: two goals, a red card, two yellow
// cards for one player, a substitution and a status report. That makes seven log entries, since
// OUT and IN share one. Home names hold an ideographic space and away names a plain one, so a
// restore that normalised blanks would show. The red card on Command1(5) hides that button, which
// several tests use as the sign of a restored match.
void fillNamesAndEvents(Console &console) {
    MatchSheet &sheet = console.sheet();
    sheet.home.names[TeamRow]->setText(QStringLiteral("みなとFC"));
    sheet.away.names[TeamRow]->setText(QStringLiteral("やまびこSC"));
    for (int row = 0; row < PlayerRows; ++row) {
        sheet.home.names[row]->setText(QStringLiteral("斉藤　陸%1").arg(row));
        sheet.away.names[row]->setText(QStringLiteral("江口 拓%1").arg(row));
    }
    sheet.home.names[ManagerRow]->setText(QStringLiteral("監督　一郎"));
    sheet.selectKind(EventKind::Goal);
    console.click(QStringLiteral("Command1(3)"));
    console.click(QStringLiteral("Command2(7)"));
    sheet.selectKind(EventKind::RedCard);
    console.click(QStringLiteral("Command1(5)"));
    sheet.selectKind(EventKind::YellowCard);
    console.click(QStringLiteral("Command2(2)"));
    console.click(QStringLiteral("Command2(2)"));
    sheet.selectKind(EventKind::SubOut);
    console.click(QStringLiteral("Command1(9)"));
    sheet.selectKind(EventKind::SubIn);
    console.click(QStringLiteral("Command1(20)"));
    console.click(QStringLiteral("Command3"));
    // Set after the last event, so the text of the period box differs from the period the events
    // carry, and both have to be saved.
    sheet.period->setEditText(QStringLiteral("2nd"));
}

// A run that filled the names and recorded events, its match as a file of one whole match (as
// they were before the record), with its folder gone again: the bytes of a good file, to be
// changed and put in place by a case.
QByteArray filledMatchFile() {
    // Stays empty when the match could not be read, so callers check the bytes before relying on
    // them.
    QByteArray bytes;
    {
        FakeClocks clocks;
        Console console(clocks);
        fillNamesAndEvents(console);
        // Read while the console is still open, which works because an operation is on disk when
        // its click returns.
        const Result<SavedMatch> saved =
            RecoveryFiles::read(RecoveryFiles::folder() + u'/' + matchFolders().value(0));
        if (saved.ok())
            bytes = snapshotToJson(saved.value().match);
    }
    // The console has been closed by the end of the block above, so nothing writes into the folder
    // after it is removed.
    QDir(RecoveryFiles::folder()).removeRecursively();
    return bytes;
}

// Compares two consoles cell by cell, through their widgets.
void compareSheets(MatchSheet &restored, MatchSheet &original) {
    // Works through widgets and not snapshots, so that it also notices a value that was read from
    // the file but never shown. A failed comparison leaves this helper and not the calling test.
    for (Side side : {Side::Home, Side::Away}) {
        SideCells &got = restored.cells(side);
        SideCells &want = original.cells(side);
        for (int row = 0; row < NameRows; ++row) {
            COMPARE_TEXT(got.names[row]->text(), want.names[row]->text());
            // The background is compared on its own, since a colour mark on a name does not show
            // in its text.
            QCOMPARE(got.names[row]->palette().color(QPalette::Base),
                     want.names[row]->palette().color(QPalette::Base));
        }
        for (int row = 0; row < PlayerRows; ++row) {
            COMPARE_TEXT(got.goals[row]->text(), want.goals[row]->text());
            COMPARE_TEXT(got.yellows[row]->text(), want.yellows[row]->text());
        }
        for (int row = 0; row < ButtonRows; ++row) {
            // isHidden() and not isVisible(): these windows are not shown, so isVisible() would be
            // false for every button and the comparison would prove nothing.
            QCOMPARE(got.buttons[row]->isHidden(), want.buttons[row]->isHidden());
            QCOMPARE(got.buttons[row]->isEnabled(), want.buttons[row]->isEnabled());
        }
        COMPARE_TEXT(got.score->text(), want.score->text());
    }
    COMPARE_TEXT(restored.periodText(), original.periodText());
    // A typed period such as 後半 must be restored as the box's text without becoming a new entry of
    // its list.
    QCOMPARE(restored.period->count(), 5);
    QCOMPARE(restored.selectedKind(), original.selectedKind());
    // The raw text keeps no-break spaces and line separators apart from blanks and line breaks;
    // toPlainText() would turn them into those and hide a loss.
    COMPARE_TEXT(restored.report->document()->toRawText(),
                 original.report->document()->toRawText());
    QCOMPARE(restored.waitingParts(), original.waitingParts());
    COMPARE_TEXT(restored.clock->text(), original.clock->text());
    QCOMPARE(restored.bar->value(), original.bar->value());
}

void compareLogs(const MatchLog &restored, const MatchLog &original) {
    // Compared first, because a failure here leaves the function before the loop can index past
    // the end of the shorter log.
    QCOMPARE(restored.entries().size(), original.entries().size());
    for (qsizetype i = 0; i < original.entries().size(); ++i) {
        QCOMPARE(restored.entries()[i].time, original.entries()[i].time);
        COMPARE_TEXT(restored.entries()[i].text, original.entries()[i].text);
        QCOMPARE(restored.entries()[i].undone, original.entries()[i].undone);
    }
}

// Field by field, so that a failure names the value that differs. The size comes first, to keep
// the indexes below within both lists.
void compareStories(const MatchStory &restored, const MatchStory &original) {
    QCOMPARE(restored.size(), original.size());
    for (qsizetype i = 0; i < original.size(); ++i) {
        QCOMPARE(restored[i].kind, original[i].kind);
        QCOMPARE(restored[i].side, original[i].side);
        QCOMPARE(restored[i].row, original[i].row);
        COMPARE_TEXT(restored[i].name, original[i].name);
        COMPARE_TEXT(restored[i].period, original[i].period);
        COMPARE_TEXT(restored[i].clock, original[i].clock);
        QCOMPARE(restored[i].onRow, original[i].onRow);
        COMPARE_TEXT(restored[i].onName, original[i].onName);
    }
}

// A log of `size` entries a second apart.
LogEntries logOf(int size) {
    // An entry depends on its index and not on the size asked for: entry 1 of logOf(2) equals
    // entry 1 of logOf(5), at 18:00:01 with the text for 1:00. Tests rely on that to put an entry
    // back or to add the next one.
    LogEntries log;
    const QDateTime start(QDate(2024, 6, 1), QTime(18, 0), Qt::UTC);
    for (int i = 0; i < size; ++i)
        log.append({start.addSecs(i), QStringLiteral("1st  %1:00  line").arg(i)});
    return log;
}

} // namespace

// Lets a test data column hold a function, so that each row carries its own way of operating the
// console.
Q_DECLARE_METATYPE(Fill)
using ChangeLog = std::function<void(LogEntries &)>;
Q_DECLARE_METATYPE(ChangeLog)

class RecoveryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void roundTrip_data();
    void roundTrip();
    void clockAfterRestore_data();
    void clockAfterRestore();
    void setClockIsRestored();
    void olderVersionsAreRead_data();
    void olderVersionsAreRead();
    void encoderFollowsEntriesChangedInPlace_data();
    void encoderFollowsEntriesChangedInPlace();
    void restoreIsOneStep();
    void unreadableFileChangesNothing_data();
    void unreadableFileChangesNothing();
    void clockOfManyMinutesIsRead();
    void writeCutShortByAKill();
    void noEarlierMatch();
    void operationIsOnDiskWhenItReturns();
    void typingIsWrittenSoon();
    void unchangedRunLeavesNoFile();
    void freshStartKeepsThePreviousMatch();
    void latestRunIsRestored_data();
    void latestRunIsRestored();
    void onlyTheLastTenAreKept();
#ifdef Q_OS_UNIX
    void oldRunWithAPipeForItsLockIsKept();
#endif
    void failedWriteIsToldOnceAndRetried();
    void recordFollowsTheWindow_data();
    void recordFollowsTheWindow();
    void compactionKeepsTheMatch();
    void runFolders_data();
    void runFolders();
    void heldNumberingWaitsForNothing_data();
    void heldNumberingWaitsForNothing();
    void longStoryIsRestored();
    void longReportBoxIsKeptCut();
    void damagedEntryEndsTheReplay_data();
    void damagedEntryEndsTheReplay();

private:
    // A run of the console, its wall clock `daysOff` days from right, that saves a match with
    // `team` as the home team.
    void saveTeamAs(const QString &team, int daysOff);
    // The home teams of the matches kept, in the order of their folders' names.
    QStringList keptTeams() const;
    // The folder of this run's match, the only one there.
    static QString onlyMatchFolder();

    // Shared by the consoles of one test, so time passed for one is passed for the others. As a
    // member it outlives every console a test opens, which the captured addresses in clocks()
    // need.
    FakeClocks m_clocks;
};

void RecoveryTest::saveTeamAs(const QString &team, int daysOff) {
    // A copy, so that the wrong date stays with this run. m_clocks keeps the right time and moves
    // on one minute at the end, so the next run starts later.
    FakeClocks clocks = m_clocks;
    clocks.wall = clocks.wall.addDays(daysOff);
    Console console(clocks);
    console.sheet().home.names[TeamRow]->setText(team);
    console.click(QStringLiteral("Command3"));
    m_clocks.pass(60000);
}

// Gives an empty string when there is no match or more than one, so that reading it fails in the
// test and no folder is picked by chance.
QString RecoveryTest::onlyMatchFolder() {
    const QStringList folders = matchFolders();
    return folders.size() == 1 ? RecoveryFiles::folder() + u'/' + folders.constFirst() : QString();
}

QStringList RecoveryTest::keptTeams() const {
    QStringList teams;
    for (const QString &name : matchFolders()) {
        const Result<SavedMatch> match = RecoveryFiles::read(RecoveryFiles::folder() + u'/' + name);
        // A match that cannot be read puts its problem in the place of the team, so a failed
        // comparison of the list shows the reason.
        teams.append(match.ok() ? match.value().match.home.names[TeamRow] : match.problem());
    }
    return teams;
}

// Qt's test mode moves the standard paths away from the user's own data. It has to be set before
// init() first runs, since that removes the recovery folder with all it holds.
void RecoveryTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

// Without an empty folder the match of the row before would be the one restored, and the counts of
// folders would be off.
void RecoveryTest::init() {
    QDir(RecoveryFiles::folder()).removeRecursively();
    m_clocks = FakeClocks();
}

void RecoveryTest::roundTrip_data() {
    QTest::addColumn<Fill>("fill");
    // Kick Off alone makes a match worth keeping.
    QTest::newRow("empty sheet") << Fill([](Console &) {});
    QTest::newRow("names, marks, withdrawn buttons") << Fill(fillNamesAndEvents);
    // Typed cells need not agree with the events: the score reads 7 without a goal, and a count
    // holds a leading blank. The restore has to bring back the texts as they stand and not work
    // them out from the story.
    QTest::newRow("U+00A0, odd texts, typed cells") << Fill([](Console &console) {
        MatchSheet &sheet = console.sheet();
        sheet.home.names[0]->setText(QStringLiteral("A\u00A0B  "));
        sheet.away.names[TeamRow]->setText(QStringLiteral("\U0001F600 \u3000"));
        sheet.home.goals[4]->setText(QStringLiteral(" 2"));
        sheet.away.yellows[1]->setText(QStringLiteral("x"));
        sheet.home.score->setText(QStringLiteral("7"));
        console.click(QStringLiteral("Command9"));
        // Typed over the report that Command9 has just logged, so box and log differ. The text has
        // an empty line, a no-break space, a line separator inside a block and a trailing blank,
        // each of which a careless conversion would change.
        sheet.report->setPlainText(QStringLiteral("a\u00A0line\n\nnext\u2028same block "));
        sheet.period->setEditText(QStringLiteral("後半\u00A0"));
        sheet.selectKind(EventKind::NoEvent);
    });
    QTest::newRow("a log of thousands of lines") << Fill([](Console &console) {
        fillNamesAndEvents(console);
        MatchSheet &sheet = console.sheet();
        // The number in each text makes every copied report differ from the one before, and the
        // line break and no-break space put characters to be kept into every entry.
        for (int i = 0; i < 3000; ++i) {
            sheet.setReportText(QStringLiteral("line %1\r\n二行目\u00A0").arg(i));
            sheet.copyReport();
        }
        console.click(QStringLiteral("Command3"));
    });
    QTest::newRow("own goal, penalties, the shoot-out") << Fill([](Console &console) {
        fillNamesAndEvents(console);
        auto choose = [&](const char *button, const char *item) {
            QVERIFY(choosePlayerMenuItem(console.window->findChild<QPushButton *>(button),
                                         QString::fromUtf8(item)));
        };
        choose("Command2(4)", "オウンゴール");
        choose("Command1(6)", "PKで得点");
        choose("Command2(6)", "PK失敗");
        // The own goal and the two penalties above fall in the period 2nd, left by
        // fillNamesAndEvents(). The kicks below are chosen after the period reads PK, so the saved
        // story holds both.
        console.sheet().period->setEditText(QStringLiteral("PK"));
        choose("Command1(3)", "PK戦 成功");
        choose("Command2(3)", "PK戦 失敗");
    });
    // The second substitution's copy takes the place of the first's, after the goal's.
    QTest::newRow("substitutions made together, a post in parts") << Fill([](Console &console) {
        fillNamesAndEvents(console);
        MatchSheet &sheet = console.sheet();
        sheet.style = &bulletinStyle();
        // fillNamesAndEvents() made its substitution in the 1st and then changed the period.
        // Setting it back puts the second home substitution in the same period as the first, so
        // the two can share one report.
        sheet.period->setEditText(QStringLiteral("1st"));
        sheet.selectKind(EventKind::Goal);
        console.click(QStringLiteral("Command2(3)"));
        sheet.selectKind(EventKind::SubOut);
        console.click(QStringLiteral("Command1(10)"));
        sheet.selectKind(EventKind::SubIn);
        console.click(QStringLiteral("Command1(21)"));
        // Makes sure that the row tests what it is named for: the mark 、 shows that the last entry
        // lists both substitutions. The check of the waiting parts below does the same for the
        // lineup.
        QVERIFY(console.window->log().entries().constLast().text.contains(u'、'));
        console.window->findChild<QAction *>(QStringLiteral("lineup"))->trigger();
        QVERIFY(!sheet.waitingParts().isEmpty());
    });
    QTest::newRow("undone operations, a pending OUT") << Fill([](Console &console) {
        fillNamesAndEvents(console);
        QUndoStack &steps = console.window->undoStack();
        steps.undo(); // the status report: its log entry is marked
        steps.undo(); // the IN: the substitution waits for it again
        // A new operation after an undo drops the undone steps from the stack, so the IN cannot
        // come back by a redo. The match is saved with a player out and no one in for him.
        console.sheet().selectKind(EventKind::FreeKick);
        console.click(QStringLiteral("Command2(4)"));
    });
}

// The original stays open while the second console restores, so the sheets can be compared widget
// by widget. It also shows that a match whose run is still going can be restored.
void RecoveryTest::roundTrip() {
    QFETCH(Fill, fill);
    Console original(m_clocks);
    // Time before the kick-off must not count. Command7 comes after these seven minutes, so the
    // clock reads 23:41 when the sheet is filled.
    m_clocks.pass(7 * 60 * 1000);
    original.click(QStringLiteral("Command7"));
    m_clocks.pass(23 * 60 * 1000 + 41 * 1000);
    original.window->clock().keepTime();
    fill(original);
    // Typed texts and the chosen event kind are not written by an operation of their own, so the
    // match is saved before another console reads it.
    original.window->saveMatch();

    m_clocks.pass(2000);
    Console restored(m_clocks);
    m_clocks.pass(0);
    // Two seconds have passed since the save, and the restored clock counts them. Bringing the
    // original up to the same moment lets both show 23:43.
    original.window->clock().keepTime();
    restored.restore();
    QCOMPARE(restored.dialogs.messages, QStringList());
    compareSheets(restored.sheet(), original.sheet());
    compareLogs(restored.window->log(), original.window->log());
    compareStories(*restored.sheet().story, *original.sheet().story);
}

// The time the program was closed counts as playing time: 23:41 and 30 seconds give 24:11, and two
// hours more give 143:41. With the wall clock set back an hour, the time since the kick-off would
// be negative, so the clock starts at 0:00.
void RecoveryTest::clockAfterRestore_data() {
    QTest::addColumn<qint64>("closedForMs");
    QTest::addColumn<QString>("shown");
    QTest::newRow("30 s later") << qint64(30000) << "24:11";
    QTest::newRow("at once") << qint64(0) << "23:41";
    QTest::newRow("two hours later") << qint64(7200000) << "143:41";
    QTest::newRow("clock set back") << qint64(-3600000) << "0:00";
}

void RecoveryTest::clockAfterRestore() {
    QFETCH(qint64, closedForMs);
    QFETCH(QString, shown);
    {
        Console original(m_clocks);
        m_clocks.pass(60000);
        original.click(QStringLiteral("Command7"));
        // The 400 ms are there to be kept: the clock shows 23:41 but stands at 23:41.4, and the
        // last step of the test depends on that rest.
        m_clocks.pass((23 * 60 + 41) * 1000 + 400);
        original.window->clock().keepTime();
        QCOMPARE(original.sheet().clock->text(), QStringLiteral("23:41"));
    }
    // The program is closed; the wall clock goes on (or is set back), the monotonic one restarts.
    m_clocks.wall = m_clocks.wall.addMSecs(closedForMs);
    // Lower than at the kick-off, so a clock that counted from a saved monotonic time would go
    // wrong here.
    m_clocks.monotonicMs = 100;
    Console restored(m_clocks);
    restored.restore();
    QCOMPARE(restored.sheet().clock->text(), shown);

    // It goes on counting from there.
    m_clocks.pass(closedForMs < 0 ? 1000 : 600);
    restored.window->clock().keepTime();
    int minutes = shown.section(u':', 0, 0).toInt();
    int seconds = shown.section(u':', 1, 1).toInt() + 1;
    QCOMPARE(restored.sheet().clock->text(), QStringLiteral("%1:%2")
                                                 .arg(minutes + seconds / 60)
                                                 .arg(seconds % 60, 2, 10, QLatin1Char('0')));
}

// A clock set by hand counts on from its time after a restore.
void RecoveryTest::setClockIsRestored() {
    {
        Console original(m_clocks);
        original.click(QStringLiteral("Command7"));
        m_clocks.pass(10400);
        // The answer has to wait in the queue before the action is triggered, since the dialog
        // asks for it within trigger().
        original.dialogs.typed.enqueue(QStringLiteral("44:50"));
        original.window->findChild<QAction *>(QStringLiteral("setClock"))->trigger();
        QCOMPARE(original.sheet().clock->text(), QStringLiteral("44:50"));
    }
    m_clocks.pass(30000);
    m_clocks.monotonicMs = 100;
    Console restored(m_clocks);
    restored.restore();
    // 44:50 and the 30 seconds closed give 45:20. Counted from the kick-off it would be 0:40, so
    // the time set by hand has to be what was saved.
    QCOMPARE(restored.sheet().clock->text(), QStringLiteral("45:20"));
}

void RecoveryTest::olderVersionsAreRead_data() {
    QTest::addColumn<int>("version");
    // A file of the first version has no story and no entry undone; it restores as such.
    QTest::newRow("version 1") << 1;
    // One of the second has the story, without own goals, penalties or the shoot-out.
    QTest::newRow("version 2") << 2;
}

void RecoveryTest::olderVersionsAreRead() {
    QFETCH(int, version);
    MatchStory story;
    {
        Console original(m_clocks);
        fillNamesAndEvents(original);
        story = *original.sheet().story;
    }
    // The closed run has left one file that parses as a single JSON document. Were it not so, the
    // object would be empty and the check on the story would stop the test before it builds an
    // older file from nothing.
    QJsonObject object = QJsonDocument::fromJson(fileBytes(firstMatchFile())).object();
    QVERIFY(!object.value(QLatin1String("story")).toArray().isEmpty());
    if (version == 1)
        object.remove(QStringLiteral("story"));
    object.insert(QStringLiteral("version"), version);
    // The run's own folder goes, and the same match of the older version takes its place.
    QDir(RecoveryFiles::folder() + u'/' + matchFolders().value(0)).removeRecursively();
    const QString path =
        matchPath(QStringLiteral("20240601-170000-000")) + QStringLiteral("/0000000001.json");
    writeMatchFile(path, QJsonDocument(object).toJson());

    m_clocks.pass(1000);
    Console restored(m_clocks);
    restored.restore();
    QCOMPARE(restored.dialogs.messages, QStringList());
    QCOMPARE(restored.sheet().home.names[TeamRow]->text(), QStringLiteral("みなとFC"));
    // Six events, the substitution one entry, and the status.
    QCOMPARE(restored.window->log().entries().size(), 7);
    // The first version has no story to read, so the restored one is empty although the log still
    // has its seven entries. For the second version the story comes back whole, as the events used
    // here are kinds it already had.
    compareStories(*restored.sheet().story, version == 1 ? MatchStory() : story);
}

void RecoveryTest::encoderFollowsEntriesChangedInPlace_data() {
    QTest::addColumn<ChangeLog>("change");
    QTest::newRow("entries added") << ChangeLog([](LogEntries &log) { log += logOf(3); });
    QTest::newRow("the last entry marked")
        << ChangeLog([](LogEntries &log) { log.last().undone = true; });
    QTest::newRow("an early entry marked")
        << ChangeLog([](LogEntries &log) { log[1].undone = true; });
    QTest::newRow("the last entry completed")
        << ChangeLog([](LogEntries &log) { log.last().text += QStringLiteral("  In  高田　翔"); });
    // Entry 0 starts with another text in the test below, and this puts the plain one back while
    // the rest become undone. The change touches every entry without changing the length, so a
    // look at the size or the last entry would miss it.
    QTest::newRow("the first entry put back, the rest marked") << ChangeLog([](LogEntries &log) {
        log[0] = logOf(1)[0];
        for (qsizetype i = 1; i < log.size(); ++i)
            log[i].undone = true;
    });
    // Entries the encoder has seen before must not linger after a shorter log has taken the place
    // of the longer one.
    QTest::newRow("a shorter log in place") << ChangeLog([](LogEntries &log) { log = logOf(2); });
    QTest::newRow("no log") << ChangeLog([](LogEntries &log) { log.clear(); });
}

// Encoded after changes to its entries, the log reads the same as encoded from scratch.
void RecoveryTest::encoderFollowsEntriesChangedInPlace() {
    QFETCH(ChangeLog, change);
    MatchSnapshot snapshot;
    snapshot.kickOff = m_clocks.wall;
    snapshot.log = logOf(5);
    snapshot.log[0].text = QStringLiteral("1st  0:00  Out  木下　蒼");
    // One encoder serves all the calls, since its state between them is what is under test.
    // snapshotToJson() starts from nothing each time and gives the text to compare with.
    SnapshotEncoder encoder;
    QCOMPARE(encoder.encode(snapshot), snapshotToJson(snapshot));
    // The second round starts from an encoder that has already followed one change. Adding entries
    // takes the log from 5 to 8 and then 11, while marking an entry again changes nothing and must
    // give the same text.
    for (int i = 0; i < 2; ++i) {
        change(snapshot.log);
        QCOMPARE(encoder.encode(snapshot), snapshotToJson(snapshot));
    }
    const Result<MatchSnapshot> read = snapshotFromJson(encoder.encode(snapshot), QString());
    QVERIFY(read.ok());
    QVERIFY(read.value().log == snapshot.log);
}

void RecoveryTest::restoreIsOneStep() {
    {
        Console original(m_clocks);
        fillNamesAndEvents(original);
    }
    m_clocks.pass(60000);
    Console running(m_clocks);
    running.sheet().home.names[TeamRow]->setText(QStringLiteral("running"));
    running.click(QStringLiteral("Command7"));
    m_clocks.pass(5000);
    running.window->clock().keepTime();
    running.click(QStringLiteral("Command3"));
    // Whole snapshots stand for the match before and after the restore, so undo and redo are
    // checked on names, events, log and clock together.
    const MatchSnapshot before =
        takeSnapshot(running.sheet(), running.window->log(), running.window->clock());
    QUndoStack &stack = running.window->undoStack();
    const int steps = stack.count();

    running.restore();
    QCOMPARE(stack.count(), steps + 1);
    QCOMPARE(stack.undoText(), QStringLiteral("前回の試合を復元"));
    QCOMPARE(running.sheet().home.names[TeamRow]->text(), QStringLiteral("みなとFC"));
    // The button hidden by the earlier match's red card shows that the marks were restored along
    // with the names.
    QVERIFY(running.sheet().home.buttons[5]->isHidden());
    // The restored match is now this run's, and written at once.
    QCOMPARE(matchFolders().size(), 2);
    const MatchSnapshot restored =
        takeSnapshot(running.sheet(), running.window->log(), running.window->clock());

    // A copy after the restore stays in the log through undo and redo.
    running.sheet().setReportText(QStringLiteral("after the restore"));
    running.sheet().copyReport();
    // A single undo takes back the restore although a copy came after it: copying is not a step on
    // the stack. The log entry of that copy therefore has to be carried over to the match that
    // comes back.
    stack.undo();
    MatchSnapshot expected = before;
    expected.log.append(running.window->log().entries().constLast());
    QVERIFY(takeSnapshot(running.sheet(), running.window->log(), running.window->clock()) ==
            expected);
    // The running match was kicked off and given 5 seconds, and no time has passed since, so its
    // own clock has to return and not that of the restored match.
    QCOMPARE(running.sheet().clock->text(), QStringLiteral("0:05"));
    QVERIFY(!running.sheet().home.buttons[5]->isHidden());

    stack.redo();
    // The redo has to give the restored match again with the copied report still at the end of its
    // log, as the undo did with the other match.
    expected = restored;
    expected.log.append(running.window->log().entries().constLast());
    QVERIFY(takeSnapshot(running.sheet(), running.window->log(), running.window->clock()) ==
            expected);
    COMPARE_TEXT(running.window->log().entries().constLast().text,
                 QStringLiteral("after the restore"));
}

void RecoveryTest::unreadableFileChangesNothing_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    // The rows below damage one place each in a good file. replace() leaves the bytes as they are
    // when it finds nothing, so after a change of format such a row would restore without a
    // message, and the test would fail and not pass unnoticed.
    const QByteArray good = filledMatchFile();
    QTest::newRow("cut short") << good.left(good.size() / 2) << "壊れている";
    QTest::newRow("empty") << QByteArray() << "壊れている";
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe{", 4) << "壊れている";
    // The list of names has a fixed length, so one missing entry must be refused; otherwise the
    // names after it would move up a row.
    QTest::newRow("a name too few")
        << QByteArray(good).replace(",\"みなとFC\"", "") << "壊れている";
    QTest::newRow("a number for a name")
        << QByteArray(good).replace("\"みなとFC\"", "12") << "壊れている";
    QTest::newRow("no version") << QByteArray(good).replace("\"version\":3", "\"versio\":3")
                                << "壊れている";
    QTest::newRow("an unknown event kind")
        << QByteArray(good).replace("\"kind\":3", "\"kind\":9") << "壊れている";
    QTest::newRow("an unknown story kind")
        << QByteArray(good).replace("\"kind\":\"goal\"", "\"kind\":\"header\"") << "壊れている";
    // Two changes at once: the own goal is valid in version 3, but the file says version 2, which
    // does not have it.
    QTest::newRow("a story kind newer than its version")
        << QByteArray(good)
               .replace("\"kind\":\"goal\"", "\"kind\":\"ownGoal\"")
               .replace("\"version\":3", "\"version\":2")
        << "壊れている";
    // Rows count from zero, and 23 is the first past the last player.
    QTest::newRow("a story row past the players")
        << QByteArray(good).replace("\"row\":3", "\"row\":23") << "壊れている";
    QTest::newRow("a story clock that is no clock")
        << QByteArray(good).replace("\"clock\":\"0:00\"", "\"clock\":\"0:0x\"") << "壊れている";
    QTest::newRow("no story") << QByteArray(good).replace("\"story\"", "\"stories\"")
                              << "壊れている";
    // A newer version gets a message of its own, so that the user is not told that a sound file is
    // damaged.
    QTest::newRow("a newer version")
        << QByteArray(good).replace("\"version\":3", "\"version\":4") << "新しい版";
    // 8 << 20 is 8,388,608 characters, put in front of the report. The JSON itself is valid, so
    // the length is what has to be refused.
    QTest::newRow("a report box longer than any post")
        << QByteArray(good).replace("\"report\":\"", "\"report\":\"" + QByteArray(8 << 20, 'x'))
        << "下の欄が長すぎる";
    QTest::newRow("another program's JSON")
        << QByteArray("{\"format\":\"other\",\"version\":1}") << "試合の記録ではない";
    QTest::newRow("a JSON array") << QByteArray("[1,2,3]") << "試合の記録ではない";
}

void RecoveryTest::unreadableFileChangesNothing() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    // Empty bytes are right for one row. In any other they mean that filledMatchFile() gave
    // nothing, and the row would pass on an empty file without testing its own damage.
    QVERIFY(!bytes.isEmpty() || QTest::currentDataTag() == QLatin1String("empty"));
    const QString path =
        matchPath(QStringLiteral("20240601-170000-000")) + QStringLiteral("/0000000007.json");
    writeMatchFile(path, bytes);

    Console console(m_clocks);
    console.sheet().home.names[2]->setText(QStringLiteral("田中"));
    console.click(QStringLiteral("Command3"));
    // Taken after a name and a report, so there is something to lose. The comparison at the end
    // shows that a failed restore leaves the sheet, the log and the clock as they were.
    const MatchSnapshot before =
        takeSnapshot(console.sheet(), console.window->log(), console.window->clock());
    console.restore();
    QCOMPARE(console.dialogs.messages.size(), 1);
    const QString message = console.dialogs.messages.constFirst();
    QVERIFY2(message.contains(QDir::toNativeSeparators(path)) && message.contains(why),
             qPrintable(message));
    QVERIFY(takeSnapshot(console.sheet(), console.window->log(), console.window->clock()) ==
            before);
    // The unreadable file is kept byte for byte; a failed restore neither repairs nor removes it.
    QCOMPARE(fileBytes(path), bytes);
}

// The clock has no last minute: an event told at 10000:00, after a week without a kick-off,
// reads back as any other.
void RecoveryTest::clockOfManyMinutesIsRead() {
    QByteArray bytes = filledMatchFile();
    // Without this text the replacement below would do nothing and the test would restore an
    // ordinary clock.
    QVERIFY(bytes.contains("\"clock\":\"0:00\""));
    bytes.replace("\"clock\":\"0:00\"", "\"clock\":\"10000:00\"");
    writeMatchFile(matchPath(QStringLiteral("20240601-170000-000")) +
                       QStringLiteral("/0000000007.json"),
                   bytes);

    Console console(m_clocks);
    console.restore();
    QCOMPARE(console.dialogs.messages, QStringList());
    QVERIFY(!console.sheet().story->isEmpty());
    COMPARE_TEXT(console.sheet().story->constFirst().clock, QStringLiteral("10000:00"));
}

void RecoveryTest::writeCutShortByAKill() {
    QByteArray whole;
    {
        Console original(m_clocks);
        fillNamesAndEvents(original);
        // Read while the run is still open, so these are the bytes as the operations left them.
        whole = fileBytes(firstMatchFile());
    }
    // The next write began, and the program was killed before it ended.
    const QString match = RecoveryFiles::folder() + u'/' + matchFolders().constFirst();
    // The highest number in the folder marks the latest write. The reader has to meet this cut
    // file first and then go back to the whole one beside it, without an error message.
    const QString newest = match + QStringLiteral("/9999999999.json");
    writeMatchFile(newest, whole.left(whole.size() - 10));

    Console restored(m_clocks);
    restored.restore();
    QCOMPARE(restored.dialogs.messages, QStringList());
    QCOMPARE(restored.sheet().home.names[TeamRow]->text(), QStringLiteral("みなとFC"));
    QVERIFY(restored.sheet().home.buttons[5]->isHidden());
}

void RecoveryTest::noEarlierMatch() {
    Console console(m_clocks);
    // Saves a match of this run. The restore must not offer it: the run's own match is not an
    // earlier one.
    console.click(QStringLiteral("Command3"));
    console.restore();
    QCOMPARE(console.dialogs.messages,
             QStringList{QStringLiteral("復元できる前回の試合はありません。")});
}

void RecoveryTest::operationIsOnDiskWhenItReturns() {
    Console console(m_clocks);
    console.sheet().home.names[TeamRow]->setText(QStringLiteral("みなとFC"));
    console.click(QStringLiteral("Command9"));
    // No event loop has run since the click: the file was written within its handler.
    QCOMPARE(matchFolders().size(), 1);
    const Result<SavedMatch> saved =
        RecoveryFiles::read(RecoveryFiles::folder() + u'/' + matchFolders().constFirst());
    QVERIFY(saved.ok());
    // The box gives a single line feed where the copied report has CR LF, so the saved text has
    // just the one.
    COMPARE_TEXT(saved.value().match.report, QStringLiteral("Time Up\nみなとFC  0 - 0  "));
    QCOMPARE(saved.value().match.log.size(), 1);
}

void RecoveryTest::typingIsWrittenSoon() {
    Console console(m_clocks);
    // Focus and key events need a window that is really on the screen, unlike the clicks in the
    // other tests.
    console.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(console.window.get()));
    QLineEdit *name = console.sheet().away.names[4];
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("Ito"));
    // Nothing is written while the keys are pressed. The write follows once the event loop runs,
    // within the second allowed below; it goes by real time, which the fake clocks do not move.
    QCOMPARE(matchFolders().size(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(matchFolders().size(), 1, 1000);
    const Result<SavedMatch> saved =
        RecoveryFiles::read(RecoveryFiles::folder() + u'/' + matchFolders().constFirst());
    QVERIFY(saved.ok());
    QCOMPARE(saved.value().match.away.names[4], QStringLiteral("Ito"));
}

void RecoveryTest::unchangedRunLeavesNoFile() {
    {
        Console console(m_clocks);
        console.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(console.window.get()));
        // A copy of the empty report box changes nothing.
        console.click(QStringLiteral("Command1(0)"));
        // Gives a delayed write time to happen. The folders are looked at after the console has
        // closed, so neither the wait nor the closing may leave a match.
        QTest::qWait(700);
    }
    QCOMPARE(matchFolders(), QStringList());
}

void RecoveryTest::freshStartKeepsThePreviousMatch() {
    {
        Console console(m_clocks);
        fillNamesAndEvents(console);
    }
    const QByteArray first = fileBytes(firstMatchFile());
    // The period was changed after the last click. Finding 2nd in the file shows that such a late
    // change was saved by the time the console closed.
    QVERIFY(first.contains("\"period\":\"2nd\""));
    m_clocks.pass(60000);
    Console fresh(m_clocks);
    // A new console starts blank; an earlier match comes back when a restore asks for it.
    QCOMPARE(fresh.sheet().home.names[TeamRow]->text(), QString());
    QCOMPARE(fresh.window->log().entries().size(), 0);
    fresh.click(QStringLiteral("Command3"));
    const QStringList files = matchFolders();
    QCOMPARE(files.size(), 2);
    // The new run has written its own match into a second folder and left the first file unchanged
    // to the byte.
    QCOMPARE(fileBytes(firstMatchFile()), first);
}

void RecoveryTest::latestRunIsRestored_data() {
    QTest::addColumn<QList<int>>("daysOff"); // each earlier run's wall clock, days from right
    QTest::newRow("clocks right") << QList<int>{0, 0};
    QTest::newRow("an earlier run 30 days ahead") << QList<int>{30, 0};
    QTest::newRow("the last run 30 days behind") << QList<int>{0, -30};
    QTest::newRow("a dead clock battery") << QList<int>{0, 0, -9000};
    // The runs start 30 days ahead, 30 days behind and one day ahead. Ranked by time the first
    // would win, but the third has to be restored.
    QTest::newRow("ahead, then behind") << QList<int>{30, -30, 1};
}

// A wrong wall clock in any run neither hides another run's match nor removes it; a folder of
// the naming by start time alone ranks below every numbered run, however late its time.
void RecoveryTest::latestRunIsRestored() {
    QFETCH(QList<int>, daysOff);
    saveTeamAs(QStringLiteral("named by time"), 0);
    // Turns a numbered run into one of the older naming, dated 2099, later than any run below. It
    // would win by time, so restoring another shows that the number counts first.
    QVERIFY(QDir(RecoveryFiles::folder())
                .rename(matchFolders().constFirst(), QStringLiteral("match-20991231-235959-000")));
    for (qsizetype run = 0; run < daysOff.size(); ++run)
        saveTeamAs(QStringLiteral("run %1").arg(run), daysOff[run]);

    Console latest(m_clocks);
    latest.restore();
    QCOMPARE(latest.dialogs.messages, QStringList());
    COMPARE_TEXT(latest.sheet().home.names[TeamRow]->text(),
                 QStringLiteral("run %1").arg(daysOff.size() - 1));
    // Every run kept its match, the restoring one too.
    QCOMPARE(matchFolders().size(), daysOff.size() + 2);
}

// Kept are the ten latest runs, whatever their clocks said, and a match still running elsewhere.
void RecoveryTest::onlyTheLastTenAreKept() {
    const auto write = [](const QString &team, int daysOff) {
        MatchSnapshot snapshot;
        snapshot.home.names[TeamRow] = team;
        // Lives until the end of the lambda, and the run's lock with it. Each of these runs has
        // therefore ended before the next one starts, and may be pruned.
        RecoveryFiles run(QDateTime(QDate(2024, 6, 1), QTime(18, 0), Qt::UTC).addDays(daysOff));
        QVERIFY(!run.write(snapshot, RecoveryFiles::Durability::Quick));
    };
    saveTeamAs(QStringLiteral("named by time"), 0);
    QVERIFY(QDir(RecoveryFiles::folder())
                .rename(matchFolders().constFirst(), QStringLiteral("match-20991231-235959-000")));
    // The first run is still running elsewhere: its lock keeps it.
    MatchSnapshot running;
    running.home.names[TeamRow] = QStringLiteral("run 1");
    // Held until the test ends, so its lock is still taken during all the writes below.
    RecoveryFiles stillRunning(m_clocks.wall);
    QVERIFY(!stillRunning.write(running, RecoveryFiles::Durability::Quick));
    // Twelve more runs, their dates going from 40 days ahead to 40 behind and back. Pruning by
    // date would keep the odd ones; by number, runs 4 to 13 are the last ten.
    for (int run = 2; run <= 13; ++run)
        write(QStringLiteral("run %1").arg(run), run % 2 ? 40 : -40);

    QStringList kept{QStringLiteral("run 1")};
    for (int run = 4; run <= 13; ++run)
        kept.append(QStringLiteral("run %1").arg(run));
    // Eleven in all: the ten latest, and run 1 because of its lock. Runs 2 and 3 are gone, and so
    // is the match dated 2099, which ranks below every numbered run.
    QCOMPARE(keptTeams(), kept);
    // A folder bears the run's number and, for people, its start time as its clock gave it.
    QCOMPARE(matchFolders().constLast(), QStringLiteral("match-000013-20240711-180000"));
}

#ifdef Q_OS_UNIX
// A pipe where an old run's lock should be is no lock this run can take: the run is kept, as a
// run still going elsewhere is, and the write that prunes the others does not wait on it.
void RecoveryTest::oldRunWithAPipeForItsLockIsKept() {
    // Fills the folder to the number kept, with every run ended, so the next write is the first
    // that has to remove one.
    for (int run = 1; run <= RecoveryFiles::KeptMatches; ++run)
        saveTeamAs(QStringLiteral("run %1").arg(run), 0);
    const QString oldestLock =
        RecoveryFiles::folder() + u'/' + matchFolders().constFirst() + QStringLiteral(".lock");
    QVERIFY(makeUnusualFile(QStringLiteral("pipe"), oldestLock));
    saveTeamAs(QStringLiteral("run %1").arg(RecoveryFiles::KeptMatches + 1), 0);
    // One more than the number kept: the oldest run was due to go, but its lock could not be
    // taken.
    QCOMPARE(keptTeams().size(), RecoveryFiles::KeptMatches + 1);
    COMPARE_TEXT(keptTeams().constFirst(), QStringLiteral("run 1"));
}
#endif

void RecoveryTest::failedWriteIsToldOnceAndRetried() {
    // A file where the folder should be: nothing can be written there.
    const QString folder = RecoveryFiles::folder();
    QDir().mkpath(QFileInfo(folder).path());
    writeMatchFile(folder, "in the way");

    Console console(m_clocks);
    console.click(QStringLiteral("Command3"));
    console.sheet().home.names[0]->setText(QStringLiteral("A"));
    console.click(QStringLiteral("Command3"));
    // Both reports failed to be saved, yet one notice is shown. It must not be a message either,
    // which would stop the user at every click.
    QCOMPARE(console.dialogs.notices.size(), 1);
    QVERIFY2(console.dialogs.notices.constFirst().contains(QDir::toNativeSeparators(folder)),
             qPrintable(console.dialogs.notices.constFirst()));
    QCOMPARE(console.dialogs.messages, QStringList());
    // The report reached the clipboard, so the click did its work although the match could not be
    // saved.
    COMPARE_TEXT(QGuiApplication::clipboard()->text(), QStringLiteral("1st  0:00 \r\n 0-0 "));

    // With the obstacle gone the next operation writes the match, without a restart and without
    // another notice.
    QFile::remove(folder);
    console.sheet().home.names[TeamRow]->setText(QStringLiteral("B"));
    console.click(QStringLiteral("Command3"));
    QCOMPARE(matchFolders().size(), 1);
    QCOMPARE(console.dialogs.notices.size(), 1);
}

void RecoveryTest::recordFollowsTheWindow_data() {
    QTest::addColumn<Fill>("fill");
    QTest::newRow("player events, a completed substitution, a quick report")
        << Fill(fillNamesAndEvents);
    QTest::newRow("typing still in its cell, the event kind") << Fill([](Console &console) {
        fillNamesAndEvents(console);
        console.sheet().away.goals[3]->setText(QStringLiteral(" 3"));
        console.sheet().report->setPlainText(QStringLiteral("途中\nの文"));
        console.sheet().selectKind(EventKind::CornerKick);
    });
    QTest::newRow("kick-off, the clock set and nudged") << Fill([](Console &console) {
        console.click(QStringLiteral("Command7"));
        console.dialogs.typed.enqueue(QStringLiteral("44:50"));
        console.window->findChild<QAction *>(QStringLiteral("setClock"))->trigger();
        for (const char *nudge : {"secondLater", "minuteLater", "secondEarlier"})
            console.window->findChild<QAction *>(QLatin1String(nudge))->trigger();
    });
    QTest::newRow("undo and redo") << Fill([](Console &console) {
        fillNamesAndEvents(console);
        QUndoStack &steps = console.window->undoStack();
        // Four steps back and one forward leave three undone. The free kick then drops those from
        // the stack, so the record has to follow an undo, a redo and a new operation made from the
        // middle of the history.
        for (int i = 0; i < 4; ++i)
            steps.undo();
        steps.redo();
        console.sheet().selectKind(EventKind::FreeKick);
        console.click(QStringLiteral("Command2(4)"));
    });
    QTest::newRow("nudges that come to nothing") << Fill([](Console &console) {
        console.click(QStringLiteral("Command7"));
        // The two nudges cancel out, so the match ends as it was after the kick-off while
        // operations were still made.
        for (const char *nudge : {"minuteLater", "minuteEarlier"})
            console.window->findChild<QAction *>(QLatin1String(nudge))->trigger();
    });
    QTest::newRow("substitutions made together, the other side's goal between")
        << Fill([](Console &console) {
               fillNamesAndEvents(console);
               console.sheet().style = &bulletinStyle();
               const auto event = [&console](EventKind kind, const char *button) {
                   console.sheet().selectKind(kind);
                   console.click(QLatin1String(button));
               };
               event(EventKind::SubOut, "Command1(10)");
               event(EventKind::SubIn, "Command1(21)");
               event(EventKind::Goal, "Command2(6)");
               event(EventKind::SubOut, "Command1(11)");
               event(EventKind::SubIn, "Command1(22)");
           });
    QTest::newRow("a post in parts, its next part, an undo") << Fill([](Console &console) {
        fillNamesAndEvents(console);
        const auto item = [&console](const char *name) {
            console.window->findChild<QAction *>(QLatin1String(name))->trigger();
        };
        item("lineup");
        item("nextPart");
        // Undoes the last step after the next part has been taken, so the record has to bring back
        // the parts as they were waiting.
        console.window->undoStack().undo();
    });
    QTest::newRow("a restore, undone and made again") << Fill([](Console &console) {
        // Saves a match of this run before the restore, so that the undo has one to go back to.
        // The match restored is the one the test saves as 前回.
        console.click(QStringLiteral("Command3"));
        console.restore();
        QUndoStack &steps = console.window->undoStack();
        steps.undo();
        steps.redo();
        console.sheet().selectKind(EventKind::Goal);
        console.click(QStringLiteral("Command1(4)"));
    });
}

// The record replays to the match the window shows, after any kind of operation; a kill
// within its last entry, at any byte, gives the match as it was before that entry.
void RecoveryTest::recordFollowsTheWindow() {
    QFETCH(Fill, fill);
    {
        // An earlier run, for the row that restores. Its folder is listed before the console under
        // test opens, which later tells the two apart.
        Console earlier(m_clocks);
        earlier.sheet().home.names[TeamRow]->setText(QStringLiteral("前回"));
        earlier.click(QStringLiteral("Command3"));
    }
    m_clocks.pass(60000);
    const QStringList before = matchFolders();
    Console console(m_clocks);
    fill(console);
    // Writes what has been typed or selected so far. The click below then adds an entry that holds
    // its own change and nothing older.
    console.window->saveMatch();
    const auto shown = [&] {
        return takeSnapshot(console.sheet(), console.window->log(), console.window->clock());
    };
    // Taken before the event kind is selected. The selection and the click reach the disk together
    // in the last entry, so a cut in that entry has to undo both.
    const MatchSnapshot beforeLast = shown();
    console.sheet().selectKind(EventKind::YellowCard);
    console.click(QStringLiteral("Command2(9)"));
    QStringList folders = matchFolders();
    for (const QString &earlier : before)
        folders.removeOne(earlier);
    QCOMPARE(folders.size(), 1);
    const QString run = RecoveryFiles::folder() + u'/' + folders.constFirst();
    const Result<SavedMatch> saved = RecoveryFiles::read(run);
    QVERIFY(saved.ok());
    QVERIFY(saved.value().match == shown());
    QVERIFY(!saved.value().cutFile);

    const QStringList files = QDir(run).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const QByteArray record = fileBytes(run + u'/' + files.constFirst());
    // The search starts before the record's final line feed and finds the one that ends the entry
    // before the last. In a record of 5 bytes, "a", line feed, "bc", line feed, it starts at 3,
    // finds 1 and gives 2. With a single entry it finds nothing and gives 0, which the next check
    // refuses.
    const qsizetype lastStart = record.lastIndexOf('\n', record.size() - 2) + 1;
    QVERIFY(lastStart > 0);
    const QString killed = matchPath(QStringLiteral("20240601-170000-000"));
    // Runs from a record without the last entry to one that lacks just its line feed. Even there
    // the JSON is complete but the entry does not count, as the line feed is what ends it.
    for (qsizetype cut = lastStart; cut < record.size(); ++cut) {
        writeMatchFile(killed + QStringLiteral("/0000000001.record"), record.left(cut));
        const Result<SavedMatch> read = RecoveryFiles::read(killed);
        QVERIFY2(read.ok(), qPrintable(QString::number(cut)));
        QVERIFY2(read.value().match == beforeLast, qPrintable(QString::number(cut)));
        // At the first cut the record ends with a whole entry, so nothing looks cut. One byte more
        // is the start of an entry that never ended.
        QCOMPARE(bool(read.value().cutFile), cut > lastStart);
    }
}

// A record grown past its bound becomes one whole match in the next file, off the click, and
// what follows goes on there.
void RecoveryTest::compactionKeepsTheMatch() {
    Console console(m_clocks);
    fillNamesAndEvents(console);
    // Each round logs 200 characters of 3 bytes in UTF-8, so the log texts alone come to 360,000
    // bytes. Saving after each copy makes the record grow entry by entry, as in use.
    for (int i = 0; i < 600; ++i) {
        console.sheet().setReportText(QStringLiteral("line %1 ").arg(i) + QString(200, u'長'));
        console.sheet().copyReport();
        console.window->saveMatch();
    }
    const QString run = onlyMatchFolder();
    // The first file gone, and one whole match in the file that took its place.
    const auto compacted = [&run] {
        const QStringList files = QDir(run).entryList(QDir::Files);
        return files.size() == 1 && files.constFirst() != QLatin1String("0000000001.record");
    };
    // The change of files happens after the click that caused it, so the event loop has to run
    // before it can be seen.
    QTRY_VERIFY(compacted());
    console.sheet().selectKind(EventKind::Goal);
    // An event after the change of files: the match read back has to include it, on top of the
    // whole match that starts the new file.
    console.click(QStringLiteral("Command1(8)"));
    const Result<SavedMatch> saved = RecoveryFiles::read(run);
    QVERIFY(saved.ok());
    QVERIFY(saved.value().match ==
            takeSnapshot(console.sheet(), console.window->log(), console.window->clock()));
}

using Folders = QList<QPair<QString, QString>>; // a run's folder, and its match file's content
Q_DECLARE_METATYPE(Folders)

void RecoveryTest::runFolders_data() {
    QTest::addColumn<Folders>("folders"); // "good <team>", "damaged" or "" (no match)
    QTest::addColumn<QString>("restored");
    QTest::addColumn<bool>("offered"); // whether the restore asks, naming a damaged match
    QTest::addColumn<QString>("nextRun");
    // Six digits are the least width of a run number, not the most. The next run after
    // 999999999999999 gets one digit more, so numbers have to be compared as numbers: as text, the
    // new name would sort below the old.
    QTest::newRow("a 16-digit number")
        << Folders{{"match-000007-20240601-170000", "good seven"},
                   {"match-999999999999999-20240601-170000", "good many"}}
        << "good many" << false << "1000000000000000";
    Folders empty{{"match-000003-20240601-170000", "good kept"}};
    // Eleven empty folders, numbered 10 to 20, are more than the ten matches kept. If they
    // counted, the match numbered 3 would be pruned. They still count for the numbering, so the
    // next run is 21.
    for (int i = 10; i < 21; ++i)
        empty.append({QStringLiteral("match-0000%1-20240601-170000").arg(i), QString()});
    QTest::newRow("empty folders above a match") << empty << "good kept" << false << "000021";
    QTest::newRow("a damaged newest") << Folders{{"match-000003-20240601-170000", "good whole"},
                                                 {"match-000004-20240601-170000", "damaged"}}
                                      << "good whole" << true << "000005";
}

// Runs of any number rank by it and the next run goes above them; folders without a match count
// for nothing among those kept; a damaged newest match does not hide the one before it, which
// the restore offers, naming the damaged one.
void RecoveryTest::runFolders() {
    QFETCH(Folders, folders);
    QFETCH(QString, restored);
    QFETCH(bool, offered);
    QFETCH(QString, nextRun);
    QString damaged;
    for (const auto &[name, content] : std::as_const(folders)) {
        const QString path = RecoveryFiles::folder() + u'/' + name;
        QVERIFY(QDir().mkpath(path));
        const QString file = path + QStringLiteral("/0000000001.record");
        if (content.startsWith(QLatin1String("good"))) {
            MatchSnapshot match;
            match.home.names[TeamRow] = content;
            writeMatchFile(file, snapshotToJson(match) + '\n');
        } else if (!content.isEmpty()) {
            // The start of an entry without its end, and no whole entry before it, so the file
            // gives no match at all.
            writeMatchFile(file, "{\"format\":");
            damaged = QDir::toNativeSeparators(file);
        }
    }
    Console console(m_clocks);
    // Queued in every row, whether a question comes or not. Where none is asked the reply is still
    // in the queue, which the check on its size uses.
    console.dialogs.replies.enqueue(Choice::Yes);
    console.restore();
    COMPARE_TEXT(console.sheet().home.names[TeamRow]->text(), restored);
    QCOMPARE(console.dialogs.questions.size(), offered ? 1 : 0);
    QCOMPARE(console.dialogs.replies.size(), offered ? 0 : 1);
    if (offered)
        QVERIFY2(console.dialogs.questionTexts().constFirst().contains(damaged),
                 qPrintable(console.dialogs.questionTexts().constFirst()));
    QCOMPARE(console.dialogs.messages, QStringList());

    // The restore is this run's match, numbered above them all; the match restored is kept.
    QVERIFY2(matchFolders().filter(QStringLiteral("match-%1-").arg(nextRun)).size() == 1,
             qPrintable(matchFolders().join(u' ')));
    QVERIFY(matchFolders().contains(folders.constFirst().first));
}

using HeldLock = std::function<std::unique_ptr<QLockFile>(const QString &path)>;
Q_DECLARE_METATYPE(HeldLock)

void RecoveryTest::heldNumberingWaitsForNothing_data() {
    // A function makes the obstacle and returns an object when that worked, or null when it did
    // not, which fails the test. The object lives as long as the test, so a lock it holds stays
    // held.
    QTest::addColumn<HeldLock>("hold");
    QTest::newRow("held by a stuck program") << HeldLock([](const QString &path) {
        auto lock = std::make_unique<QLockFile>(path);
        // Takes the lock without waiting, as another program would have it.
        return lock->tryLock(0) ? std::move(lock) : nullptr;
    });
    // The returned QLockFile is not locked here; the file on disk is the obstacle, and the object
    // just says that it was made.
    QTest::newRow("an empty lock file, fresh") << HeldLock([](const QString &path) {
        return writeFile(path, QByteArray()) ? std::make_unique<QLockFile>(path) : nullptr;
    });
#ifdef Q_OS_UNIX
    // Reading a lock's owner from a pipe would wait until something wrote to it.
    QTest::newRow("a pipe in its place") << HeldLock([](const QString &path) {
        return makeUnusualFile(QStringLiteral("pipe"), path) ? std::make_unique<QLockFile>(path)
                                                             : nullptr;
    });
#endif
}

// The numbering of the runs held by another program (or an empty lock file that looks held for
// a while yet) keeps no click waiting: the operation completes and the match is saved while the
// lock is still there.
void RecoveryTest::heldNumberingWaitsForNothing() {
    QFETCH(HeldLock, hold);
    // The lock file goes inside the recovery folder, which no run has made yet.
    QVERIFY(QDir().mkpath(RecoveryFiles::folder()));
    const QString path = RecoveryFiles::folder() + QStringLiteral("/numbering.lock");
    const std::unique_ptr<QLockFile> held = hold(path);
    QVERIFY(held);
    Console console(m_clocks);
    console.sheet().home.names[TeamRow]->setText(QStringLiteral("みなとFC"));
    console.click(QStringLiteral("Command3"));
    // The lock is still in place after the click, so the save went on without it and did not take
    // it away. The match read below was saved all the same.
    QVERIFY(QFileInfo::exists(path));
    QCOMPARE(console.dialogs.notices, QStringList());
    const Result<SavedMatch> saved = RecoveryFiles::read(onlyMatchFolder());
    QVERIFY(saved.ok());
    COMPARE_TEXT(saved.value().match.home.names[TeamRow], QStringLiteral("みなとFC"));
}

// A story far longer than any match tells restores all the same.
void RecoveryTest::longStoryIsRestored() {
    MatchSnapshot match;
    // The remainder keeps each row within the players, as a row past them would make the file
    // unreadable. The clocks run up to 99999:00, which is valid, since minutes have no upper
    // bound.
    for (int i = 0; i < 100000; ++i)
        match.story.append(storyEntry(StoryKind::Goal, Side::Home, i % PlayerRows,
                                      QStringLiteral("選手%1").arg(i), QStringLiteral("2nd"),
                                      QStringLiteral("%1:00").arg(i)));
    writeMatchFile(matchPath(QStringLiteral("20240601-170000-000")) +
                       QStringLiteral("/0000000001.json"),
                   snapshotToJson(match));
    Console console(m_clocks);
    console.restore();
    QCOMPARE(console.dialogs.messages, QStringList());
    QCOMPARE(console.sheet().story->size(), 100000);
}

// A report box longer than a match keeps is kept as far as that, and the match restores.
void RecoveryTest::longReportBoxIsKeptCut() {
    // The emoji takes two UTF-16 units, and a cut at MaxReportLength would fall between them. The
    // kept text therefore ends before it, one unit short of the bound.
    const QString pasted = QString(MaxReportLength - 1, u'x') + QStringLiteral("\U0001F600 end");
    {
        Console earlier(m_clocks);
        earlier.sheet().report->setPlainText(pasted);
        earlier.window->saveMatch();
    }
    Console console(m_clocks);
    console.restore();
    QCOMPARE(console.dialogs.messages, QStringList());
    COMPARE_TEXT(console.sheet().report->toPlainText(), pasted.left(MaxReportLength - 1));
}

void RecoveryTest::damagedEntryEndsTheReplay_data() {
    QTest::addColumn<QByteArray>("damaged");
    QTest::newRow("no JSON") << QByteArray("{\"set\":{\"home.goals.3\"");
    QTest::newRow("a row past the column") << QByteArray("{\"set\":{\"home.goals.23\":\"1\"}}");
    QTest::newRow("a place of no match") << QByteArray("{\"set\":{\"home.corners.3\":\"1\"}}");
    QTest::newRow("a number for a count") << QByteArray("{\"set\":{\"home.goals.3\":5}}");
    // The log has two entries when this one is read, so there is no tenth place from which to go
    // on.
    QTest::newRow("a list cut past its end") << QByteArray("{\"log\":{\"from\":9,\"entries\":[]}}");
    QTest::newRow("a log entry that is none")
        << QByteArray("{\"log\":{\"from\":1,\"entries\":[7]}}");
}

// An entry that reads but cannot be applied, or gives no match, ends the replay before it: the
// entries after it are left out too, and the restore says so.
void RecoveryTest::damagedEntryEndsTheReplay() {
    QFETCH(QByteArray, damaged);
    MatchSnapshot match;
    match.home.names[TeamRow] = QStringLiteral("みなとFC");
    match.period = QStringLiteral("1st");
    match.log = logOf(1);
    // A change sets single places by their path and replaces the tail of a list: here the log
    // keeps its first entry, and what follows from index 1 becomes the second entry of logOf(2).
    RecordChange good;
    good.places.insert(QStringLiteral("home.goals.3"), QStringLiteral(" 1"));
    good.tails.append({QStringLiteral("log"), 1, {logEntryToJson(logOf(2)[1])}});
    // Valid in itself. It stands after the damaged entry, so the period must not become 2nd.
    RecordChange after;
    after.places.insert(QStringLiteral("period"), QStringLiteral("2nd"));
    const QString folder = matchPath(QStringLiteral("20240601-170000-000"));
    // The record in the order of its writing: the whole match, a good change, the damaged line and
    // the change after it.
    writeMatchFile(folder + QStringLiteral("/0000000001.record"),
                   wholeEntry(snapshotToJson(match)) + changeEntry(good) + damaged + '\n' +
                       changeEntry(after));

    Console console(m_clocks);
    console.restore();
    QCOMPARE(console.dialogs.messages, QStringList());
    // A notice and not an error message: the match is restored, but the user learns that its end
    // is missing.
    QCOMPARE(console.dialogs.notices.size(), 1);
    QVERIFY(console.dialogs.notices.constFirst().contains(QDir::toNativeSeparators(folder)));
    COMPARE_TEXT(console.sheet().home.names[TeamRow]->text(), QStringLiteral("みなとFC"));
    COMPARE_TEXT(console.sheet().home.goals[3]->text(), QStringLiteral(" 1"));
    // One entry from the whole match and one from the good change, so the replay went up to the
    // damaged line and no further.
    QCOMPARE(console.window->log().entries().size(), 2);
    COMPARE_TEXT(console.sheet().periodText(), QStringLiteral("1st"));
}

QTEST_MAIN(RecoveryTest)
#include "tst_recovery.moc"
