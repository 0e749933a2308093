/*
 * Checks the log of copied texts: what gets an entry, how the log window shows, copies and saves
 * entries, and what becomes of those whose operation was undone. For each test init() builds a new
 * console window over scripted dialogs and a wall clock held in m_now. Several tests then fill the
 * log with recordThree() and bring the window up with openLog() before they send keys or clicks.
 * What is copied from the log has no times, while the list and the saved file put the time of day
 * before an entry.
 */
#include "console/console_window.h"
#include "console/log/match_log.h"
#include "console/log/match_log_window.h"
#include "tests/support/code_points.h"
#include "tests/support/files.h"
#include "tests/support/scripted_dialogs.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

Q_DECLARE_METATYPE(Choice)

namespace {

const QDateTime Start(QDate(2024, 6, 1), QTime(9, 42, 7), Qt::UTC); // 18:42:07 in Tokyo

} // namespace

// Qt Test calls initTestCase() once, and init() and cleanup() around each test function and each
// data row, so a row starts with a window of its own.
class MatchLogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void copiesAreLogged();
    void windowIsTheConsolesOwn();
    void entriesShowTheirTime();
    void longEntriesShowWhole();
    void enterAndDoubleClickCopyOneEntry();
    void ctrlACtrlCCopiesAllEntries();
    void ctrlCInTheLogLeavesTheConsoleOpen();
    void saveWritesTheWholeLog();
    void saveFailureSaysWhy();
    void saveAsksBeforeReplacing_data();
    void saveAsksBeforeReplacing();
    void undoneEntriesAreMarked_data();
    void undoneEntriesAreMarked();

private:
    // Returns once keys would go to the log window. QVERIFY cannot serve here, because it returns
    // without a value and this function owes a reference, so a failure ends the whole run.
    MatchLogWindow &openLog() {
        MatchLogWindow &window = m_window->showLog();
        // isActiveWindow() is true for the log window while the console is still active, since
        // the two share activation; the keys go to the application's active window.
        if (!QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }))
            qFatal("the log window never became active");
        return window;
    }
    // Three copies: a one-line event, a two-line status and a line with U+3000.
    void recordThree();

    // The console window gets the address of m_dialogs and reads m_now, so both are declared
    // before m_window and outlive it.
    ScriptedDialogs m_dialogs;
    QDateTime m_now;
    std::unique_ptr<ConsoleWindow> m_window;
};

void MatchLogTest::initTestCase() {
    // This has to come before the first init(), which deletes the application's data folder: test
    // mode moves the standard paths to separate test folders, so the user's own data stays out of
    // it.
    QStandardPaths::setTestModeEnabled(true);
    // Tokyo's time in the form that both the C library and Windows' C runtime read.
    qputenv("TZ", "JST-9");
}

// The data folder is emptied before the window is built, so that nothing an earlier test left
// there can reach the new window.
void MatchLogTest::init() {
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .removeRecursively();
    m_dialogs = ScriptedDialogs();
    m_now = Start;
    // The first clock is left empty; the second gives the entries their times. It reads m_now when
    // called, so a test chooses the time of the next entry by changing m_now.
    m_window = std::make_unique<ConsoleWindow>(&m_dialogs, nullptr,
                                               ConsoleClocks{{}, [this] { return m_now; }});
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

// The window goes while m_dialogs is still intact, and before the next init() replaces the dialogs
// and clears the folder.
void MatchLogTest::cleanup() {
    m_window.reset();
}

// The copies fall at 18:42:07, at 18:43:12 after 65 seconds, and at 19:43:12 an hour later. The
// match clock is not kicked off, so the texts say 0:00 all the same.
void MatchLogTest::recordThree() {
    MatchSheet &sheet = m_window->sheet();
    sheet.home.names[TeamRow]->setText(QStringLiteral("みなとFC"));
    sheet.home.names[6]->setText(QStringLiteral("斉藤　陸"));
    // The kind is chosen first, because the player's button composes its line for the kind in
    // force. The goal also counts, which is why the status line says 1-0.
    sheet.selectKind(EventKind::Goal);
    QTest::mouseClick(sheet.home.buttons[6], Qt::LeftButton);
    m_now = m_now.addSecs(65);
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("Command3")),
                      Qt::LeftButton);
    m_now = m_now.addSecs(3600);
    sheet.setReportText(QStringLiteral("A\u3000B"));
    sheet.copyReport();
}

