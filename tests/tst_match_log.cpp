#include "console/console_window.h"
#include "console/log/match_log.h"
#include "console/log/match_log_window.h"
#include "tests/support/code_points.h"
#include "tests/support/scripted_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

Q_DECLARE_METATYPE(Choice)

namespace {

const QDateTime Start(QDate(2024, 6, 1), QTime(9, 42, 7), Qt::UTC); // 18:42:07 in Tokyo

} // namespace

class MatchLogTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void copiesAreLogged();
    void windowIsTheConsolesOwn();
    void entriesShowTheirTime();
    void enterAndDoubleClickCopyOneEntry();
    void ctrlACtrlCCopiesAllEntries();
    void ctrlCInTheLogLeavesTheConsoleOpen();
    void saveWritesTheWholeLog();
    void saveFailureSaysWhy();
    void saveAsksBeforeReplacing_data();
    void saveAsksBeforeReplacing();

private:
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

    ScriptedDialogs m_dialogs;
    QDateTime m_now;
    std::unique_ptr<ConsoleWindow> m_window;
};

void MatchLogTest::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    // Tokyo's time in the form that both the C library and Windows' C runtime read.
    qputenv("TZ", "JST-9");
}

void MatchLogTest::init() {
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .removeRecursively();
    m_dialogs = ScriptedDialogs();
    m_now = Start;
    m_window = std::make_unique<ConsoleWindow>(&m_dialogs, nullptr,
                                               ConsoleClocks{{}, [this] { return m_now; }});
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void MatchLogTest::cleanup() {
    m_window.reset();
}

void MatchLogTest::recordThree() {
    MatchSheet &sheet = m_window->sheet();
    sheet.home.names[TeamRow]->setText(QStringLiteral("みなとFC"));
    sheet.home.names[6]->setText(QStringLiteral("斉藤　陸"));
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

    QCOMPARE(log.entries().size(), 4);
    COMPARE_TEXT(log.entries()[0].text,
                 QStringLiteral("1st  0:00  みなとFC  斉藤　陸  \u30B4\uFF5E\u30EB\uFF01"));
    QCOMPARE(log.entries()[0].time, Start);
    COMPARE_TEXT(log.entries()[1].text, QStringLiteral("1st  0:00 \r\nみなとFC 1-0 "));
    QCOMPARE(log.entries()[1].time, Start.addSecs(65));
    COMPARE_TEXT(log.entries()[2].text, QStringLiteral("A\u3000B"));
    COMPARE_TEXT(log.entries()[3].text, QGuiApplication::clipboard()->text());
}

void MatchLogTest::windowIsTheConsolesOwn() {
    MatchLogWindow &window = openLog();
    QCOMPARE(window.objectName(), QStringLiteral("MatchLog"));
    QCOMPARE(window.windowTitle(), QStringLiteral("実況ログ"));
    QCOMPARE(window.windowType(), Qt::Window);
    QCOMPARE(window.parentWidget(), m_window.get());
    QVERIFY(!window.isModal());
    // Closing it hides it; Ctrl+L brings the same window back.
    window.close();
    QVERIFY(!window.isVisible());
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    QTest::keyClick(m_window->sheet().home.buttons[0], Qt::Key_L, Qt::ControlModifier);
    QTRY_VERIFY(window.isVisible());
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
    COMPARE_TEXT(model->index(1, 0).data().toString(),
                 QStringLiteral("18:43:12  1st  0:00 \nみなとFC 1-0 "));
    COMPARE_TEXT(model->index(2, 0).data().toString(), QStringLiteral("19:43:12  A\u3000B"));
    // A new entry appears at the bottom, in sight.
    for (int i = 0; i < 60; ++i) {
        m_window->sheet().setReportText(QStringLiteral("line %1").arg(i));
        m_window->sheet().copyReport();
    }
    const QModelIndex last = model->index(model->rowCount() - 1, 0);
    QTRY_VERIFY(window.view().viewport()->rect().contains(window.view().visualRect(last)));
}

void MatchLogTest::enterAndDoubleClickCopyOneEntry() {
    recordThree();
    MatchLogWindow &window = openLog();
    QListView &view = window.view();
    const qsizetype logged = m_window->log().entries().size();

    view.setCurrentIndex(view.model()->index(1, 0));
    QTest::keyClick(&view, Qt::Key_Return);
    COMPARE_TEXT(QGuiApplication::clipboard()->text(),
                 QStringLiteral("1st  0:00 \r\nみなとFC 1-0 "));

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
    QSignalSpy closed(m_window->findChild<QAction *>(QStringLiteral("close")), &QAction::triggered);
    QTest::keyClick(save, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(save, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(closed.count(), 0);
    QVERIFY(m_window->isVisible());
    QVERIFY(window.isVisible());
    QVERIFY(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("A\u3000B\r\n")));
}

void MatchLogTest::saveWritesTheWholeLog() {
    recordThree();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("log.txt"));
    m_dialogs.answers.enqueue(path);
    MatchLogWindow &window = openLog();
    QTest::mouseClick(window.findChild<QPushButton *>(QStringLiteral("save")), Qt::LeftButton);
    QCOMPARE(m_dialogs.dialogsShown, QStringList{QStringLiteral("logFile")});
    QCOMPARE(m_dialogs.startFolders,
             QStringList{QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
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
    const QByteArray roster("Roster\r\n");
    if (there == QLatin1String("file")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(roster) == roster.size());
    }
#ifdef Q_OS_UNIX
    if (there == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    m_dialogs.replies.append(replies);
    m_dialogs.answers.enqueue(path);

    openLog().save();

    const QString native = QDir::toNativeSeparators(path);
    QCOMPARE(
        m_dialogs.questionTexts(),
        asked ? QStringList{QStringLiteral("「%1」はすでにあります。置き換えますか？").arg(native)}
              : QStringList());
    if (asked) {
        const Question &question = m_dialogs.questions.constFirst();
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
    if (!pipe) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.startsWith("18:42:07  "), saved);
        if (!saved)
            QCOMPARE(bytes, roster);
    }
}

QTEST_MAIN(MatchLogTest)
#include "tst_match_log.moc"
