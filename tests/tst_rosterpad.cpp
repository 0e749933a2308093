/*
 * Drives the roster editor's window through its boxes, preview, menus and shortcuts, and compares
 * the files, questions, messages and captions that come of it. A typical test fills the boxes,
 * composes them into the preview, saves, and reads the bytes back. The fixture's dialogs are
 * scripted: paths wait in `answers` and choices in `replies`, both queued before the command that
 * takes them, and what was shown is recorded for the checks afterwards. The tests named theReal…
 * open Qt's own dialogs instead. Those block their caller, so a timer set beforehand acts on them
 * from inside their event loop.
 */
#include "common/files/file_names.h"
#include "common/roster/roster_folder.h"
#include "common/text/line_breaks.h"
#include "tests/support/code_points.h"
#include "tests/support/files.h"
#include "tests/support/rosterpad_fixture.h"
#include "tests/support/temporary_settings.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// Makes Choice usable as the type of a data column: addColumn<Choice>() and QFETCH carry values
// through QVariant, which needs the type declared. The macro specialises a Qt template, so it has
// to stay outside the unnamed namespace.
Q_DECLARE_METATYPE(Choice)

namespace {

// The object name by which the tests find the real file dialog among the window's children, and
// the name the scripted dialogs record when a file dialog is asked for.
const QString Dialog = QStringLiteral("CommonDialog1");
// Rows count from 0 in file order: 0 to 22 are players 1 to 23, row 23 is the manager and row 24
// the team name.
constexpr int TeamRow = RosterSize - 1;

// A roster file's bytes: the values as lines, each ended by CR LF.
QByteArray rosterFile(const QStringList &values) {
    // No quoting is done here, so a test that wants a quoted value puts the quotes into the bytes
    // itself. toLatin1() loses characters outside Latin-1, so values passed in should be plain
    // ASCII, as they are throughout.
    QByteArray bytes;
    for (const QString &value : values)
        bytes += value.toLatin1() + "\r\n";
    return bytes;
}

// numbered("m") gives m1 to m25, so row r holds the prefix and r + 1. The team row therefore reads
// "m25", which the save dialog tests type again to mean the same team.
QStringList numbered(const QString &prefix) {
    QStringList out;
    for (int k = 1; k <= RosterSize; ++k)
        out.append(prefix + QString::number(k));
    return out;
}

// Compares the choices for Enter and Escape as well as the text, since a wrong default could
// replace or lose a file. It is used inside QVERIFY, so a failure does not say which field
// differed.
bool sameQuestion(const Question &a, const Question &b) {
    return a.text == b.text && a.choices == b.choices && a.defaultChoice == b.defaultChoice &&
           a.escapeChoice == b.escapeChoice;
}

// Asked by a save when the boxes differ from what was last composed. Yes composes and then saves,
// No saves the preview as it stands, and Cancel writes nothing.
const Question StalePreview{
    QStringLiteral("プレビューは今のボックスの内容ではありません。保存する前に組み立てますか？\n"
                   "「いいえ」ならプレビューをそのまま保存します。"),
    {Choice::Yes, Choice::No, Choice::Cancel},
    Choice::Yes,
    Choice::Cancel};

// Enter and Escape both mean No here, so a roster with the wrong number of values is written only
// after a deliberate Yes. valueCount(24) is the question for a preview with one line deleted.
Question valueCount(int count) {
    return {QStringLiteral("プレビューは %1 個の値です。Kicktalk は 25 個を読みます。"
                           "このまま保存しますか？")
                .arg(count),
            {Choice::Yes, Choice::No},
            Choice::No,
            Choice::No};
}

// `roster` is the file's name in corner brackets when the form has a file, and the general word
// メンバー表 when it has none. Enter means Save, so the quickest answer keeps the work.
Question unsavedChanges(const QString &roster) {
    return {QStringLiteral("%1は変更されています。変更を保存しますか？").arg(roster),
            {Choice::Save, Choice::Discard, Choice::Cancel},
            Choice::Save,
            Choice::Cancel};
}

} // namespace

// QtTest runs the private slots as tests, apart from init(), cleanup() and the like, and pairs a
// test with the slot of the same name ending in _data wherever that stands. Helpers belong in the
// plain private sections, or they would be taken for tests when they have no parameters.
class RosterpadTest : public QObject {
    Q_OBJECT

private:
    // These three are made in this order and dropped in reverse, so that the window does not
    // outlive the settings and the folder it was started with.
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<RosterpadFixture> m_pad;

    template <typename T> T *find(const QString &name) const { return m_pad->find<T>(name); }
    QLineEdit *box(int row) const { return m_pad->box(row); }
    QPlainTextEdit *preview() const { return m_pad->preview(); }
    void compose() const { m_pad->compose(); }
    void save() const { m_pad->save(); }
    void open() const { m_pad->open(); }
    void newRoster() const { m_pad->newRoster(); }
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Lists files but not folders, so a stray file left beside a roster by a save shows up in the
    // comparisons.
    QStringList filesInDir() const { return QDir(m_dir->path()).entryList(QDir::Files); }

    // A list shorter than the form empties the remaining boxes, since value() gives an empty
    // string past the end: {"typed"} fills row 0 and clears rows 1 to 24.
    void fillBoxes(const QStringList &texts) {
        for (int row = 0; row < RosterSize; ++row)
            box(row)->setText(texts.value(row));
    }

    QStringList boxTexts() const { return m_pad->boxTexts(); }

    // The caption as the desktop shows it, "[*]" turned into "*" or dropped.
    QString shownCaption() const { return m_pad->window->windowHandle()->title(); }

    // Opens the roster file `name` through the open command, with no changes to ask about.
    void openFile(const QString &name) {
        // The path has to be queued first: open() takes it as the answer of its dialog before it
        // returns.
        answerWith({path(name)});
        open();
    }

private slots:
    // Runs once, ahead of the first init(). Without it the name would be that of the test's
    // executable, and theRealQuestionBox() would find the wrong title.
    void initTestCase() {
        // Message boxes are titled with the program's name.
        QCoreApplication::setApplicationName(QStringLiteral("Rosterpad"));
    }

    // Runs before each test and again before each data row, so no row sees the boxes, files or
    // recorded dialogs of another. A check that fails here keeps the test itself from running.
    void init() {
        m_settings = std::make_unique<TemporarySettings>();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_pad = std::make_unique<RosterpadFixture>();
        QVERIFY(m_pad->start());
    }

    // The window goes first, while its folder and settings still exist.
    void cleanup() {
        m_pad.reset();
        m_dir.reset();
        m_settings.reset();
    }

