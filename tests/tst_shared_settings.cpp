/*
 * Checks how SharedSettings reads and writes the ini file that two programs share, comparing raw
 * bytes and using QSettings as an independent reader and writer. Some tests call SharedSettings
 * directly. Others start a program's window, change its zoom, then look at the file and at the
 * notices its scripted dialogs collected. QtTest runs init and cleanup around every data row, so
 * each row gets its own TemporarySettings and must put in place whatever file or lock it needs
 * before it starts a window.
 */
#include "common/files/shared_settings.h"
#include "common/look/window_zoom.h"
#include "tests/support/code_points.h"
#include "tests/support/console_fixture.h"
#include "tests/support/files.h"
#include "tests/support/rosterpad_fixture.h"
#include "tests/support/temporary_settings.h"
#include "tests/support/unusual_files.h"

#include <QLockFile>
#include <QtTest>

#include <memory>

// Test columns store and fetch values through Qt's meta types; the "text" column of
// oneKeyChanged_data has this type.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

const QString Key = QStringLiteral("lineGoalHome");

QString settingsPath() {
    return SharedSettings::instance().path();
}

// Tests put files at the settings path themselves, so its folder must exist first. mkpath also
// succeeds when the folder is already there.
bool makeSettingsFolder() {
    return QDir().mkpath(QFileInfo(settingsPath()).path());
}

// The line for `key` in the file at `path`, without its line break (CR LF from QSettings on
// Windows).
QByteArray lineOf(const QString &path, const QString &key) {
    const QList<QByteArray> lines = fileBytes(path).split('\n');
    for (const QByteArray &line : lines) {
        // The '=' belongs to the match, so a search for "k" does not stop at "kicktalkZoom=125".
        // Sections are not looked at: the first matching line wins.
        if (line.startsWith(key.toUtf8() + '='))
            return line.endsWith('\r') ? line.chopped(1) : line;
    }
    return QByteArray("<none>");
}

// A window of either program, shown, answering its dialogs from a script.
struct AnyWindow {
    // Exactly one of the two pointers is set, by the constructor, and the other stays null. The
    // methods below test `console` to choose between them.
    std::unique_ptr<ConsoleFixture> console;
    std::unique_ptr<RosterpadFixture> rosterpad;

    explicit AnyWindow(bool isConsole) {
        if (isConsole)
            console = std::make_unique<ConsoleFixture>();
        else
            rosterpad = std::make_unique<RosterpadFixture>();
    }
    bool start() { return console ? console->start(0, 0) : rosterpad->start(); }
    QMainWindow *window() const {
        // Both arms of the conditional need a common type, so one is cast to the base class and
        // the other then converts by itself.
        return console ? static_cast<QMainWindow *>(console->window.get())
                       : rosterpad->window.get();
    }
    const QStringList &notices() const {
        return console ? console->dialogs.notices : rosterpad->dialogs.notices;
    }
    WindowZoom *zoom() const { return window()->findChild<WindowZoom *>(QStringLiteral("zoom")); }
};

} // namespace

class SharedSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void textsAsQtWritesThem_data();
    void textsAsQtWritesThem();
    void oneKeyChanged_data();
    void oneKeyChanged();
    void zoomKeepsTheRestOfTheFile();
    void notAnOrdinaryFile_data();
    void notAnOrdinaryFile();
    void heldLock_data();
    void heldLock();

private:
    std::unique_ptr<TemporarySettings> m_settings;
};

void SharedSettingsTest::init() {
    m_settings = std::make_unique<TemporarySettings>();
    // The path is asked for once the TemporarySettings exists. A failure here makes QtTest skip
    // the test function.
    QVERIFY(makeSettingsFolder());
}

// Runs after a failed row too, so the temporary settings do not outlast it.
void SharedSettingsTest::cleanup() {
    m_settings.reset();
}