void MatchLogTest::copiesAreLogged() {
    MatchSheet &sheet = m_window->sheet();
    const MatchLog &log = m_window->log();
    // An empty report box copied: nothing to log.
    QTest::mouseClick(sheet.home.buttons[0], Qt::LeftButton);
    QCOMPARE(log.entries().size(), 0);

    recordThree();
    // The same text again, and a line composed but not copied: nothing new.
    sheet.copyReport();
    sheet.selectKind(EventKind::Goal);
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("Command8")),
                      Qt::LeftButton);
    // The cheer line is copied.
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("Command4")),
                      Qt::LeftButton);

    // Three from recordThree() and the cheer line make four. The empty copy, the repeat and the
    // line not copied added none.
    QCOMPARE(log.entries().size(), 4);
    COMPARE_TEXT(log.entries()[0].text,
                 QStringLiteral("1st  0:00  みなとFC  斉藤　陸  \u30B4\uFF5E\u30EB\uFF01"));
    // The entry keeps the time of its copy: m_now has since moved on by 3665 seconds.
    QCOMPARE(log.entries()[0].time, Start);
    COMPARE_TEXT(log.entries()[1].text, QStringLiteral("1st  0:00 \r\nみなとFC 1-0 "));
    QCOMPARE(log.entries()[1].time, Start.addSecs(65));
    COMPARE_TEXT(log.entries()[2].text, QStringLiteral("A\u3000B"));
    // The wording of the cheer line is not fixed here; the entry is held against what reached the
    // clipboard.
    COMPARE_TEXT(log.entries()[3].text, QGuiApplication::clipboard()->text());
}

void MatchLogTest::windowIsTheConsolesOwn() {
    MatchLogWindow &window = openLog();
    QCOMPARE(window.objectName(), QStringLiteral("MatchLog"));
    QCOMPARE(window.windowTitle(), QStringLiteral("実況ログ"));
    QCOMPARE(window.windowType(), Qt::Window);
    // As a child of the console the log window is destroyed with it, while its type still makes it
    // a window of its own. It is not modal, so the console can be used while it is open.
    QCOMPARE(window.parentWidget(), m_window.get());
    QVERIFY(!window.isModal());
    // Closing it hides it; Ctrl+L brings the same window back.
    window.close();
    QVERIFY(!window.isVisible());
    // A shortcut works in the active window, so the console has to be active before Ctrl+L is
    // pressed.
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window->sheet().home.buttons[0], Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY(window.isVisible());
    // The same address shows that closing hides the window without deleting it, so the reference
    // taken above still holds.
    QCOMPARE(&m_window->showLog(), &window);
}

void MatchLogTest::entriesShowTheirTime() {
    recordThree();
    MatchLogWindow &window = openLog();
    const QAbstractItemModel *model = window.view().model();
    QCOMPARE(model->rowCount(), 3);
    COMPARE_TEXT(model->index(0, 0).data().toString(),
                 QStringLiteral("18:42:07  1st  0:00  みなとFC  斉藤　陸  "
                                "\u30B4\uFF5E\u30EB\uFF01"));
    // The list shows \n where the stored text has \r\n. The time stands before the first line of
    // the entry and is not repeated on the second.
    COMPARE_TEXT(model->index(1, 0).data().toString(),
                 QStringLiteral("18:43:12  1st  0:00 \nみなとFC 1-0 "));
    COMPARE_TEXT(model->index(2, 0).data().toString(), QStringLiteral("19:43:12  A\u3000B"));
    // A new entry appears at the bottom, in sight.
    for (int i = 0; i < 60; ++i) {
        // The window is already open here, so this checks that the list scrolls as entries arrive.
        // The view may do that later, from the event loop, hence the QTRY_VERIFY below.
        m_window->sheet().setReportText(QStringLiteral("line %1").arg(i));
        m_window->sheet().copyReport();
    }
    const QModelIndex last = model->index(model->rowCount() - 1, 0);
    QTRY_VERIFY(window.view().viewport()->rect().contains(window.view().visualRect(last)));
}