    // On screen the team name stands at the top and the manager below it, although they are the
    // last two rows of the file. Player 1 at 64 and player 23 at 416 are 22 rows apart, which
    // makes 16 pixels a row; the boxes are 18 high, so evenly spaced neighbours overlap by two
    // pixels.
    void isLaidOutInTwips_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("Label1") << QStringLiteral("Label1") << QRect(8, 16, 49, 17);
        QTest::newRow("team name") << boxName(24) << QRect(64, 16, 100, 18);
        QTest::newRow("manager") << boxName(23) << QRect(64, 40, 100, 18);
        QTest::newRow("player 1") << boxName(0) << QRect(64, 64, 100, 18);
        QTest::newRow("player 23") << boxName(22) << QRect(64, 416, 100, 18);
        QTest::newRow("preview") << QStringLiteral("Text2") << QRect(176, 16, 97, 417);
        QTest::newRow("Command1") << QStringLiteral("Command1") << QRect(128, 440, 81, 17);
    }

    void isLaidOutInTwips() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QCOMPARE(find<QWidget>(name)->geometry(), geometry);
    }

    void showsItsCaptionsAndSize() {
        QCOMPARE(m_pad->window->objectName(), QStringLiteral("Form1"));
        QCOMPARE(m_pad->window->windowTitle(), QStringLiteral("Form1"));
        // Measured on the central widget, so the menu bar and the window frame do not count.
        QCOMPARE(m_pad->window->centralWidget()->size(), QSize(561, 627));

        auto *team = find<QLabel>(QStringLiteral("Label1"));
        QCOMPARE(team->text(), QStringLiteral("チーム名"));
        // alignment() also carries a vertical flag, so the horizontal one is tested as a bit and
        // not by equality.
        QVERIFY(team->alignment() & Qt::AlignRight);
        auto *manager = find<QLabel>(QStringLiteral("Label2"));
        QCOMPARE(manager->text(), QStringLiteral("監督"));
        QVERIFY(manager->alignment() & Qt::AlignHCenter);
        QCOMPARE(manager->pos(), QPoint(32, 40));
        QCOMPARE(manager->size(), manager->sizeHint()); // as large as its text

        QCOMPARE(find<QPushButton>(QStringLiteral("Command1"))->text(), QStringLiteral("Command1"));
        QVERIFY(!preview()->isReadOnly());
        QCOMPARE(preview()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        for (int row = 0; row < RosterSize; ++row)
            QVERIFY(box(row)->text().isEmpty());
        QVERIFY(preview()->toPlainText().isEmpty());
    }

    void hasItsMenus() {
        const QList<QAction *> menus = m_pad->window->menuBar()->actions();
        QCOMPARE(menus.size(), 3);
        QCOMPARE(menus[0]->text(), QStringLiteral("コントロール"));
        QCOMPARE(menus[0]->menu()->objectName(), QStringLiteral("ctr"));
        QCOMPARE(menus[1]->text(), QStringLiteral("表示"));
        QCOMPARE(menus[2]->text(), QStringLiteral("ヘルプ"));
        QCOMPARE(menus[2]->menu()->objectName(), QStringLiteral("Help"));
        // Each item is flattened to its object name, text and shortcut, parted by blanks. End has
        // no shortcut, so its entry ends in the blank before the missing one: "End 終了 ". The
        // object names matter too, since other tests find these actions by them.
        QStringList control;
        for (const QAction *item : menus[0]->menu()->actions())
            control.append(QStringLiteral("%1 %2 %3")
                               .arg(item->objectName(), item->text(), item->shortcut().toString()));
        QCOMPARE(control,
                 QStringList({QStringLiteral("new 新規(&N) Ctrl+N"),
                              QStringLiteral("open 開く(&O)… Ctrl+O"),
                              QStringLiteral("save 保存 Ctrl+S"), QStringLiteral("End 終了 ")}));
        const QList<QAction *> help = menus[2]->menu()->actions();
        QCOMPARE(help.size(), 1);
        QCOMPARE(help[0]->objectName(), QStringLiteral("VarInfo"));
        QCOMPARE(help[0]->text(), QStringLiteral("バージョン情報"));
    }

    void shortcutsWorkWhereverTheFocusIs_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("dialogsShown");
        // Starting a new roster asks about the changes but needs no file, so no dialog name is
        // expected.
        QTest::newRow("Ctrl+N") << int(Qt::Key_N) << QString();
        QTest::newRow("Ctrl+O") << int(Qt::Key_O) << Dialog;
    }

    void shortcutsWorkWhereverTheFocusIs() {
        QFETCH(int, key);
        QFETCH(QString, dialogsShown);
        // Text typed into the preview alone already counts as an unsaved change, so the command
        // asks one question. Discard lets it go on to its file dialog, if it has one.
        preview()->setPlainText(QStringLiteral("typed"));
        m_pad->dialogs.replies.append(Choice::Discard);
        // The key is sent to the preview, a text editor that handles many keys itself, to show
        // that the menu's shortcuts still get through there.
        QTest::keyClick(preview(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(m_pad->dialogs.questions.size(), 1);
        QCOMPARE(m_pad->dialogs.dialogsShown.join(u' '), dialogsShown);
    }

    // The window is untouched, so it closes without asking for a reply.
    void endCloses() {
        find<QAction>(QStringLiteral("End"))->trigger();
        QVERIFY(!m_pad->window->isVisible());
    }

    void versionInfoShowsTheAboutBox() {
        find<QAction>(QStringLiteral("VarInfo"))->trigger();
        QCOMPARE(m_pad->dialogs.aboutShown, 1);
    }

    // The three rows stand for widgets that treat keys differently: a one-line box, a multi-line
    // editor and a push button.
    void ctrlSSavesWhereverTheFocusIs_data() {
        QTest::addColumn<QString>("focus");
        QTest::newRow("player box") << boxName(0);
        QTest::newRow("preview") << QStringLiteral("Text2");
        QTest::newRow("button") << QStringLiteral("Command1");
    }

    void ctrlSSavesWhereverTheFocusIs() {
        QFETCH(QString, focus);
        // The boxes are empty and the preview has text, so the stale question does not come; the
        // one reply goes to the question about the count.
        preview()->setPlainText(QStringLiteral("typed by hand"));
        m_pad->dialogs.replies.append(Choice::Yes); // one value, saved as it stands
        QWidget *widget = find<QWidget>(focus);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_S, Qt::ControlModifier);
        // Reaching the save dialog is the whole check. No path is queued, so the dialog counts as
        // cancelled and nothing is written.
        QCOMPARE(m_pad->dialogs.dialogsShown, QStringList{QStringLiteral("CommonDialog1")});
    }

    void focusStartsInPlayerOneAndTabsInOrder() {
        QCOMPARE(QApplication::focusWidget(), box(0));
        QStringList visited{QApplication::focusWidget()->objectName()};
        // 25 boxes, the preview and the button make 27 stops, so the 27th Tab comes back to the
        // first box and proves that the order is a closed ring. The focus widget is asked for anew
        // each time because the key has just moved it.
        for (int step = 0; step < 27; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.append(QApplication::focusWidget()->objectName());
        }
        QStringList expected;
        for (int row = 0; row < RosterSize; ++row)
            expected.append(boxName(row));
        expected << QStringLiteral("Text2") << QStringLiteral("Command1") << boxName(0);
        QCOMPARE(visited, expected);
    }

    // A QPlainTextEdit inserts a tab character by default. That would leave the keyboard stuck in
    // the preview and put a stray character into the roster.
    void tabInThePreviewMovesOn() {
        typeInto(preview(), QStringLiteral("ab"));
        QTest::keyClick(preview(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
        QCOMPARE(preview()->toPlainText(), QStringLiteral("ab"));
    }

    void composesTheBoxesIntoThePreview() {
        QStringList texts(RosterSize, QString());
        texts[0] = QStringLiteral("Smith, Jr.");
        texts[1] = QStringLiteral(" 空白 ");
        texts[23] = QStringLiteral("監督");
        texts[24] = QStringLiteral("チーム");
        fillBoxes(texts);
        preview()->setPlainText(QStringLiteral("replaced"));

        compose();

        // A preview line is the line the file will hold: the comma brings quotes, the blanks
        // around 空白 stay, and an empty box leaves an empty line so that the rows below keep their
        // places.
        QStringList lines = texts;
        lines[0] = QStringLiteral("\"Smith, Jr.\"");
        QCOMPARE(preview()->toPlainText(), lines.join(u'\n'));
        // 25 blocks, not 26: the text has no line break after its last line.
        QCOMPARE(preview()->document()->blockCount(), RosterSize);
        QCOMPARE(m_pad->dialogs.messages, QStringList());
    }

    void refusesABoxNoLineCanCarry() {
        fillBoxes({QStringLiteral("a")});
        // A leading quote would be read back as the start of a quoted value, so compose() refuses
        // the box. Row 6 is named 選手 7 in the message, as rows count from 0 and players from 1.
        box(6)->setText(QStringLiteral("\"Nick\""));
        preview()->setPlainText(QStringLiteral("earlier"));

        compose();

        // The refusal comes before anything is replaced, so the preview keeps its earlier text
        // whole.
        QCOMPARE(preview()->toPlainText(), QStringLiteral("earlier"));
        QCOMPARE(m_pad->dialogs.messages,
                 QStringList{
                     QStringLiteral("選手 7 の欄は「\"」で始まるため、メンバー表に書けません。")});
    }

    void savesThePreviewAsItStands_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("composed") << QString() << QByteArray("a\r\n").repeated(RosterSize);
        // "x" typed at the start turns the first line from "a" into "xa". The number of values
        // stays 25, so no question is due.
        QTest::newRow("edited after composing")
            << QStringLiteral("x")
            << QByteArray("xa\r\n") + QByteArray("a\r\n").repeated(RosterSize - 1);
    }

    // With the boxes as composed, even a preview edited by hand saves without a question, as
    // long as it holds 25 values.
    void savesThePreviewAsItStands() {
        QFETCH(QString, edit);
        QFETCH(QByteArray, bytes);
        fillBoxes(QStringList(RosterSize, QStringLiteral("a")));
        compose();
        if (!edit.isEmpty()) { // typed at the start
            preview()->setFocus();
            // Keys go in where the cursor is. Moving it to the start makes the expected bytes
            // independent of where compose() left it.
            preview()->moveCursor(QTextCursor::Start);
            QTest::keyClicks(preview(), edit);
        }
        const QString previewBefore = preview()->toPlainText();
        answerWith({path(QStringLiteral("roster.txt"))});

        save();

        QCOMPARE(fileBytes(path(QStringLiteral("roster.txt"))).toHex(' '), bytes.toHex(' '));
        QCOMPARE(m_pad->dialogs.messages, QStringList());
        QCOMPARE(m_pad->dialogs.questions.size(), 0);
        // A success changes nothing in the boxes or the preview.
        QCOMPARE(preview()->toPlainText(), previewBefore);
        QCOMPARE(boxTexts(), QStringList(RosterSize, QStringLiteral("a")));
    }

    // The bytes tell which text was saved. Yes composes the boxes, so the file starts with
    // "changed"; No keeps the preview, which is 25 times "typed" or the earlier 25 times "a". Both
    // previews hold 25 values, so the question about the count does not follow.
    void aStalePreviewAsksFirst_data() {
        QTest::addColumn<bool>("composedOnce");
        QTest::addColumn<Choice>("reply");
        QTest::addColumn<QByteArray>("bytes"); // empty: no file, and no save dialog
        const QByteArray composed = "changed\r\n" + QByteArray("a\r\n").repeated(RosterSize - 1);
        const QByteArray earlier = QByteArray("a\r\n").repeated(RosterSize);
        QTest::newRow("never composed, はい") << false << Choice::Yes << composed;
        QTest::newRow("never composed, いいえ")
            << false << Choice::No << QByteArray("typed\r\n").repeated(RosterSize);
        QTest::newRow("never composed, キャンセル") << false << Choice::Cancel << QByteArray();
        QTest::newRow("box changed, はい") << true << Choice::Yes << composed;
        QTest::newRow("box changed, いいえ") << true << Choice::No << earlier;
        QTest::newRow("box changed, キャンセル") << true << Choice::Cancel << QByteArray();
    }

    // An empty window was never composed either: its save asks before it writes an empty roster.
    // After its いいえ the empty preview, one value, is asked about in turn.
    void anEmptyWindowAsksBeforeSaving_data() {
        // The replies are used in the order the questions come.
        QTest::addColumn<QList<Choice>>("replies");
        QTest::addColumn<int>("asked");
        QTest::addColumn<QByteArray>("bytes"); // empty: nothing saved
        // Composing 25 empty boxes gives 25 empty lines. Those count as 25 values, so a single
        // question is enough and the file is 25 line ends.
        QTest::newRow("はい") << QList<Choice>{Choice::Yes} << 1
                              << QByteArray("\r\n").repeated(RosterSize);
        // An empty preview is one empty value, not none. It is therefore asked about with a count
        // of 1, and Yes writes a single line end.
        QTest::newRow("いいえ, then はい")
            << QList<Choice>{Choice::No, Choice::Yes} << 2 << QByteArray("\r\n");
        QTest::newRow("いいえ, then いいえ")
            << QList<Choice>{Choice::No, Choice::No} << 2 << QByteArray();
    }

    void anEmptyWindowAsksBeforeSaving() {
        QFETCH(QList<Choice>, replies);
        QFETCH(int, asked);
        QFETCH(QByteArray, bytes);
        m_pad->dialogs.replies.append(replies);
        answerWith({path(QStringLiteral("roster.txt"))});

        save();

        QCOMPARE(m_pad->dialogs.questions.size(), asked);
        QVERIFY(sameQuestion(m_pad->dialogs.questions[0], StalePreview));
        // The second question is looked at only where one is due, as indexing a list with one
        // entry at 1 would stop the test program.
        if (asked > 1)
            QVERIFY(sameQuestion(m_pad->dialogs.questions[1], valueCount(1)));
        // fileBytes() answers "<unreadable>" where there is no file, so one comparison covers both
        // what was written and that nothing was.
        QCOMPARE(fileBytes(path(QStringLiteral("roster.txt"))).toHex(' '),
                 (bytes.isEmpty() ? QByteArray("<unreadable>") : bytes).toHex(' '));
    }

    // Counted as Kicktalk reads the bytes that would be saved: a quoted comma stays in its value,
    // an unquoted one makes two, and empty lines after the 25th are no values it drops.
    void aPreviewNotOf25ValuesAsks_data() {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("count"); // 25: no question
        QTest::addColumn<Choice>("reply");
        const QStringList lines(RosterSize, QStringLiteral("a"));
        // mid(1) drops the first line, which leaves 24.
        QTest::newRow("24, one line deleted") << lines.mid(1) << 24 << Choice::No;
        QTest::newRow("24, saved as it stands") << lines.mid(1) << 24 << Choice::Yes;
        QTest::newRow("30 lines typed")
            << lines + QStringList(5, QStringLiteral("b")) << 30 << Choice::No;
        // No question comes in the rows with 25 values, so their reply stays unused.
        QTest::newRow("empty lines after the 25th")
            << lines + QStringList(3, QString()) << 25 << Choice::No;
        // The empty 26th line counts here because a value follows it: 25 and the empty one and "b"
        // make 27. In the row before, nothing follows the empty lines, and the count stays 25.
        QTest::newRow("one more after empty lines")
            << lines + QStringList{QString(), QStringLiteral("b")} << 27 << Choice::No;
        QStringList quoted = lines;
        quoted[3] = QStringLiteral("\"Smith, Jr.\"");
        QTest::newRow("a quoted comma") << quoted << 25 << Choice::No;
        QStringList unquoted = lines;
        // The bare comma splits this line into two values, so 25 lines count as 26, one more than
        // with the quotes above.
        unquoted[3] = QStringLiteral("Smith, Jr.");
        QTest::newRow("an unquoted comma") << unquoted << 26 << Choice::No;
        QStringList unclosed = lines;
        // The value that opens here has no end, so only the 24 before it are counted.
        unclosed[24] = QStringLiteral("\"team");
        QTest::newRow("the 25th never closes its quote") << unclosed << 24 << Choice::No;
    }

    void aPreviewNotOf25ValuesAsks() {
        QFETCH(QStringList, lines);
        QFETCH(int, count);
        QFETCH(Choice, reply);
        fillBoxes(QStringList(RosterSize, QStringLiteral("a")));
        compose();
        // Replacing the preview after compose() leaves the boxes as they were composed. That keeps
        // the stale question away and leaves the count as the one thing to ask about.
        preview()->setPlainText(lines.join(u'\n'));
        m_pad->dialogs.replies.append(reply);
        answerWith({path(QStringLiteral("roster.txt"))});

        save();

        const bool asked = count != RosterSize;
        QCOMPARE(m_pad->dialogs.questions.size(), asked ? 1 : 0);
        if (asked)
            QVERIFY(sameQuestion(m_pad->dialogs.questions[0], valueCount(count)));
        // The save goes through when nothing was asked or the answer was Yes. In the other rows
        // the queued path stays untouched, because the dialog is not shown.
        const bool saved = !asked || reply == Choice::Yes;
        QCOMPARE(m_pad->dialogs.dialogsShown, saved ? QStringList{Dialog} : QStringList());
        // The lines are expected exactly as typed, with no quotes added or taken away, each ended
        // by CR LF.
        const QByteArray bytes =
            (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
        QCOMPARE(fileBytes(path(QStringLiteral("roster.txt"))),
                 saved ? bytes : QByteArray("<unreadable>"));
    }

    void aStalePreviewAsksFirst() {
        QFETCH(bool, composedOnce);
        QFETCH(Choice, reply);
        QFETCH(QByteArray, bytes);
        fillBoxes(QStringList(RosterSize, QStringLiteral("a")));
        // Composed once, the preview holds the boxes' earlier text. Otherwise it gets text of its
        // own, 25 lines long, so that the save has nothing to ask about the count.
        if (composedOnce)
            compose();
        else
            preview()->setPlainText(QStringList(RosterSize, QStringLiteral("typed")).join(u'\n'));
        // This has to come after compose(), or the preview would hold the change and not be stale.
        box(0)->setText(QStringLiteral("changed"));
        m_pad->dialogs.replies.append(reply);
        answerWith({path(QStringLiteral("roster.txt"))});

        save();

        QCOMPARE(m_pad->dialogs.questions.size(), 1);
        QVERIFY(sameQuestion(m_pad->dialogs.questions[0], StalePreview));
        QCOMPARE(m_pad->dialogs.dialogsShown,
                 bytes.isEmpty() ? QStringList() : QStringList{Dialog});
        QCOMPARE(fileBytes(path(QStringLiteral("roster.txt"))).toHex(' '),
                 (bytes.isEmpty() ? QByteArray("<unreadable>") : bytes).toHex(' '));
    }

    // はい composes first, and a box no line can carry stops the save there.
    void aComposeThatFailsSavesNothing() {
        box(3)->setText(QStringLiteral("\"quoted"));
        m_pad->dialogs.replies.append(Choice::Yes);
        answerWith({path(QStringLiteral("roster.txt"))});
        save();
        // One message, from the compose that failed. The queued path is not used, as the save ends
        // before its dialog.
        QCOMPARE(m_pad->dialogs.messages.size(), 1);
        QCOMPARE(m_pad->dialogs.dialogsShown, QStringList());
        QCOMPARE(filesInDir(), QStringList());
    }

    // The first save must succeed, so that there is a file whose bytes can show that the cancelled
    // one left it alone.
    void aCancelledSaveWritesNothing() {
        preview()->setPlainText(QStringLiteral("first"));
        // The boxes are empty while the preview has text, so each save asks about its count of 1
        // and not about a stale preview. A Yes to the latter would have composed the empty boxes
        // over "first".
        m_pad->dialogs.replies.append({Choice::Yes, Choice::Yes}); // one value, as it stands
        // The empty second path is how the scripted dialog reports a cancel.
        answerWith({path(QStringLiteral("roster.txt")), QString()});
        save();
        preview()->setPlainText(QStringLiteral("second"));
        save();
        QCOMPARE(fileBytes(path(QStringLiteral("roster.txt"))), QByteArray("first\r\n"));
        QCOMPARE(m_pad->dialogs.messages, QStringList());
        QCOMPARE(filesInDir(), QStringList{QStringLiteral("roster.txt")});
    }

    void aFailedSaveSaysWhyAndKeepsTheFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("character code page 932 lacks")
            << QStringLiteral("roster.txt") << QStringLiteral("v1\nCafé\u00A0")
            << QStringLiteral(
                   "プレビューの 2 行目に Shift_JIS で書けない文字があります：「é」、U+00A0。");
        QTest::newRow("folder gone") << QStringLiteral("gone/roster.txt") << QStringLiteral("v1")
                                     << QStringLiteral("保存先のフォルダーがありません。");
    }

    void aFailedSaveSaysWhyAndKeepsTheFile() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        // The file exists in both rows, so the check at the end also shows that a save aimed
        // elsewhere leaves it alone.
        QVERIFY(writeFile(path(QStringLiteral("roster.txt")), "earlier\r\n"));
        preview()->setPlainText(text);
        // The one question asked, about replacing roster.txt or saving one value, is answered
        // はい: the save itself fails.
        m_pad->dialogs.replies.append(Choice::Yes);
        answerWith({path(name)});

        save();

        QCOMPARE(m_pad->dialogs.messages,
                 QStringList{QStringLiteral("「%1」に保存できません。%2")
                                 .arg(QDir::toNativeSeparators(path(name)), reason)});
        QCOMPARE(fileBytes(path(QStringLiteral("roster.txt"))), QByteArray("earlier\r\n"));
        // Read as raw text, because toPlainText() turns a no-break space into a plain one and
        // would hide whether the preview kept it. Raw text parts its lines with Unicode
        // separators, which withLf() brings back to LF for the comparison.
        QCOMPARE(withLf(preview()->document()->toRawText()), text);
    }

    void linuxFormsAreSavedAsTheWindowsOnes() {
        // Several pairs of look-alike characters share one place in Shift_JIS, and platforms
        // differ in which of the two they use. U+301C here must give the bytes 81 60, the same as
        // the full-width tilde U+FF5E does in code page 932.
        preview()->setPlainText(QStringLiteral("\u301C\u2212\u2016\u2014\u00A2\u00A3\u00AC"));
        m_pad->dialogs.replies.append(Choice::Yes); // one value, saved as it stands
        answerWith({path(QStringLiteral("roster.txt"))});
        save();
        QCOMPARE(
            fileBytes(path(QStringLiteral("roster.txt"))).toHex(' '),
            QByteArray("\x81\x60\x81\x7c\x81\x61\x81\x5c\x81\x91\x81\x92\x81\xca\r\n").toHex(' '));
    }

    // Through the real file dialog: ".txt" is proposed from the first save on, the dialog itself
    // never asks about replacing a file, saving again replaces the form's own file without a
    // question, and a dialog cancelled after a save writes nothing.
    void theRealSaveDialog() {
        // A window of its own, not the fixture's, whose dialogs are scripted.
        RosterWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *preview = window.findChild<QPlainTextEdit *>(QStringLiteral("Text2"));
        auto *save = window.findChild<QAction *>(QStringLiteral("save"));
        QString suffix;
        // These start with values that fail the checks below, so a dialog that did not appear in
        // the first round is noticed.
        bool wouldAsk = true;
        bool shownModal = false;
        // Must be called before the save is triggered. The trigger does not return until the
        // dialog closes, and the timer fires inside the dialog's own event loop.
        auto answerDialog = [&](bool accept) {
            // `accept` is copied because answerDialog() has returned by the time this runs; the
            // other variables outlive the dialog and are taken by reference.
            QTimer::singleShot(0, &window, [&, accept] {
                auto *dialog = window.findChild<QFileDialog *>(QStringLiteral("CommonDialog1"));
                QDialog *shown = dialog; // accept() and reject() are public on QDialog
                shownModal = dialog && QApplication::activeModalWidget() == shown;
                if (!shownModal) {
                    // Whatever else is there, it closes, so that a failure cannot hang the test.
                    if (QWidget *other = QApplication::activeModalWidget())
                        other->close();
                    return;
                }
                suffix = dialog->defaultSuffix();
                wouldAsk = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
                // Chosen without an extension. That the file turns up as roster.txt is the work of
                // the default suffix.
                dialog->selectFile(path(QStringLiteral("roster")));
                // A question about replacing the file would wait for an answer: refuse instead.
                accept && !wouldAsk ? shown->accept() : shown->reject();
            });
        };
        // 25 lines, so that no question about the count gets in the way of the file dialog.
        auto lines = [](const QString &value) {
            return QStringList(RosterSize, value).join(u'\n');
        };

        // The first round creates the file. By the second it is the form's own, and its bytes
        // change without a question having been answered.
        for (const QString &value : {QStringLiteral("first"), QStringLiteral("again")}) {
            preview->setPlainText(lines(value));
            answerDialog(true);
            save->trigger();
            QVERIFY(shownModal);
            QCOMPARE(suffix, QStringLiteral("txt"));
            QVERIFY(!wouldAsk);
            QCOMPARE(fileBytes(path(QStringLiteral("roster.txt"))),
                     (value + QStringLiteral("\r\n")).toLatin1().repeated(RosterSize));
        }

        preview->setPlainText(lines(QStringLiteral("third")));
        answerDialog(false);
        save->trigger();
        QCOMPARE(fileBytes(path(QStringLiteral("roster.txt"))),
                 QByteArray("again\r\n").repeated(RosterSize));
        QCOMPARE(filesInDir(), QStringList{QStringLiteral("roster.txt")});
    }

    // The save dialog offers the form's own file, the one opened or last saved, while the form
    // holds the team it held there; typed over with another team, the team name as a file name
    // beside it; with no file (at start, after 新規) the team name as a file name in the roster
    // folder, or no name. A long team name is cut to a name a file system takes.
    void theSaveDialogOffersTheFormsFile_data() {
        // "start" leaves the form without a file, "open" opens minato.txt, "save" goes on to save
        // it as saved.txt, and "new" opens it and then clears the form. Except in "start", the
        // form has thus had a file before the team is typed.
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("team"); // typed after the step
        QTest::addColumn<QString>("offered");
        QTest::addColumn<bool>("inRosterFolder"); // else in the test's folder
        QTest::newRow("start, no team name") << "start"
                                             << ""
                                             << "" << true;
        // The blank inside the name stays, the one at its end is dropped before ".txt" is added.
        QTest::newRow("start, a team name") << "start"
                                            << "みなと FC "
                                            << "みなと FC.txt" << true;
        // Nine punctuation marks and a tab each become one underscore, so the letters between them
        // keep their places.
        QTest::newRow("start, characters no file name holds")
            << "start"
            << "a/b\\c:d*e?f\"g<h>i|j\tk"
            << "a_b_c_d_e_f_g_h_i_j_k.txt" << true;
        // Four units are kept back for ".txt" and the rest is divided by the length of one
        // character, rounding down. With a limit of 255 and a length of 3, for instance, 251 / 3
        // leaves 83 characters, so the cut does not split one.
        QTest::newRow("start, a team name too long for a file")
            << "start" << QString(300, u'長')
            << QString((FileNameLimit - 4) / fileNameLength(QStringLiteral("長")), u'長') +
                   QStringLiteral(".txt")
            << true;
        // "m25" is what the opened file already holds in its team row, so this counts as the same
        // team and the form's own file is offered.
        QTest::newRow("open, the same team") << "open"
                                             << "m25"
                                             << "minato.txt" << false;
        QTest::newRow("open, typed over with another team") << "open"
                                                            << "やまびこSC"
                                                            << "やまびこSC.txt" << false;
        QTest::newRow("save, the same team") << "save"
                                             << "m25"
                                             << "saved.txt" << false;
        QTest::newRow("save, typed over with another team") << "save"
                                                            << "やまびこSC"
                                                            << "やまびこSC.txt" << false;
        // The new roster no longer belongs to the opened file, so the suggestion goes back to the
        // roster folder and not to the folder the file was in.
        QTest::newRow("新規 after open") << "new"
                                         << "やまびこSC"
                                         << "やまびこSC.txt" << true;
        QTest::newRow("新規, no team name") << "new"
                                            << ""
                                            << "" << true;
    }

    void theSaveDialogOffersTheFormsFile() {
        QFETCH(QString, step);
        QFETCH(QString, team);
        QFETCH(QString, offered);
        QFETCH(bool, inRosterFolder);
        QVERIFY(writeFile(path(QStringLiteral("minato.txt")),
                          rosterFile(numbered(QStringLiteral("m")))));
        if (step != QLatin1String("start"))
            openFile(QStringLiteral("minato.txt"));
        if (step == QLatin1String("save")) {
            answerWith({path(QStringLiteral("saved.txt"))});
            save();
        }
        if (step == QLatin1String("new"))
            newRoster();
        box(TeamRow)->setText(team);
        // Brings the preview up to date, so that the save goes to its dialog without the stale
        // question.
        compose();
        // The dialog is cancelled: what it was offered is all this test looks at.
        answerWith({QString()});

        save();

        // last(), because the "save" step has recorded the proposal of an earlier dialog before
        // this one.
        QCOMPARE(m_pad->dialogs.proposedNames.last(), offered);
        QCOMPARE(m_pad->dialogs.startFolders.last(),
                 inRosterFolder ? rosterFolder() : m_dir->path());
    }

    // 新規 on a form typed over with another team: Enter on its question saves, and the dialog
    // offers the other team's file, not the form's own, which stays as it was.
    void newOnAFormTypedOverOffersTheOtherTeam() {
        const QByteArray own = rosterFile(numbered(QStringLiteral("m")));
        QVERIFY(writeFile(path(QStringLiteral("minato.txt")), own));
        openFile(QStringLiteral("minato.txt"));
        box(TeamRow)->setText(QStringLiteral("やまびこSC"));
        // Composed beforehand, so the question about unsaved changes is the only one that needs a
        // reply.
        compose();
        m_pad->dialogs.replies.append(Choice::Save); // what Enter chooses there
        answerWith({QString()});

        newRoster();

        QCOMPARE(m_pad->dialogs.proposedNames.last(), QStringLiteral("やまびこSC.txt"));
        QCOMPARE(m_pad->dialogs.startFolders.last(), m_dir->path());
        QCOMPARE(fileBytes(path(QStringLiteral("minato.txt"))), own);
        // Cancelling the save dialog also stops the new roster, so the typed team is still in the
        // form and nothing is lost.
        COMPARE_TEXT(box(TeamRow)->text(), QStringLiteral("やまびこSC"));
    }

    // Choosing an existing file other than the form's own asks before replacing it; the form's
    // own file, saved again, is replaced without a question.
    void replacesAnotherFileOnlyWhenTold_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("team"); // typed into the form; empty: the file's own kept
        QTest::addColumn<QList<Choice>>("replies");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("a new file") << "new.txt"
                                    << "" << QList<Choice>{} << false << true;
        QTest::newRow("another file, はい") << "other.txt"
                                            << "" << QList<Choice>{Choice::Yes} << true << true;
        QTest::newRow("another file, いいえ") << "other.txt"
                                              << "" << QList<Choice>{Choice::No} << true << false;
        // With no reply queued, a question gets its Escape choice, which is No here.
        QTest::newRow("another file, Escape") << "other.txt"
                                              << "" << QList<Choice>{} << true << false;
        QTest::newRow("the form's own file") << "minato.txt"
                                             << "" << QList<Choice>{} << false << true;
        // Once another team is typed in, the file it came from is no longer treated as the form's
        // own. Without this question one team's roster could overwrite another's.
        QTest::newRow("the form's own file, typed over with another team, はい")
            << "minato.txt"
            << "Yamabiko SC" << QList<Choice>{Choice::Yes} << true << true;
        // Enter takes the default choice, and No is the default of this question, so No is what is
        // queued.
        QTest::newRow("the form's own file, typed over with another team, Enter")
            << "minato.txt"
            << "Yamabiko SC" << QList<Choice>{Choice::No} << true << false;
    }

    void replacesAnotherFileOnlyWhenTold() {
        QFETCH(QString, name);
        QFETCH(QString, team);
        QFETCH(QList<Choice>, replies);
        QFETCH(bool, asked);
        QFETCH(bool, replaced);
        // Both files exist in every row, so a save to one name can be compared with what stood
        // there before.
        const QByteArray other = rosterFile(numbered(QStringLiteral("o")));
        QVERIFY(writeFile(path(QStringLiteral("other.txt")), other));
        QVERIFY(writeFile(path(QStringLiteral("minato.txt")),
                          rosterFile(numbered(QStringLiteral("m")))));
        const QByteArray own = fileBytes(path(QStringLiteral("minato.txt")));
        openFile(QStringLiteral("minato.txt"));
        // Makes the form differ from its file. The caption therefore ends in "*" in the rows where
        // the save is refused.
        box(0)->setText(QStringLiteral("changed"));
        if (!team.isEmpty())
            box(TeamRow)->setText(team);
        compose();
        m_pad->dialogs.replies.append(replies);
        answerWith({path(name)});

        save();

        const Question question{QStringLiteral("「%1」はすでにあります。置き換えますか？")
                                    .arg(QDir::toNativeSeparators(path(name))),
                                {Choice::Yes, Choice::No},
                                Choice::No,
                                Choice::No};
        QCOMPARE(m_pad->dialogs.questions.size(), asked ? 1 : 0);
        if (asked)
            QVERIFY(sameQuestion(m_pad->dialogs.questions[0], question));
        QStringList saved = numbered(QStringLiteral("m"));
        saved[0] = QStringLiteral("changed");
        if (!team.isEmpty())
            saved[TeamRow] = team;
        // Empty stands for new.txt, which does not exist before the save.
        const QByteArray before = name == QLatin1String("other.txt")    ? other
                                  : name == QLatin1String("minato.txt") ? own
                                                                        : QByteArray();
        QCOMPARE(fileBytes(path(name)), replaced           ? rosterFile(saved)
                                        : before.isEmpty() ? "<unreadable>"
                                                           : before);
        // A save that goes through takes on the chosen file and clears the mark; one that is
        // refused keeps the old name and the mark.
        QCOMPARE(shownCaption(), replaced ? QStringLiteral("Form1 - %1").arg(name)
                                          : QStringLiteral("Form1 - minato.txt*"));
        QCOMPARE(m_pad->dialogs.messages, QStringList());
    }

    void opensARoster() {
        QStringList values = numbered(QStringLiteral("p"));
        values[3] = QStringLiteral("Smith, Jr.");
        QByteArray bytes = rosterFile(values);
        // The bare comma would split the value in two, so its quotes are put into the bytes here.
        bytes.replace("Smith, Jr.", "\"Smith, Jr.\"");
        QVERIFY(writeFile(path(QStringLiteral("minato.txt")), bytes));
        // Read before the open, so that the dialog's start folder is compared with what it was
        // when the dialog appeared.
        const QString folderBefore = rosterFolder();

        openFile(QStringLiteral("minato.txt"));

        QCOMPARE(m_pad->dialogs.messages, QStringList());
        QCOMPARE(m_pad->dialogs.questions.size(), 0);
        QCOMPARE(m_pad->dialogs.startFolders, QStringList{folderBefore});
        QCOMPARE(boxTexts(), values);
        // The box shows the plain value, the preview the line as the file holds it, so only the
        // preview gets the quotes.
        values[3] = QStringLiteral("\"Smith, Jr.\"");
        QCOMPARE(preview()->toPlainText(), values.join(u'\n'));
        // windowTitle() keeps Qt's "[*]" placeholder. The caption on screen shows "*" in its place
        // while there are changes, and nothing while there are none.
        QCOMPARE(m_pad->window->windowTitle(), QStringLiteral("Form1 - minato.txt[*]"));
        QCOMPARE(shownCaption(), QStringLiteral("Form1 - minato.txt"));

        // The next save offers that folder and name, and saves without a question.
        answerWith({path(QStringLiteral("minato.txt"))});
        save();
        QCOMPARE(m_pad->dialogs.questions.size(), 0);
        QCOMPARE(m_pad->dialogs.startFolders.last(), m_dir->path());
        QCOMPARE(m_pad->dialogs.proposedNames.last(), QStringLiteral("minato.txt"));
        // Opening and saving without an edit gives back the same bytes, the quotes included.
        QCOMPARE(fileBytes(path(QStringLiteral("minato.txt"))).toHex(' '), bytes.toHex(' '));
    }

    void aBadFileOpensNothing_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QStringList values = numbered(QStringLiteral("n"));
        // Empty bytes mean that the test writes no file under this name.
        QTest::newRow("missing") << QStringLiteral("missing.txt") << QByteArray()
                                 << QStringLiteral("ファイルがありません。");
        QTest::newRow("folder") << QStringLiteral("folder") << QByteArray()
                                << QStringLiteral("フォルダーです。");
