/*
 * Checks which folder rosterFolder() returns and what moves it. Every test starts from fresh
 * settings and an empty scratch folder made by init(), while one temporary home serves the whole
 * run. The first tests call rememberRosterFolder() directly and look at the result or at the
 * stored INI value; the last drives a roster window and a console, both in this process, through
 * scripted dialogs and reads the start folders those dialogs recorded.
 */
#include "common/roster/roster_folder.h"
#include "rosterpad/roster_window.h"
#include "tests/support/console_fixture.h"
#include "tests/support/temporary_settings.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QtTest>

// The roster folder both programs' dialogs start in: where it falls back to, and how a roster
// opened or saved by one program moves it for the other.
class RosterFolderTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_home;
    std::unique_ptr<TemporarySettings> m_settings;
    std::unique_ptr<QTemporaryDir> m_dir;

    // Makes the folder under the test's scratch folder; mkpath() also accepts one that exists
    // already. QVERIFY cannot be used in a function that returns a value, so a failure ends the
    // run with qFatal().
    QString folder(const QString &name) const {
        const QString path = m_dir->filePath(name);
        if (!QDir().mkpath(path))
            qFatal("cannot make %s", qPrintable(path));
        return path;
    }

    QString documents() const { return m_home.filePath(QStringLiteral("Documents")); }

    // Writes 25 lines of "n", enough for a roster that loads without a message. The QFile closes
    // on return, so the bytes are on disk before a program opens the path.
    static QString writeRoster(const QString &path) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || !file.write(QByteArray("n\r\n").repeated(25)))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void initTestCase() {
        // A home of the test's own, without the user's own folder names.
        QVERIFY(m_home.isValid());
        qputenv("HOME", QFile::encodeName(m_home.path()));
        // On Linux Qt looks here for user-dirs.dirs, which can rename Documents; documents()
        // counts on the default name.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".config"))));
    }

    void init() {
        m_settings = std::make_unique<TemporarySettings>();
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        // m_home is kept between tests, so the row "remembered folder gone" would otherwise leave
        // its Documents behind, and the next row, which expects the home folder, would fail.
        QDir(documents()).removeRecursively();
    }

    void cleanup() {
        m_dir.reset();
        m_settings.reset();
    }

    void fallsBack_data() {
        QTest::addColumn<QString>("remembered"); // "", "kept" or "removed"
        QTest::addColumn<bool>("documentsExist");
        QTest::addColumn<QString>("expected"); // "remembered", "documents" or "home"
        QTest::newRow("nothing yet, no documents folder") << "" << false << "home";
        QTest::newRow("nothing yet") << "" << true << "documents";
        QTest::newRow("remembered") << "kept" << true << "remembered";
        QTest::newRow("remembered folder gone") << "removed" << true << "documents";
        QTest::newRow("remembered folder gone, no documents") << "removed" << false << "home";
    }

    void fallsBack() {
        QFETCH(QString, remembered);
        QFETCH(bool, documentsExist);
        QFETCH(QString, expected);
#ifndef Q_OS_UNIX
        if (expected != QLatin1String("remembered"))
            QSKIP("the documents and home folders come from HOME on Linux only; Windows names "
                  "them itself");
#endif
        const QString rosters = folder(QStringLiteral("rosters"));
        // A file's path goes in and its folder is what is kept; minato.txt itself is never
        // written.
        if (!remembered.isEmpty())
            rememberRosterFolder(rosters + QStringLiteral("/minato.txt"));
        // Removed only after it was remembered, so that the setting names a folder that no longer
        // exists.
        if (remembered == QLatin1String("removed"))
            QVERIFY(QDir(rosters).removeRecursively());
        if (documentsExist)
            QVERIFY(QDir().mkpath(documents()));

        const QString shouldBe = expected == QLatin1String("remembered")  ? rosters
                                 : expected == QLatin1String("documents") ? documents()
                                                                          : m_home.path();
        QCOMPARE(rosterFolder(), shouldBe);
    }

    // One INI file (no registry), kept where the settings go.
    void isKeptInTheSharedIniFile() {
        rememberRosterFolder(folder(QStringLiteral("rosters")) + QStringLiteral("/minato.txt"));
        const QString file = m_settings->path() + QStringLiteral("/Kicktalk/Kicktalk.ini");
        QVERIFY(QFile::exists(file));
        QSettings ini(file, QSettings::IniFormat);
        QCOMPARE(ini.value(QStringLiteral("rosterFolder")).toString(),
                 m_dir->filePath(QStringLiteral("rosters")));
    }

    void isSharedByBothPrograms() {
        // Declared before the window that is given a pointer to it, so it is destroyed after that
        // window.
        ScriptedDialogs rosterpadDialogs;
        RosterWindow rosterpad(&rosterpadDialogs);
        ConsoleFixture kicktalk;
        QVERIFY(kicktalk.start(0, 0));
        auto *save = rosterpad.findChild<QAction *>(QStringLiteral("save"));
        auto *open = rosterpad.findChild<QAction *>(QStringLiteral("open"));
        rosterpad.findChild<QPlainTextEdit *>(QStringLiteral("Text2"))
            ->setPlainText(QStringLiteral("n"));

        // Rosterpad saves into one folder: Kicktalk's open dialogs start there.
        const QString saved = folder(QStringLiteral("saved")) + QStringLiteral("/week.txt");
        rosterpadDialogs.replies.append(Choice::Yes); // one value, saved as it stands
        rosterpadDialogs.answers.append(saved);
        save->trigger();
        QVERIFY(QFile::exists(saved));
        // An empty answer makes the console ask a second time, so one click takes both answers and
        // records two start folders.
        kicktalk.dialogs.answers.append({QString(), QString()});
        kicktalk.click(QStringLiteral("Command6")); // nothing chosen, twice
        QCOMPARE(kicktalk.dialogs.startFolders, QStringList(2, QFileInfo(saved).path()));

        // Kicktalk loads from another: Rosterpad's open dialog starts there.
        const QString loaded =
            writeRoster(folder(QStringLiteral("loaded")) + QStringLiteral("/away.txt"));
        kicktalk.dialogs.answers.append(loaded);
        kicktalk.click(QStringLiteral("Command5"));
        // The one message comes from the click on Command6 that chose nothing; the load that
        // followed added none.
        QCOMPARE(kicktalk.dialogs.messages,
                 QStringList{QStringLiteral("ファイルを選んでください")});
        open->trigger(); // cancelled
        QCOMPARE(rosterpadDialogs.startFolders.last(), QFileInfo(loaded).path());

        // A roster that could not be read, or a save that failed, moves nothing.
        const QString bad = folder(QStringLiteral("bad")) + QStringLiteral("/missing.txt");
        kicktalk.dialogs.answers.append(bad);
        kicktalk.click(QStringLiteral("Command5"));
        rosterpadDialogs.replies.append(Choice::Yes);
        rosterpadDialogs.answers.append(bad + QStringLiteral("/no/such/folder.txt"));
        save->trigger();
        QCOMPARE(rosterpadDialogs.messages.size(), 1);
        QCOMPARE(rosterFolder(), QFileInfo(loaded).path());
    }
};

QTEST_MAIN(RosterFolderTest)
#include "tst_roster_folder.moc"