void MatchLogTest::longEntriesShowWhole() {
    // These entries take rows 0 to 99, so the tall post lands at row 100, at the end of a long
    // list that has to scroll to it.
    for (int i = 0; i < 100; ++i) {
        m_window->sheet().setReportText(QStringLiteral("line %1").arg(i));
        m_window->sheet().copyReport();
    }
    MatchLogWindow &window = openLog();
    QAbstractItemView &view = window.view();
    // A post: five lines, one of them far wider than the window.
    m_window->sheet().setReportText(
        QStringLiteral("試合終了\n得点 %1\n警告\n交代\n以上").arg(QString(200, QChar(u'名'))));
    m_window->sheet().copyReport();
    const QModelIndex post = view.model()->index(view.model()->rowCount() - 1, 0);
    // The least height expected below is five lines plus the further rows of the wide one. Were a
    // character 12 pixels wide, 200 of them at width 300 would add 8, so 13 lines. The viewport is
    // narrower than the window, so the wrapped text cannot need fewer.
    const int lines = view.fontMetrics().lineSpacing();
    // The narrower second width makes the post wrap again and grow, so its height must be worked
    // out anew after a resize, and the view must still hold the whole of it.
    for (int width : {560, 300}) {
        window.resize(width, 360);
        QTRY_VERIFY(view.viewport()->width() < width);
        QTRY_VERIFY(view.viewport()->rect().contains(view.visualRect(post)));
        // Every line in sight, the wide one wrapped at the window's width.
        QVERIFY(view.visualRect(post).height() >=
                lines * (5 + 200 * view.fontMetrics().horizontalAdvance(u'名') / width));
    }
    // The keys move among the entries, the view following.
    view.setFocus();
    // (The focus made the first entry current, out of sight.)
    for (auto [key, row] : {std::pair(Qt::Key_End, 100), std::pair(Qt::Key_Home, 0),
                            std::pair(Qt::Key_PageDown, -1), std::pair(Qt::Key_Down, -1)}) {
        // Where a page ends depends on the heights of the entries, so -1 asks just for a row
        // further down. End and Home have known rows. Home comes before the last two keys to leave
        // them room below.
        const int before = view.currentIndex().row();
        QTest::keyClick(&view, key);
        if (row >= 0)
            QCOMPARE(view.currentIndex().row(), row);
        else
            QVERIFY(view.currentIndex().row() > before);
        QVERIFY(view.viewport()->rect().contains(view.visualRect(view.currentIndex())));
    }
}

void MatchLogTest::enterAndDoubleClickCopyOneEntry() {
    recordThree();
    MatchLogWindow &window = openLog();
    QAbstractItemView &view = window.view();
    // Counted before the copying, so the check at the end shows whether the window's own copies
    // came back as entries.
    const qsizetype logged = m_window->log().entries().size();

    // Row 1 is the two-line status. The clipboard gets the stored text with \r\n and without the
    // time, not the text as the list shows it.
    view.setCurrentIndex(view.model()->index(1, 0));
    QTest::keyClick(&view, Qt::Key_Return);
    COMPARE_TEXT(QGuiApplication::clipboard()->text(),
                 QStringLiteral("1st  0:00 \r\nみなとFC 1-0 "));

    // visualRect() gives viewport coordinates, so the mouse events go to the viewport and not to
    // the view around it.
    const QRect third = view.visualRect(view.model()->index(2, 0));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, third.center());
    COMPARE_TEXT(QGuiApplication::clipboard()->text(), QStringLiteral("A\u3000B"));
    // The log window's copies are not logged.
    QCOMPARE(m_window->log().entries().size(), logged);
}