#ifdef Q_OS_UNIX // a Windows folder holds no pipes
        // Opening a pipe that has no writer can block for good, so the file's kind must be known
        // before it is read. A reader that skipped this would hang here and not merely fail.
        QTest::newRow("pipe") << QStringLiteral("pipe") << QByteArray()
                              << QStringLiteral("普通のファイルではありません。");
#endif
        QTest::newRow("24 values")
            << QStringLiteral("short.txt") << rosterFile(values.mid(0, 24))
            << QStringLiteral("値が 25 個ありません（24 個で終わっています）。");
        // The quote opened in the 25th value runs on to the end of the file. The reason therefore
        // names that value and does not say that only 24 are there.
        QTest::newRow("unclosed quote")
            << QStringLiteral("quote.txt") << rosterFile(values.mid(0, 24)) + "\"team\r\n"
            << QStringLiteral("25 番目の値に閉じる「\"」がありません。");
        // Values 1 to 19, then the bad byte alone as the 20th, then 21 to 25. The count is right,
        // so the encoding is the one thing wrong.
        QTest::newRow("not Shift_JIS in the 20th")
            << QStringLiteral("bad.txt")
            << rosterFile(values.mid(0, 19)) + "\xff\r\n" + rosterFile(values.mid(20))
            << QStringLiteral("Shift_JIS のテキストではありません（20 番目の値）。");
        // The length of 3 is needed because a byte array made from a bare string would end at the
        // NUL. The last value also has no line end after it, and is read all the same.
        QTest::newRow("NUL in the 25th") << QStringLiteral("zero byte.txt")
                                         << rosterFile(values.mid(0, 24)) + QByteArray("a\0b", 3)
                                         << QStringLiteral("25 番目の値に NUL 文字があります。");
        // One run of text, ten bytes longer than the reader's limit, with nothing in it that ends
        // a value.
        QTest::newRow("no 25 values in 1 MiB")
            << QStringLiteral("huge.txt") << QByteArray(RosterReadLimit + 10, 'x')
            << QStringLiteral("先頭の 1 MiB に 25 個の値がありません。");
        // Changed only now: the rows above have already copied their bytes, and setting this
        // earlier would make them fail for the length and not for their own reason.
        values[2] = QString(40000, u'x');
        QTest::newRow("longer than a box holds")
            << QStringLiteral("long.txt") << rosterFile(values)
            << QStringLiteral("3 番目の値が長すぎます（32767 文字まで）。");
    }

    void aBadFileOpensNothing() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        // The folder and the pipe are made for every row, though just one row names each of them.
        QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("folder")));
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(path(QStringLiteral("pipe"))).constData(), 0600), 0);
#endif
        if (!bytes.isEmpty())
            QVERIFY(writeFile(path(name), bytes));
        // A roster opened and changed, then a bad file chosen after discarding the changes.
        QVERIFY(
            writeFile(path(QStringLiteral("good.txt")), rosterFile(numbered(QStringLiteral("g")))));
        openFile(QStringLiteral("good.txt"));
        box(0)->setText(QStringLiteral("changed"));
        const QStringList boxes = boxTexts();
        const QString previewBefore = preview()->toPlainText();
        // Answers the question about the change made to the first box, so that the command gets as
        // far as the file dialog.
        m_pad->dialogs.replies.append(Choice::Discard);
        answerWith({path(name)});

        open();

        QCOMPARE(m_pad->dialogs.messages,
                 QStringList{QStringLiteral("「%1」を読み込めません。%2")
                                 .arg(QDir::toNativeSeparators(path(name)), reason)});
        // Discard was chosen, yet the changed text is still here. The form is given up only once
        // the new file has been read successfully.
        QCOMPARE(boxTexts(), boxes);
        QCOMPARE(preview()->toPlainText(), previewBefore);
        QCOMPARE(shownCaption(), QStringLiteral("Form1 - good.txt*"));
        // The next save still offers the file that was opened.
        answerWith({QString()});
        // The box was changed without composing, so the save first asks about the stale preview.
        // No leads straight to the dialog, where the empty path cancels.
        m_pad->dialogs.replies.append(Choice::No);
        save();
        QCOMPARE(m_pad->dialogs.proposedNames.last(), QStringLiteral("good.txt"));
    }

    // The whole correction: open, change one name, save, and the file differs in that line only.
    void openEditSaveKeepsTheEdit() {
        QByteArray bytes;
        for (int k = 1; k <= RosterSize; ++k)
            bytes += "\x8e\x52\x93\x63 " + QByteArray::number(k) + "\r\n"; // 山田 k
        QVERIFY(writeFile(path(QStringLiteral("minato.txt")), bytes));
        openFile(QStringLiteral("minato.txt"));
        // Typed with real keys over the selected text, as a person correcting a name would do it.
        box(2)->setFocus();
        box(2)->selectAll();
        QTest::keyClicks(box(2), QStringLiteral("Sato 3"));
        QCOMPARE(shownCaption(), QStringLiteral("Form1 - minato.txt*"));
        m_pad->dialogs.replies.append(Choice::Yes);
        answerWith({path(QStringLiteral("minato.txt"))});

        save();

        QCOMPARE(m_pad->dialogs.questions.size(), 1);
        QVERIFY(sameQuestion(m_pad->dialogs.questions[0], StalePreview));
        QByteArray expected = bytes;
        expected.replace("\x8e\x52\x93\x63 3\r\n", "Sato 3\r\n");
        QCOMPARE(fileBytes(path(QStringLiteral("minato.txt"))).toHex(' '), expected.toHex(' '));
        QCOMPARE(shownCaption(), QStringLiteral("Form1 - minato.txt"));
    }

    void aValueSpanningLinesOpensWithBlanks() {
        QStringList values = numbered(QStringLiteral("n"));
        QByteArray bytes = rosterFile(values);
        // The three kinds of line break, CR LF, LF and CR, all occur in these two values. The pair
        // CR LF must become one blank and not two, as "first second third" shows.
        bytes.replace("n3\r\n", "\"first\r\nsecond\nthird\"\r\n");
        bytes.replace("n24\r\n", "\"coach\rname\"\r\n");
        QVERIFY(writeFile(path(QStringLiteral("lines.txt")), bytes));

        openFile(QStringLiteral("lines.txt"));

        values[2] = QStringLiteral("first second third");
        values[23] = QStringLiteral("coach name");
        QCOMPARE(boxTexts(), values);
        // A blank needs no quotes, so the opened preview has none, although the file did.
        QCOMPARE(preview()->toPlainText(), values.join(u'\n'));
        QCOMPARE(
            m_pad->dialogs.messages,
            QStringList{QStringLiteral("「%1」の選手 3 の欄・監督の欄の値は複数行にわたるため、"
                                       "改行を空白にして開きました。")
                            .arg(QDir::toNativeSeparators(path(QStringLiteral("lines.txt"))))});
        // The boxes no longer hold what the file does: closing asks.
        QCOMPARE(shownCaption(), QStringLiteral("Form1 - lines.txt*"));
        // No reply is queued, so the question gets its Escape choice, Cancel, and close() reports
        // that the window stayed open.
        QVERIFY(!m_pad->window->close());
        // value(0) gives an empty question if none was asked, so the check fails cleanly where an
        // index would stop the program.
        QVERIFY(sameQuestion(m_pad->dialogs.questions.value(0),
                             unsavedChanges(QStringLiteral("「lines.txt」"))));
    }

    void unsavedChangesAsk_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<Choice>("reply");
        QTest::addColumn<bool>("saveChosen"); // whether the save dialog gets a path
        // Three commands with three answers each. The path queued for the save dialog matters in
        // the rows that answer Save; in the others the column is not used.
        for (const char *command : {"new", "open", "close"}) {
            QTest::addRow("%s, 保存", command) << command << Choice::Save << true;
            QTest::addRow("%s, 破棄", command) << command << Choice::Discard << true;
            QTest::addRow("%s, キャンセル", command) << command << Choice::Cancel << true;
        }
        // Cancelling the save dialog counts as cancelling the close, or the changes would be lost
        // after the user had asked to keep them.
        QTest::addRow("close, 保存, save dialog cancelled") << "close" << Choice::Save << false;
    }

    void unsavedChangesAsk() {
        QFETCH(QString, command);
        QFETCH(Choice, reply);
        QFETCH(bool, saveChosen);
        QVERIFY(writeFile(path(QStringLiteral("other.txt")),
                          rosterFile(numbered(QStringLiteral("o")))));
        fillBoxes({QStringLiteral("typed")});
        // Composed, so that saving from the question brings up no second question.
        compose();
        m_pad->dialogs.replies.append(reply);
        // The save dialog comes before the open dialog, so its path has to be queued first.
        // Swapped, the form would be saved over other.txt's name.
        if (reply == Choice::Save)
            answerWith({saveChosen ? path(QStringLiteral("kept.txt")) : QString()});
        answerWith({path(QStringLiteral("other.txt"))});
        const QStringList typed = boxTexts();

        if (command == QLatin1String("new"))
            newRoster();
        else if (command == QLatin1String("open"))
            open();
        else
            m_pad->window->close();

        QCOMPARE(m_pad->dialogs.questions.size(), 1);
        QVERIFY(sameQuestion(m_pad->dialogs.questions[0],
                             unsavedChanges(QStringLiteral("メンバー表"))));
        const bool saved = reply == Choice::Save && saveChosen;
        QCOMPARE(filesInDir().contains(QStringLiteral("kept.txt")), saved);
        if (saved)
            QCOMPARE(fileBytes(path(QStringLiteral("kept.txt"))),
                     QByteArray("typed\r\n") + QByteArray("\r\n").repeated(RosterSize - 1));
        // The command is carried out after a completed save or a Discard. In the other rows the
        // boxes and the window must be as they were.
        const bool goesOn = saved || reply == Choice::Discard;
        QStringList expected = typed;
        if (goesOn && command == QLatin1String("new"))
            expected = QStringList(RosterSize, QString());
        if (goesOn && command == QLatin1String("open"))
            expected = numbered(QStringLiteral("o"));
        QCOMPARE(boxTexts(), expected);
        QCOMPARE(m_pad->window->isVisible(), !(goesOn && command == QLatin1String("close")));
    }

    void noQuestionWithoutUnsavedChanges_data() {
        QTest::addColumn<QString>("command");
        QTest::newRow("new") << QStringLiteral("new");
        QTest::newRow("open") << QStringLiteral("open");
        QTest::newRow("close") << QStringLiteral("close");
    }

    // Untouched, just opened, or just saved: nothing to lose, nothing asked.
    void noQuestionWithoutUnsavedChanges() {
        QFETCH(QString, command);
        QVERIFY(writeFile(path(QStringLiteral("other.txt")),
                          rosterFile(numbered(QStringLiteral("o")))));
        // Step 0 is the untouched window, step 1 a file just opened, step 2 a roster just saved.
        // The command is given after each.
        for (int step = 0; step < 3; ++step) {
            if (step == 1)
                openFile(QStringLiteral("other.txt"));
            if (step == 2) {
                box(0)->setText(QStringLiteral("typed"));
                compose();
                // No file of this name exists yet, so the save has no replacement to ask about.
                answerWith({path(QStringLiteral("saved.txt"))});
                save();
            }
            if (command == QLatin1String("new"))
                newRoster();
            else if (command == QLatin1String("open"))
                open(); // the dialog is cancelled
            else
                QVERIFY(m_pad->window->close());
            // A closed window is only hidden, so it is shown again for the next step.
            m_pad->window->show();
        }
        QCOMPARE(m_pad->dialogs.questions.size(), 0);
    }

    void newEmptiesTheWindowAndForgetsTheFile() {
        QVERIFY(writeFile(path(QStringLiteral("other.txt")),
                          rosterFile(numbered(QStringLiteral("o")))));
        openFile(QStringLiteral("other.txt"));
        // The form holds just what its file does, so no question comes and no reply is needed.
        newRoster();
        QCOMPARE(boxTexts(), QStringList(RosterSize, QString()));
        QVERIFY(preview()->toPlainText().isEmpty());
        QCOMPARE(m_pad->window->windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(QApplication::focusWidget(), box(0));
        // Nothing typed yet: an empty roster is not saved without a question, and the save
        // starts in the roster folder again, offering no name.
        m_pad->dialogs.replies.append(Choice::Yes);
        answerWith({QString()});
        save();
        QCOMPARE(m_pad->dialogs.questions.size(), 1);
        QCOMPARE(m_pad->dialogs.startFolders.last(), rosterFolder());
        QCOMPARE(m_pad->dialogs.proposedNames.last(), QString());
    }

    void captionNamesTheFileAndMarksChanges() {
        box(0)->setText(QStringLiteral("typed"));
        QCOMPARE(m_pad->window->windowTitle(), QStringLiteral("Form1")); // no file yet: no mark
        QCOMPARE(shownCaption(), QStringLiteral("Form1"));
        compose();
        answerWith({path(QStringLiteral("minato.txt"))});
        save();
        QCOMPARE(shownCaption(), QStringLiteral("Form1 - minato.txt"));
        compose(); // the same text again is no change
        QCOMPARE(shownCaption(), QStringLiteral("Form1 - minato.txt"));
        preview()->setFocus();
        // A change typed into the preview marks the form just as one in a box does.
        QTest::keyClick(preview(), Qt::Key_X);
        QCOMPARE(shownCaption(), QStringLiteral("Form1 - minato.txt*"));
        answerWith({path(QStringLiteral("minato.txt"))});
        // The boxes are as composed, the count is still 25 and the file is the form's own, so this
        // save needs no reply.
        save();
        QCOMPARE(shownCaption(), QStringLiteral("Form1 - minato.txt"));
    }

    void boxesNameTheirRowInATip_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("rowName");
        QTest::newRow("player 1") << 0 << QStringLiteral("選手 1");
        QTest::newRow("player 23") << 22 << QStringLiteral("選手 23");
        QTest::newRow("manager") << 23 << QStringLiteral("監督");
        QTest::newRow("team") << 24 << QStringLiteral("チーム名");
    }

    void boxesNameTheirRowInATip() {
        QFETCH(int, row);
        QFETCH(QString, rowName);
        COMPARE_TEXT(box(row)->toolTip(), rowName);
        box(row)->setText(QStringLiteral("短い"));
        // Text that fits in the box adds nothing to the tip; the tip repeats the value only when
        // the box is too narrow to show it.
        COMPARE_TEXT(box(row)->toolTip(), rowName);
        const QString longName = QStringLiteral("<b>ジョアン・フェリペ・ダ・シルバ・サントス</b>");
        box(row)->setText(longName);
        COMPARE_TEXT(box(row)->toolTip(), rowName + u'\n' + longName);
        // Qt shows a tip as rich text when it finds what looks like a tag before the first line
        // break, and would then swallow the <b>. The row's name and the line break in front of the
        // value keep it plain.
        QVERIFY(!Qt::mightBeRichText(box(row)->toolTip()));
        // The box shows the name's beginning, as after opening a roster.
        QCOMPARE(box(row)->cursorPosition(), 0);
    }

    // Through the real message box: the title, the Japanese buttons, Enter and Escape.
    void theRealQuestionBox_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Choice>("chosen");
        QTest::newRow("Enter") << int(Qt::Key_Return) << Choice::Yes;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << Choice::Cancel;
    }

    void theRealQuestionBox() {
        QFETCH(int, key);
        QFETCH(Choice, chosen);
        // Real message boxes over the fixture's window, beside the scripted dialogs the fixture
        // goes on using.
        WidgetDialogs dialogs(m_pad->window.get());
        QString title;
        QStringList buttons;
        // Set before ask(), which blocks: the timer fires while the box is up, notes what it shows
        // and presses the key that closes it.
        QTimer::singleShot(0, m_pad->window.get(), [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            title = box->windowTitle();
            for (const QAbstractButton *button : box->buttons())
                buttons.append(button->text());
            QTest::keyClick(box, Qt::Key(key));
        });
        QCOMPARE(dialogs.ask(StalePreview), chosen);
        QCOMPARE(title, QStringLiteral("Rosterpad"));
        // The order of the buttons depends on the platform's style, so both lists are sorted and
        // the names alone compared.
        buttons.sort();
        QStringList expected{QStringLiteral("はい"), QStringLiteral("いいえ"),
                             QStringLiteral("キャンセル")};
        expected.sort();
        QCOMPARE(buttons, expected);
    }

    // Through the real open dialog: it starts in the folder given and shows a roster saved
    // without ".txt" at first; the text-file filter comes second.
    void theRealOpenDialogShowsEveryFile() {
        // Saved without an extension, so a dialog that started on the text-file filter would not
        // list it.
        QVERIFY(
            writeFile(path(QStringLiteral("minato")), rosterFile(numbered(QStringLiteral("n")))));
        WidgetDialogs dialogs(m_pad->window.get());
        QStringList shown;
        QString folder;
        QStringList filters;
        QTimer::singleShot(0, m_pad->window.get(), [&] {
            auto *dialog = m_pad->window->findChild<QFileDialog *>(Dialog);
            QTRY_VERIFY(dialog && QApplication::activeModalWidget() == dialog);
            // Whatever is seen, the dialog closes, so that a failure cannot hang the test.
            auto close = qScopeGuard([&] { static_cast<QDialog *>(dialog)->reject(); });
            folder = dialog->directory().path();
            filters = dialog->nameFilters();
            // A child of Qt's own file dialog, found by the name Qt gives it; a native dialog has
            // no such widget.
            auto *list = dialog->findChild<QAbstractItemView *>(QStringLiteral("listView"));
            // The dialog's file model reads the folder in the background, so the list may still be
            // empty when the dialog appears.
            QTRY_VERIFY(list->model()->rowCount(list->rootIndex()) > 0);
            for (int i = 0; i < list->model()->rowCount(list->rootIndex()); ++i)
                shown.append(list->model()->index(i, 0, list->rootIndex()).data().toString());
        });
        QCOMPARE(dialogs.chooseFileToOpen(Dialog, m_dir->path(), QString()), QString());
        QCOMPARE(folder, m_dir->path());
        QCOMPARE(shown, QStringList{QStringLiteral("minato")});
        // A dialog starts on its first filter, so the order of these two decides whether minato
        // can be seen.
        QCOMPARE(filters, QStringList({QStringLiteral("すべてのファイル (*)"),
                                       QStringLiteral("テキスト ファイル (*.txt)")}));
    }

    // Through the real dialogs: each showing offers the file name it is given, and no name
    // when given none, whatever an earlier showing offered or the operator chose there.
    void theRealDialogsOfferOnlyTheNameGiven() {
        // The same object serves all three dialogs below, since the point is that nothing is
        // carried over from one to the next.
        WidgetDialogs dialogs(m_pad->window.get());
        QStringList shown;
        // Only sets the timer, so it is called just before each dialog. It notes the offered name
        // and cancels.
        auto readName = [&] {
            QTimer::singleShot(0, m_pad->window.get(), [&] {
                auto *dialog = m_pad->window->findChild<QFileDialog *>(Dialog);
                QTRY_VERIFY(dialog && QApplication::activeModalWidget() == dialog);
                auto close = qScopeGuard([&] { static_cast<QDialog *>(dialog)->reject(); });
                shown.append(
                    dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text());
            });
        };
        readName();
        dialogs.chooseFileToSave(Dialog, m_dir->path(), QStringLiteral("minato.txt"));
        readName();
        dialogs.chooseFileToSave(Dialog, m_dir->path(), QString());
        readName();
        // The open dialog comes last, after a save dialog that was given a name, and must still
        // start with an empty field.
        dialogs.chooseFileToOpen(Dialog, m_dir->path(), QString());
        QCOMPARE(shown, QStringList({QStringLiteral("minato.txt"), QString(), QString()}));
    }

    // Qt's own open dialog: a typed name that names an existing file is that file; ".txt" is
    // added only to a name that names none.
    void theRealOpenDialogTakesATypedName_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("no dot, the file has none") << QStringList{"nosuffix"} << "nosuffix"
                                                   << "nosuffix";
        QTest::newRow("no dot, the file has .txt") << QStringList{"minato.txt"} << "minato"
                                                   << "minato.txt";
        // Where both files exist, the name exactly as typed wins over the one with ".txt" added.
        QTest::newRow("no dot, both there") << QStringList{"both", "both.txt"} << "both"
                                            << "both";
        QTest::newRow("the whole name") << QStringList{"both", "both.txt"} << "both.txt"
                                        << "both.txt";
    }

    void theRealOpenDialogTakesATypedName() {
        QFETCH(QStringList, files);
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        for (const QString &file : files)
            QVERIFY(writeFile(path(file), rosterFile(numbered(QStringLiteral("n")))));
        WidgetDialogs dialogs(m_pad->window.get());
        // Arranges the typing before the dialog is opened, as the next call returns only once the
        // dialog has closed.
        typeIntoTheRealDialog(typed);
        QCOMPARE(dialogs.chooseFileToOpen(Dialog, m_dir->path(), QString()), path(chosen));
    }

    // Qt's own save dialog: a name typed with an extension of its own is saved as typed, one
    // without gets ".txt".
    void theRealSaveDialogKeepsATypedExtension_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("no extension") << "away"
                                      << "away.txt";
        // An extension that was typed is kept even if it is not ".txt", so away.csv does not
        // become away.csv.txt.
        QTest::newRow("its own") << "away.csv"
                                 << "away.csv";
        QTest::newRow(".txt") << "away.txt"
                              << "away.txt";
        QTest::newRow("two dots") << "away.v2.txt"
                                  << "away.v2.txt";
    }

    void theRealSaveDialogKeepsATypedExtension() {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        WidgetDialogs dialogs(m_pad->window.get());
        typeIntoTheRealDialog(typed);
        QCOMPARE(dialogs.chooseFileToSave(Dialog, m_dir->path(), QString()), path(chosen));
    }

    // Qt's own save dialog: the name offered for the longest team saves with Enter; a name too
    // long for a file, typed there, is refused with a word and the dialog stays open.
    void theRealSaveDialogTakesOnlyNamesThatFit_data() {
        QTest::addColumn<QString>("typed"); // empty: the name offered kept
        QTest::addColumn<bool>("chosen");
        QTest::newRow("the name offered for a long team") << QString() << true;
        QTest::newRow("a name too long, typed") << QString(300, u'x') << false;
    }

    void theRealSaveDialogTakesOnlyNamesThatFit() {
        QFETCH(QString, typed);
        QFETCH(bool, chosen);
        // This first save goes to the scripted dialogs and is cancelled. It serves to learn the
        // name the window offers for a long team, which is then given to the real dialog.
        box(TeamRow)->setText(QString(300, u'長'));
        compose();
        answerWith({QString()});
        save();
        const QString offered = m_pad->dialogs.proposedNames.last();
        WidgetDialogs dialogs(m_pad->window.get());
        QString told;
        QTimer::singleShot(0, m_pad->window.get(), [&] {
            auto *dialog = m_pad->window->findChild<QFileDialog *>(Dialog);
            QTRY_VERIFY(dialog && QApplication::activeModalWidget() == dialog);
            // A refusal shows a message over the dialog: it is read, and the dialog closed.
            auto *watch = new QTimer(dialog);
            // Looks for a message every 20 ms. The message box appears as a result of the Enter
            // pressed at the end of this block and waits in a loop of its own, so it has to be
            // closed from a timer.
            connect(watch, &QTimer::timeout, dialog, [&told, dialog] {
                if (auto *message =
                        qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    told = message->text();
                    message->close();
                    static_cast<QDialog *>(dialog)->reject();
                }
            });
            watch->start(20);
            // Should the dialog neither close nor say a word, the test goes on all the same.
            QTimer::singleShot(5000, dialog,
                               [dialog] { static_cast<QDialog *>(dialog)->reject(); });
            // Key presses should reach an active window, as they would from a person, so the
            // dialog is brought to the front and waited for.
            dialog->activateWindow();
            QTRY_VERIFY(dialog->isActiveWindow());
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->setFocus();
            // An empty `typed` leaves the offered name in the field. Otherwise the whole name is
            // selected first, so that typing replaces it and does not add to it.
            if (!typed.isEmpty()) {
                name->selectAll();
                QTest::keyClicks(name, typed);
            }
            QTest::keyClick(name, Qt::Key_Return);
        });
        const QString path = dialogs.chooseFileToSave(Dialog, m_dir->path(), offered);
        // The local `path` hides the helper of the same name, so the helper is called through
        // `this`.
        QCOMPARE(path, chosen ? this->path(offered) : QString());
        // A name that is taken brings no message and one that is refused does, so each row checks
        // both the result and the silence or the word.
        QCOMPARE(told.isEmpty(), chosen);
        if (!chosen)
            QVERIFY2(told.contains(QStringLiteral("ファイル名が長すぎます")), qPrintable(told));
    }