void SharedSettingsTest::textsAsQtWritesThem_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("qtKeepsIt"); // QSettings writes it so that it reads back the same

    QTest::newRow("plain") << QStringLiteral("{分}  {チーム}  {選手}  ゴール！") << true;
    QTest::newRow("a comma") << QStringLiteral("a, b") << true;
    QTest::newRow("blanks around") << QStringLiteral("  both  ") << true;
    QTest::newRow("quotes and backslashes") << QStringLiteral("say \"hi\" C:\\dir\\") << true;
    QTest::newRow("line breaks and a tab") << QStringLiteral("one\r\ntwo\tthree") << true;
    // A \x escape takes in every hex digit after it: "\x011f" in one piece would be the single
    // character U+011F. Splitting the literal keeps U+0001 followed by "1f".
    QTest::newRow("control characters before hex digits") << QStringLiteral("\x01"
                                                                            "1f\x1b"
                                                                            "a7")
                                                          << true;
    // Joined from two parts because "\07" in a literal would be one octal escape, not a NUL and a
    // digit.
    QTest::newRow("a NUL before a digit") << QString(QChar(u'\0')) + QStringLiteral("7") << true;
    // QSettings marks values that are not plain strings with a leading @, so such a text must be
    // escaped or it reads back as a byte array holding "x".
    QTest::newRow("starts with @") << QStringLiteral("@ByteArray(x)") << true;
    QTest::newRow("@ alone") << QStringLiteral("@") << true;
    QTest::newRow("comment and equals") << QStringLiteral("; = # [General]") << true;
    QTest::newRow("beyond the BMP") << QStringLiteral("⚽🥅 ２点目") << true;
    QTest::newRow("empty") << QString() << true;
    // Half a surrogate pair has no valid UTF-8 form. With false, the test ends after checking that
    // QSettings reads back what SharedSettings wrote.
    QTest::newRow("a lone surrogate") << QString(QChar(0xD800)) + QStringLiteral("a") << false;
}

// What one program writes, QSettings and the other read back as it was, and the other way round;
// where QSettings keeps a text, the file holds the very line QSettings writes.
void SharedSettingsTest::textsAsQtWritesThem() {
    QFETCH(QString, text);
    QFETCH(bool, qtKeepsIt);
    QVERIFY(SharedSettings::instance().setValue(Key, text));
    const QVariant readByQt = qtSettings().value(Key);
    // Checked before the text, because toString() would also convert a byte array and hide a value
    // read as the wrong type.
    QCOMPARE(readByQt.typeId(), QMetaType::QString);
    COMPARE_TEXT(readByQt.toString(), text);
    if (!qtKeepsIt)
        return;

    const QByteArray ours = lineOf(settingsPath(), Key);
    // With the file gone, the line compared next can only come from QSettings; `ours` had to be
    // taken before this.
    QVERIFY(QFile::remove(settingsPath()));
    qtSettings().setValue(Key, text);
    QCOMPARE(ours, lineOf(settingsPath(), Key));
    const IniValue read = SharedSettings::instance().value(Key);
    QCOMPARE(read.form, IniValue::Form::Text);
    QVERIFY(read.wellFormed);
    COMPARE_TEXT(read.text, text);
}