void MatchLogTest::ctrlACtrlCCopiesAllEntries() {
    recordThree();
    MatchLogWindow &window = openLog();
    window.view().setFocus();
    QTest::keyClick(&window.view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window.view(), Qt::Key_C, Qt::ControlModifier);
    // The entries follow in log order, each ended by \r\n, the last one too. The status has a
    // further \r\n inside it, so three entries make four lines.
    COMPARE_TEXT(QGuiApplication::clipboard()->text(),
                 QStringLiteral("1st  0:00  みなとFC  斉藤　陸  \u30B4\uFF5E\u30EB\uFF01\r\n"
                                "1st  0:00 \r\nみなとFC 1-0 \r\n"
                                "A\u3000B\r\n"));
    QCOMPARE(m_window->log().entries().size(), 3);
}

void MatchLogTest::ctrlCInTheLogLeavesTheConsoleOpen() {
    recordThree();
    MatchLogWindow &window = openLog();
    // From the save button too: the keys belong to the whole log window.
    auto *save = window.findChild<QPushButton *>(QStringLiteral("save"));
    save->setFocus();
    // If Ctrl+C reached the console's close action, the spy would count it, even if the window
    // then stayed open for some other reason.
    QSignalSpy closed(m_window->findChild<QAction *>(QStringLiteral("close")), &QAction::triggered);
    QTest::keyClick(save, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(save, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(closed.count(), 0);
    QVERIFY(m_window->isVisible());
    QVERIFY(window.isVisible());
    // Shows that the keys did their work. Had they been lost, the checks above would pass just the
    // same.
    QVERIFY(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("A\u3000B\r\n")));
}

void MatchLogTest::saveWritesTheWholeLog() {
    recordThree();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    // The answer is queued before the click, because the file dialog is asked while the click is
    // being handled.
    m_dialogs.answers.enqueue(path);
    MatchLogWindow &window = openLog();
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("save")), Qt::LeftButton);
    QCOMPARE(m_dialogs.dialogsShown, QStringList{QStringLiteral("logFile")});
    // With no earlier save in this window, the dialog starts in the documents folder.
    QCOMPARE(m_dialogs.startFolders,
             QStringList{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Unlike a copy, the file has the times. The text is UTF-8, with \r\n both inside an entry and
    // after it.
    COMPARE_TEXT(QString::fromUtf8(file.readAll()),
                 QStringLiteral("18:42:07  1st  0:00  みなとFC  斉藤　陸  "
                                "\u30B4\uFF5E\u30EB\uFF01\r\n"
                                "18:43:12  1st  0:00 \r\nみなとFC 1-0 \r\n"
                                "19:43:12  A\u3000B\r\n"));
    QCOMPARE(m_dialogs.messages, QStringList());
}

void MatchLogTest::saveFailureSaysWhy() {
    recordThree();
    QTemporaryDir dir;
    // The folder "gone" does not exist, so the file cannot be created there, whatever rights the
    // user has.
    const QString path = dir.filePath(QStringLiteral("gone/log.txt"));
    m_dialogs.answers.enqueue(path);
    openLog().save();
    QCOMPARE(m_dialogs.messages.size(), 1);
    QVERIFY2(m_dialogs.messages.constFirst().contains(QDir::toNativeSeparators(path)),
             qPrintable(m_dialogs.messages.constFirst()));
    QVERIFY(!QFile::exists(path));
}

void MatchLogTest::saveAsksBeforeReplacing_data() {
    QTest::addColumn<QString>("there"); // what the chosen path holds: "nothing", "file", "pipe"
    QTest::addColumn<QList<Choice>>("replies");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("saved");
    QTest::newRow("a new file") << "nothing" << QList<Choice>{} << false << true;
    QTest::newRow("a file, はい") << "file" << QList<Choice>{Choice::Yes} << true << true;
    QTest::newRow("a file, いいえ") << "file" << QList<Choice>{Choice::No} << true << false;
    // No reply in the script stands for Escape, which has the same result as No.
    QTest::newRow("a file, Escape") << "file" << QList<Choice>{} << true << false;
#ifdef Q_OS_UNIX // a Windows folder holds no pipes
    // Refused, not asked about: nothing would be replaced.
    QTest::newRow("a pipe") << "pipe" << QList<Choice>{Choice::Yes} << false << false;
#endif
}

// A file already there, a roster in the documents folder for one, is replaced only when the
// operator says so; a pipe is never replaced by a file.
void MatchLogTest::saveAsksBeforeReplacing() {
    QFETCH(QString, there);
    QFETCH(QList<Choice>, replies);
    QFETCH(bool, asked);
    QFETCH(bool, saved);
    recordThree();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("minato.txt"));
    // The roster does not begin like a log, so the bytes read afterwards tell which of the two the
    // file holds.
    const QByteArray roster("Roster\r\n");
    if (there == QLatin1String("file"))
        QVERIFY(writeFile(path, roster));
#ifdef Q_OS_UNIX
    if (there == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    m_dialogs.replies.append(replies);
    m_dialogs.answers.enqueue(path);

    openLog().save();

    const QString native = QDir::toNativeSeparators(path);
    // The whole list is compared, so a question asked twice fails as surely as one left out.
    QCOMPARE(
        m_dialogs.questionTexts(),
        asked ? QStringList{QStringLiteral("「%1」はすでにあります。置き換えますか？").arg(native)}
              : QStringList());
    if (asked) {
        const Question &question = m_dialogs.questions.constFirst();
        // Return and Escape both keep the old file; replacing it takes a deliberate Yes.
        QCOMPARE(question.defaultChoice, Choice::No);
        QCOMPARE(question.escapeChoice, Choice::No);
    }
    const bool pipe = there == QLatin1String("pipe");
    QCOMPARE(
        m_dialogs.messages,
        pipe ? QStringList{QStringLiteral("「%1」に保存できません。普通のファイルではありません。")
                               .arg(native)}
             : QStringList());
    QCOMPARE(QFileInfo(path).isFile(), !pipe);
    // The pipe is not read back: with no writer at the other end, opening it would block.
    if (!pipe) {
        const QByteArray bytes = fileBytes(path);
        QCOMPARE(bytes.startsWith("18:42:07  "), saved);
        if (!saved)
            QCOMPARE(bytes, roster);
    }
}

void MatchLogTest::undoneEntriesAreMarked_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("shown"); // "~" before an entry struck through

    const QString red = QStringLiteral("1st  0:00  やまびこSC  江口　拓  レッドカードで一発退場!!");
    const QString goal = QStringLiteral("1st  0:00  みなとFC  斉藤　陸  ゴ～ル！");
    const QString out = QStringLiteral("1st  0:00  みなとFC  Out  斉藤　陸");
    // The IN line is the OUT line with more after it, because a substitution is one entry that
    // grows, not two.
    const QString in = out + QStringLiteral("  In  高田　翔");
    // The label is part of the shown text, while "~" is this test's own sign for a struck-through
    // font. m_now stands still here, so the entries share one time.
    const QString undone = QStringLiteral("~18:42:07  （取り消し）");
    const QString stands = QStringLiteral("18:42:07  ");
    QTest::newRow("an undone red card")
        << QStringList{"goal", "red", "undo"} << QStringList{stands + goal, undone + red};
    QTest::newRow("redo takes the mark off")
        << QStringList{"red", "undo", "redo"} << QStringList{stands + red};
    QTest::newRow("OUT and IN are one entry")
        << QStringList{"out", "in"} << QStringList{stands + in};
    // The two halves are undone one at a time: the first undo brings back the shorter OUT text,
    // unmarked, and the second, in the next row, strikes the entry.
    QTest::newRow("undoing the IN gives the OUT back")
        << QStringList{"out", "in", "undo"} << QStringList{stands + out};
    QTest::newRow("then undoing the OUT marks it")
        << QStringList{"out", "in", "undo", "undo"} << QStringList{undone + out};
    QTest::newRow("redo folds the IN again")
        << QStringList{"out", "in", "undo", "undo", "redo", "redo"} << QStringList{stands + in};
    // The same text copied twice is otherwise logged once. After an undo the second goal is a new
    // event, so the struck entry stays and another follows it.
    QTest::newRow("the same line after an undone one is an entry of its own")
        << QStringList{"goal", "undo", "goal"} << QStringList{undone + goal, stands + goal};
}