private:
    // Types `typed` into the real file dialog about to show, as the operator types: into the
    // name field of the active dialog, then Enter.
    void typeIntoTheRealDialog(const QString &typed) {
        // Copies `typed`, because this function returns before the dialog opens and the timer
        // fires.
        QTimer::singleShot(0, m_pad->window.get(), [this, typed] {
            auto *dialog = m_pad->window->findChild<QFileDialog *>(Dialog);
            QTRY_VERIFY(dialog && QApplication::activeModalWidget() == dialog);
            // A refusal would show a message over the dialog: the dialog closes whatever happens.
            QTimer::singleShot(2000, dialog, [dialog] {
                // A message on top of the dialog is closed before the dialog itself. The timer
                // belongs to the dialog, so it does not fire once the dialog has been destroyed.
                if (QWidget *message = QApplication::activeModalWidget(); message != dialog)
                    message->close();
                static_cast<QDialog *>(dialog)->reject();
            });
            dialog->activateWindow();
            QTRY_VERIFY(dialog->isActiveWindow());
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->setFocus();
            // Nothing is selected first: the callers offer no name, so the field is empty and
            // holds just what is typed.
            QTest::keyClicks(name, typed);
            QTest::keyClick(name, Qt::Key_Return);
        });
    }

    // Paths are taken in the order queued, one for each file dialog. An empty path means that the
    // dialog was cancelled, and so does an empty queue.
    void answerWith(const QStringList &paths) {
        m_pad->dialogs.answers.append(paths);
    }
};

QTEST_MAIN(RosterpadTest)
#include "tst_rosterpad.moc"