void SharedSettingsTest::oneKeyChanged_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<std::optional<QString>>("text"); // none: the key goes
    QTest::addColumn<QByteArray>("after");
    QTest::addColumn<bool>("refused"); // the file cannot take the change in place

    // Rows must stream the exact type of their column, hence this typed empty optional and the
    // explicit std::optional<QString> in the other rows.
    const std::optional<QString> gone;
    // The new line goes right after rosterFolder, ahead of the blank line before [Other], and
    // takes the file's CR LF. A lone \xe9 is not valid UTF-8, so decoding and encoding the file
    // again would damage it.
    QTest::newRow("added after the last top-level line, CR LF and all")
        << QByteArray("; mine\r\n[General]\r\nrosterFolder=/r\xe9sum\xe9\r\n\r\n[Other]\r\nx=1\r\n")
        << "kicktalkZoom" << std::optional<QString>("125")
        << QByteArray("; mine\r\n[General]\r\nrosterFolder=/r\xe9sum\xe9\r\nkicktalkZoom=125\r\n"
                      "\r\n[Other]\r\nx=1\r\n")
        << false;
    QTest::newRow("rewritten, its comment kept")
        << QByteArray("[General]\nkicktalkZoom=100 ; chosen\nlineStyle=report\n") << "kicktalkZoom"
        << std::optional<QString>("150")
        << QByteArray("[General]\nkicktalkZoom=150 ; chosen\nlineStyle=report\n") << false;
    QTest::newRow("removed with its line")
        << QByteArray("[General]\nlineGoalHome=x\nlineStyle=custom\n") << "lineGoalHome" << gone
        << QByteArray("[General]\nlineStyle=custom\n") << false;
    QTest::newRow("held twice: the last rewritten, the other dropped")
        << QByteArray("[General]\nk=1\nj=2\nk=3\n") << "k" << std::optional<QString>("4")
        << QByteArray("[General]\nj=2\nk=4\n") << false;
    // The header is created in front of the first section. The value is quoted because QSettings
    // reads an unquoted comma as a list separator.
    QTest::newRow("no top-level part yet")
        << QByteArray("[Other]\nx=1\n") << "k" << std::optional<QString>("a, b")
        << QByteArray("[General]\nk=\"a, b\"\n\n[Other]\nx=1\n") << false;
    QTest::newRow("an empty file") << QByteArray() << "k" << std::optional<QString>("v")
                                   << QByteArray("[General]\nk=v\n") << false;
    QTest::newRow("a [General] header alone")
        << QByteArray("[General]\n\n[Other]\nx=1\n") << "k" << std::optional<QString>("v")
        << QByteArray("[General]\nk=v\n\n[Other]\nx=1\n") << false;
    // Both lines of the old value go; replacing just the first would leave `b"` behind as a stray
    // line.
    QTest::newRow("a quoted value over two lines")
        << QByteArray("[General]\nlineFullTime=\"a\nb\"\nk=1\n") << "lineFullTime"
        << std::optional<QString>("c") << QByteArray("[General]\nlineFullTime=c\nk=1\n") << false;
    QTest::newRow("another section's key is not the top-level one")
        << QByteArray("[General]\na=1\n[Other]\nk=1\n") << "k" << std::optional<QString>("2")
        << QByteArray("[General]\na=1\nk=2\n[Other]\nk=1\n") << false;
    // A key ahead of any header counts as top-level, so no [General] is added, and the three mark
    // bytes stay first.
    QTest::newRow("after a byte order mark")
        << QByteArray("\xef\xbb\xbfk=1\n") << "k" << std::optional<QString>("2")
        << QByteArray("\xef\xbb\xbfk=2\n") << false;
    QTest::newRow("removing what is not there") << QByteArray("; only a comment\n") << "k" << gone
                                                << QByteArray("; only a comment\n") << false;
    // A line added at the end would fall inside the open quote and become part of lineFullTime, so
    // the change is refused and the bytes stay as they were.
    const QByteArray unclosed("[General]\nlineFullTime=\"a\nlineStyle=custom\n");
    QTest::newRow("after a quote never closed, which takes in every line after it")
        << unclosed << "k" << std::optional<QString>("v") << unclosed << true;
}

// A change rewrites the lines of its key and keeps every other byte, and QSettings reads it.
void SharedSettingsTest::oneKeyChanged() {
    QFETCH(QByteArray, before);
    QFETCH(QString, key);
    QFETCH(std::optional<QString>, text);
    QFETCH(QByteArray, after);
    QFETCH(bool, refused);
    QVERIFY(writeFile(settingsPath(), before));
    QSignalSpy told(&SharedSettings::instance(), &SharedSettings::problem);
    QCOMPARE(SharedSettings::instance().change({{key, text}}), !refused);
    QCOMPARE(fileBytes(settingsPath()), after);
    // No event loop runs between the change and this count, so a refusal has to emit its signal
    // before change() returns.
    QCOMPARE(told.size(), refused ? 1 : 0);
    if (refused)
        return;
    const QVariant readByQt = qtSettings().value(key);
    QCOMPARE(readByQt.isValid(), text.has_value());
    if (text)
        COMPARE_TEXT(readByQt.toString(), *text);
}

// A zoom change leaves a roster folder that is no UTF-8, a comment and another section as they
// were.
void SharedSettingsTest::zoomKeepsTheRestOfTheFile() {
    const QByteArray before("; kept by hand\n[General]\nrosterFolder=/home/\xe9quipe\n\n"
                            "[Other]\nx=1\n");
    QVERIFY(writeFile(settingsPath(), before));
    RosterpadFixture pad;
    QVERIFY(pad.start());
    pad.window->findChild<WindowZoom *>(QStringLiteral("zoom"))->choose(125);
    // Compared straight after choose(), with no events processed: when the lock is free, the write
    // is done within that call.
    QCOMPARE(fileBytes(settingsPath()),
             QByteArray("; kept by hand\n[General]\nrosterFolder=/home/\xe9quipe\n"
                        "rosterpadZoom=125\n\n[Other]\nx=1\n"));
    // Gives a notice still waiting in the event queue the chance to appear before the list is
    // expected to be empty.
    QCoreApplication::processEvents();
    QCOMPARE(pad.dialogs.notices, QStringList());
}