// Entries of undone operations are struck through and labelled, in the window and the saved
// file, and left out of the window's copies.
void MatchLogTest::undoneEntriesAreMarked() {
    QFETCH(QStringList, actions);
    QFETCH(QStringList, shown);
    MatchSheet &sheet = m_window->sheet();
    sheet.home.names[TeamRow]->setText(QStringLiteral("みなとFC"));
    sheet.away.names[TeamRow]->setText(QStringLiteral("やまびこSC"));
    sheet.home.names[6]->setText(QStringLiteral("斉藤　陸"));
    sheet.home.names[18]->setText(QStringLiteral("高田　翔"));
    sheet.away.names[2]->setText(QStringLiteral("江口　拓"));
    // An action chooses the kind here and then clicks the matching button from the table below.
    // Undo and redo are not in the tables; they go straight to the undo stack.
    const QHash<QString, std::function<void()>> act = {
        {"goal", [&] { sheet.selectKind(EventKind::Goal); }},
        {"red", [&] { sheet.selectKind(EventKind::RedCard); }},
        {"out", [&] { sheet.selectKind(EventKind::SubOut); }},
        {"in", [&] { sheet.selectKind(EventKind::SubIn); }},
    };
    const QHash<QString, QPushButton *> buttons = {{"goal", sheet.home.buttons[6]},
                                                   {"red", sheet.away.buttons[2]},
                                                   {"out", sheet.home.buttons[6]},
                                                   {"in", sheet.home.buttons[18]}};
    for (const QString &action : actions) {
        if (action == u"undo") {
            m_window->undoStack().undo();
        } else if (action == u"redo") {
            m_window->undoStack().redo();
        } else {
            act[action]();
            QTest::mouseClick(buttons[action], Qt::LeftButton);
        }
    }

    MatchLogWindow &window = openLog();
    const QAbstractItemModel *model = window.view().model();
    QStringList rows;
    // Collects what Ctrl+A and Ctrl+C should give: the stored texts of the entries not struck
    // through, without time or label.
    QString standing;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row, 0);
        const bool struck = index.data(Qt::FontRole).value<QFont>().strikeOut();
        rows << (struck ? QStringLiteral("~") : QString()) + index.data().toString();
        if (!struck)
            standing += index.data(MatchLog::TextRole).toString() + QStringLiteral("\r\n");
    }
    QCOMPARE(rows, shown);

    // Ctrl+A and Ctrl+C copy the entries that stand, if any; Enter on an undone one copies
    // nothing.
    window.view().setFocus();
    // A known text on the clipboard tells "nothing copied" from "an empty text copied": if no
    // entry stands, it must still be there afterwards.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QTest::keyClick(&window.view(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&window.view(), Qt::Key_C, Qt::ControlModifier);
    COMPARE_TEXT(QGuiApplication::clipboard()->text(),
                 standing.isEmpty() ? QStringLiteral("before") : standing);
    for (int row = 0; row < model->rowCount(); ++row) {
        // Put back for each row, since copying the row before may have replaced it.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        window.view().setCurrentIndex(model->index(row, 0));
        QTest::keyClick(&window.view(), Qt::Key_Return);
        if (shown[row].startsWith(u'~'))
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
        else
            QVERIFY(QGuiApplication::clipboard()->text() != QStringLiteral("before"));
    }

    // The saved file has every entry, the undone ones labelled.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    m_dialogs.answers.enqueue(path);
    window.save();
    QString file;
    // Without its "~" a row is the line the file should hold. The full-width ～ in the goal text is
    // another character and stays. The removal works on a copy, because shown is const in this
    // loop.
    for (const QString &row : shown)
        file += QString(row).remove(QStringLiteral("~")) + QStringLiteral("\r\n");
    COMPARE_TEXT(QString::fromUtf8(fileBytes(path)), file);
}

QTEST_MAIN(MatchLogTest)
#include "tst_match_log.moc"
