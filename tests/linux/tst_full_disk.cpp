// Writes onto small file systems of the test's own: a full one, one with a little room left, a
// read-only one. They are tmpfs mounts in a mount namespace that the program enters before
// anything else runs, so that they vanish with it whatever happens; that needs root (CI runs as
// root), and without it every case skips.

#include "common/roster/roster_file.h"
#include "console/console_window.h"
#include "console/log/match_log_window.h"
#include "console/recovery/recovery_files.h"
#include "tests/support/code_points.h"
#include "tests/support/files.h"
#include "tests/support/scripted_dialogs.h"

#include <QApplication>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include <sched.h>
#include <sys/mount.h>

Q_DECLARE_METATYPE(RecoveryFiles::Durability)

namespace {

bool ownMounts = false;

// Enters a mount namespace of the program's own, whose mounts reach no other process.
void enterOwnMountNamespace() {
    ownMounts = ::unshare(CLONE_NEWNS) == 0 &&
                ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

QByteArray name(const QString &path) {
    return QFile::encodeName(path);
}

bool mountSmallDisk(const QString &path) {
    return QDir().mkpath(path) &&
           ::mount("tmpfs", name(path).constData(), "tmpfs", 0, "size=256k") == 0;
}

bool makeReadOnly(const QString &path) {
    return ::mount(nullptr, name(path).constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

bool bindOnto(const QString &from, const QString &to) {
    return ::mount(name(from).constData(), name(to).constData(), nullptr, MS_BIND, nullptr) == 0;
}

void unmount(const QString &path) {
    ::umount2(name(path).constData(), MNT_DETACH);
}

// Fills the file system at `folder` with the file "filler" until at most `room` bytes are left.
bool fillUpTo(const QString &folder, qint64 room) {
    QFile filler(folder + QStringLiteral("/filler"));
    if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray page(4096, 'f');
    while (QStorageInfo(folder).bytesAvailable() > room) {
        if (filler.write(page) != page.size())
            return room == 0;
    }
    return true;
}

QByteArray rosterOf(qsizetype valueLength) {
    return (QByteArray(valueLength, 'v') + "\r\n").repeated(RosterSize);
}

// A save of `bytes` to `path` as the operator makes it; the message it gives, if any.
using Save = std::function<QString(const QString &path, const QByteArray &bytes)>;

QString rosterpadSave(const QString &path, const QByteArray &bytes) {
    return saveRoster(path, QString::fromLatin1(bytes)).value_or(QString());
}

// Saved through the log window's "保存…", replacing the file there.
QString logSave(const QString &path, const QByteArray &bytes) {
    ScriptedDialogs dialogs;
    ConsoleWindow console(&dialogs);
    console.sheet().setReportText(QString::fromLatin1(bytes));
    console.sheet().copyReport();
    dialogs.answers.enqueue(path);
    dialogs.replies.enqueue(Choice::Yes);
    console.showLog().save();
    return dialogs.messages.join(u'\n');
}

QStringList entries(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

Q_DECLARE_METATYPE(Save)

class FullDiskTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (!ownMounts)
            QSKIP("mounting the small file systems needs root, in a mount namespace of its own");
        QStandardPaths::setTestModeEnabled(true);
    }

    void init() { QDir(RecoveryFiles::folder()).removeRecursively(); }

    void cleanup() { unmount(RecoveryFiles::folder()); }

    // A write of the recovery record that the disk refuses, wholly or after a few pages, leaves
    // no newer record: the last whole one stays and is the one read back. Once there is room
    // again, the next write goes through.
    void recordWriterOnAFullDisk_data() {
        QTest::addColumn<RecoveryFiles::Durability>("durability");
        QTest::addColumn<qint64>("room");
        QTest::newRow("quick, full") << RecoveryFiles::Durability::Quick << qint64(0);
        QTest::newRow("quick, a short write") << RecoveryFiles::Durability::Quick << qint64(8192);
        QTest::newRow("on disk, full") << RecoveryFiles::Durability::OnDisk << qint64(0);
        QTest::newRow("on disk, a short write")
            << RecoveryFiles::Durability::OnDisk << qint64(8192);
    }

    void recordWriterOnAFullDisk() {
        QFETCH(RecoveryFiles::Durability, durability);
        QFETCH(qint64, room);
        const QString matches = RecoveryFiles::folder();
        QVERIFY(mountSmallDisk(matches));
        RecoveryFiles run;
        MatchSnapshot match;
        match.home.names[TeamRow] = QStringLiteral("kept");
        QVERIFY(!run.write(match, durability));
        // Read as the next run reads it.
        const QString runFolder = RecoveryFiles().previousMatch();
        const QStringList kept = entries(runFolder);
        QCOMPARE(kept.size(), 1);

        QVERIFY(fillUpTo(matches, room));
        match.home.names[TeamRow] = QStringLiteral("later");
        match.report = QString(64 * 1024, u'x'); // more than the room left
        const Problem problem = run.write(match, durability);

        QVERIFY(problem);
        QVERIFY2(problem->contains(QStringLiteral("ディスクがいっぱいです。")),
                 qPrintable(*problem));
        QCOMPARE(entries(runFolder), kept);
        const Result<MatchSnapshot> read = RecoveryFiles::read(runFolder);
        QVERIFY(read.ok());
        COMPARE_TEXT(read.value().home.names[TeamRow], QStringLiteral("kept"));

        QVERIFY(QFile::remove(matches + QStringLiteral("/filler")));
        QVERIFY(!run.write(match, durability));
        COMPARE_TEXT(RecoveryFiles::read(runFolder).value().home.names[TeamRow],
                     QStringLiteral("later"));
    }

    // The message names the cause, not the lock it could not take.
    void readOnlyMatchesFolder() {
        const QString matches = RecoveryFiles::folder();
        QVERIFY(mountSmallDisk(matches));
        QVERIFY(makeReadOnly(matches));
        RecoveryFiles run;
        const Problem problem = run.write(MatchSnapshot(), RecoveryFiles::Durability::Quick);
        QVERIFY(problem);
        COMPARE_TEXT(*problem,
                     QStringLiteral("試合を「%1」に保存できません。保存先のドライブは読み取り"
                                    "専用です。試合はこのまま続けられます。")
                         .arg(matches));
    }

    // A save of the operator's file onto a disk that is full, or that cuts the write short,
    // says so and keeps the file that was there; written in place, it says the file is cut.
    void savesOnAFullDisk_data() {
        QTest::addColumn<Save>("save");
        QTest::addColumn<QString>("where"); // "full", "room" (a few pages), "in place"
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("roster, full") << Save(rosterpadSave) << "full" << rosterOf(8);
        QTest::newRow("roster, a short write") << Save(rosterpadSave) << "room" << rosterOf(2000);
        QTest::newRow("roster in place, a short write")
            << Save(rosterpadSave) << "in place" << rosterOf(2000);
        QTest::newRow("match log, full") << Save(logSave) << "full" << QByteArray("Time Up");
        QTest::newRow("match log, a short write")
            << Save(logSave) << "room" << QByteArray(40000, 'x');
    }

    void savesOnAFullDisk() {
        QFETCH(Save, save);
        QFETCH(QString, where);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString disk = dir.filePath(QStringLiteral("disk"));
        QVERIFY(mountSmallDisk(disk));
        auto unmountAll = qScopeGuard([&] {
            unmount(dir.filePath(QStringLiteral("locked/roster.txt")));
            unmount(dir.filePath(QStringLiteral("locked")));
            unmount(disk);
        });
        const QByteArray earlier = rosterOf(4);
        QVERIFY(writeFile(disk + QStringLiteral("/roster.txt"), earlier));
        QString path = disk + QStringLiteral("/roster.txt");
        if (where == QLatin1String("in place")) {
            // A folder that may not be written, holding a file that may, on the small disk.
            const QString locked = dir.filePath(QStringLiteral("locked"));
            QVERIFY(mountSmallDisk(locked));
            QVERIFY(writeFile(locked + QStringLiteral("/roster.txt"), QByteArray()));
            QVERIFY(makeReadOnly(locked));
            path = locked + QStringLiteral("/roster.txt");
            QVERIFY(bindOnto(disk + QStringLiteral("/roster.txt"), path));
        }
        QVERIFY(fillUpTo(disk, where == QLatin1String("room") ? 8192 : 0));
        const QStringList before = entries(disk);

        const QString message = save(path, bytes);

        const bool inPlace = where == QLatin1String("in place");
        const QString cut =
            inPlace ? QStringLiteral("ファイルは途中までしか書かれていません。") : QString();
        COMPARE_TEXT(
            message,
            QStringLiteral("「%1」に保存できません。ディスクがいっぱいです。%2").arg(path, cut));
        if (!inPlace)
            QCOMPARE(fileBytes(path), earlier);
        QCOMPARE(entries(disk), before);
    }
};

int main(int argc, char *argv[]) {
    // Before anything starts a thread: a thread stays in the namespace it was started in.
    enterOwnMountNamespace();
    QApplication app(argc, argv);
    FullDiskTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_full_disk.moc"