void SharedSettingsTest::notAnOrdinaryFile_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("console");
    // Four kinds for each of two programs make eight rows.
    for (const char *kind : {"pipe", "device", "socket", "folder"}) {
        QTest::addRow("Kicktalk, a %s", kind) << QString::fromLatin1(kind) << true;
        QTest::addRow("Rosterpad, a %s", kind) << QString::fromLatin1(kind) << false;
    }
}

// Either program starts on a pipe, a device, a socket or a folder in the settings file's place,
// with its defaults and one notice naming the file; a zoom change goes on, and what stands there
// stays.
void SharedSettingsTest::notAnOrdinaryFile() {
#ifdef Q_OS_UNIX
    QFETCH(QString, kind);
    QFETCH(bool, console);
    const QString path = settingsPath();
    QVERIFY(kind == u"folder" ? QDir().mkdir(path) : makeUnusualFile(kind, path));
    const mode_t before = kindAt(path);

    AnyWindow window(console);
    QVERIFY(window.start());
    QCoreApplication::processEvents();
    // Nothing can be read from such a path, so the zoom is the default, 100.
    QCOMPARE(window.zoom()->chosen(), 100);
    window.zoom()->choose(125);
    QCOMPARE(window.zoom()->chosen(), 125);
    // Events run again after the zoom change, so a second notice caused by it would be counted
    // too.
    QCoreApplication::processEvents();
    QCOMPARE(window.notices().size(), 1);
    const QString notice = window.notices().constFirst();
    QVERIFY2(notice.contains(QDir::toNativeSeparators(path)), qPrintable(notice));
    QVERIFY2(notice.contains(QStringLiteral("読めません")), qPrintable(notice));
    // A save that put a regular file in place of the pipe or folder would change this.
    QCOMPARE(kindAt(path), before);
#else
    QSKIP("POSIX pipes, sockets and devices");
#endif
}

void SharedSettingsTest::heldLock_data() {
    QTest::addColumn<bool>("byAProgram"); // else an empty lock file, just made
    QTest::addColumn<QString>("named");   // what the notice names the holder by

    // QLockFile records the name of the application holding it. The test itself takes the lock, so
    // the name expected is its own.
    QTest::newRow("a stuck program") << true << QCoreApplication::applicationName();
    // An empty lock file names no holder, so the notice is expected to show the file's name
    // instead.
    QTest::newRow("an empty fresh lock") << false << QStringLiteral("Kicktalk.ini.lock");
}

// A zoom change done while another program holds the lock goes on at once, tells who holds it
// once it stays held, and is written as soon as the lock is free.
void SharedSettingsTest::heldLock() {
    QFETCH(bool, byAProgram);
    QFETCH(QString, named);
    const QString lockPath = SharedSettings::instance().lockPath();
    QLockFile held(lockPath);
    // Taken before the window starts. tryLock(0) does not wait, and a lock still held when the
    // test ends early is released by the destructor of `held`.
    QVERIFY(byAProgram ? held.tryLock(0) : writeFile(lockPath, QByteArray()));

    RosterpadFixture pad;
    QVERIFY(pad.start());
    WindowZoom *zoom = pad.window->findChild<WindowZoom *>(QStringLiteral("zoom"));
    zoom->choose(125);
    QCOMPARE(zoom->chosen(), 125);
    QVERIFY(!fileBytes(settingsPath()).contains("rosterpadZoom"));
    // The change is not in the file yet, but value() already answers with it, so readers see 125
    // while the write is pending.
    QCOMPARE(SharedSettings::instance().value(QStringLiteral("rosterpadZoom")).text,
             QStringLiteral("125"));

    // QTRY_COMPARE keeps the event loop running while it polls, which lets the delayed notice
    // arrive.
    QTRY_COMPARE(pad.dialogs.notices.size(), 1);
    QVERIFY2(pad.dialogs.notices.constFirst().contains(named),
             qPrintable(pad.dialogs.notices.constFirst()));
    if (byAProgram)
        held.unlock();
    else
        QVERIFY(QFile::remove(lockPath));
    // Nothing calls choose() again: the pending change is written by itself once the lock is gone,
    // and without a second notice.
    QTRY_VERIFY(fileBytes(settingsPath()).contains("rosterpadZoom=125"));
    QCOMPARE(pad.dialogs.notices.size(), 1);
}

// The Q_OBJECT class is defined in a .cpp file, so the code moc generates for it has to be
// included after it.
QTEST_MAIN(SharedSettingsTest)
#include "tst_shared_settings.moc"
