// A roster file that changes after the operator chose it in the open dialog and before Kicktalk
// reads it: another program removed it, put a folder or a pipe in its place, or cut it short.
// The load refuses with one message naming the file, never waits for ever, and leaves every
// cell as it was.
#include "console/console_window.h"
#include "console/operations/roster_load.h"
#include "tests/support/files.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/sheet_text.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

using Change = std::function<bool(const QString &path)>;

// Dialogs that answer with a path, then let the file at that path change before it is read.
class ChangingFileDialogs : public ScriptedDialogs {
public:
    Change afterChoice;
    bool changed = false;

    QString chooseFileToOpen(const QString &dialogName, const QString &folder,
                             const QString &fileName) override {
        const QString path = ScriptedDialogs::chooseFileToOpen(dialogName, folder, fileName);
        if (!path.isEmpty() && afterChoice)
            changed = afterChoice(path);
        return path;
    }
};

QByteArray goodRoster() {
    QByteArray bytes;
    for (int k = 1; k <= NameRows; ++k)
        bytes += "new " + QByteArray::number(k) + "\r\n";
    return bytes;
}

} // namespace

Q_DECLARE_METATYPE(Change)

class LoadChangedFileTest : public QObject {
    Q_OBJECT

private slots:
    void refusesAndKeepsTheCells_data() {
        QTest::addColumn<Change>("change");
        QTest::newRow("removed") << Change([](const QString &path) { return QFile::remove(path); });
        QTest::newRow("replaced by a folder") << Change(
            [](const QString &path) { return QFile::remove(path) && QDir().mkdir(path); });
#ifdef Q_OS_UNIX
        // Opening a pipe that no program writes to would wait for ever. POSIX only: a Windows
        // folder holds no pipes.
        QTest::newRow("replaced by a pipe") << Change([](const QString &path) {
            return QFile::remove(path) && ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
        });
#endif
        QTest::newRow("cut short")
            << Change([](const QString &path) { return writeFile(path, goodRoster().left(20)); });
    }

    void refusesAndKeepsTheCells() {
        QFETCH(Change, change);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("roster.txt"));
        QVERIFY(writeFile(path, goodRoster()));

        ChangingFileDialogs dialogs;
        dialogs.answers.enqueue(path);
        dialogs.afterChoice = change;
        ConsoleWindow window(&dialogs);
        MatchSheet &sheet = window.sheet();
        for (Side side : {Side::Home, Side::Away}) {
            for (int row = 0; row < NameRows; ++row)
                sheet.cells(side).names[row]->setText(QStringLiteral("before %1").arg(row));
            sheet.cells(side).goals[4]->setText(QStringLiteral("2"));
        }
        const QStringList before = sheetText(sheet);

        loadRoster(sheet, Side::Home, dialogs);

        QVERIFY(dialogs.changed);
        QCOMPARE(sheetText(sheet), before);
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages.first().contains(QDir::toNativeSeparators(path)),
                 qPrintable(dialogs.messages.first()));
    }
};

int main(int argc, char *argv[]) {
    // A load that waits for ever fails the test instead of holding it up.
    qputenv("QTEST_FUNCTION_TIMEOUT", "30000");
    QApplication app(argc, argv);
    LoadChangedFileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_load_changed_file.moc"
