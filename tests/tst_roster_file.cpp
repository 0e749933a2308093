#include "files.h"
#include "result_text.h"
#include "roster_file.h"

#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// "v1" to "v25", the values of a plain roster.
QStringList numberedValues() {
    QStringList values;
    for (int k = 1; k <= RosterSize; ++k)
        values.append(QStringLiteral("v%1").arg(k));
    return values;
}

QByteArray joined(const QStringList &lines, const char *lineBreak) {
    return lines.join(QLatin1String(lineBreak)).toLatin1();
}

// The bytes of a literal, NUL bytes included.
template <qsizetype N> QByteArray raw(const char (&literal)[N]) {
    return QByteArray(literal, N - 1);
}

QByteArray utf16(const QString &text) {
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

QByteArray plainRoster() {
    return joined(numberedValues(), "\r\n") + "\r\n";
}

QStringList asList(const RosterValues &values) {
    return QStringList(values.cbegin(), values.cend());
}

RosterValues asValues(const QStringList &list) {
    RosterValues values;
    std::copy(list.cbegin(), list.cend(), values.begin());
    return values;
}

bool runningAsRoot() {
#ifdef Q_OS_UNIX
    return ::geteuid() == 0;
#else
    return false;
#endif
}

#ifdef Q_OS_WIN
// A file held open the way another program on Windows may hold it: shared with nobody, so that
// no other program may read, write, rename or remove it until it is closed.
class HeldFile {
public:
    explicit HeldFile(const QString &path)
        : m_handle(
              CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                          GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~HeldFile() { release(); }
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

    bool held() const { return m_handle != INVALID_HANDLE_VALUE; }
    void release() {
        if (held())
            CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE m_handle;
};
#endif

} // namespace

class TestRosterFile : public QObject {
    Q_OBJECT

private slots:
    void readsTheValues_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("values");

        const QStringList plain = numberedValues();
        QTest::newRow("25 lines with CR LF") << plainRoster() << plain;
        QTest::newRow("no break after the last") << joined(plain, "\r\n") << plain;
        QTest::newRow("lone LF") << joined(plain, "\n") << plain;
        QTest::newRow("lone CR") << joined(plain, "\r") << plain;

        QByteArray mixed;
        for (int k = 0; k < RosterSize; ++k)
            mixed += plain[k].toLatin1() + (k % 3 == 0 ? "\r\n" : k % 3 == 1 ? "\n" : "\r");
        QTest::newRow("mixed breaks") << mixed << plain;

        QStringList lastFiveEmpty = plain;
        for (int row = 18; row < 23; ++row)
            lastFiveEmpty[row].clear();
        QTest::newRow("empty lines are empty values") << joined(lastFiveEmpty, "\r\n") + "\r\n"
                                                      << lastFiveEmpty;

        QStringList blanks = plain;
        blanks[0] = QStringLiteral("  lead");
        blanks[1] = QStringLiteral("trail  ");
        blanks[2] = QStringLiteral(" ");
        QTest::newRow("blanks are kept") << joined(blanks, "\r\n") << blanks;

        // A name with a comma gives two values, and every later one moves down a row.
        QStringList shifted = plain;
        shifted[2] = QStringLiteral("Smith");
        shifted.insert(3, QStringLiteral(" Jr."));
        QByteArray commaLines = plain.mid(0, 2).join(QStringLiteral("\r\n")).toLatin1() +
                                "\r\nSmith, Jr.\r\n" +
                                plain.mid(3).join(QStringLiteral("\r\n")).toLatin1();
        QTest::newRow("a comma shifts the rows") << commaLines << shifted.mid(0, RosterSize);

        QTest::newRow("commas end values too")
            << joined(plain.mid(0, 10), ",") + "\r\n" + joined(plain.mid(10), ",") << plain;

        QStringList quoted = plain;
        quoted[0] = QStringLiteral("Smith, Jr.");
        quoted[1] = QStringLiteral(" a , b ");
        quoted[2] = QString();
        QByteArray quotedLines = "\"Smith, Jr.\"\r\n\" a , b \"\r\n\"\"\r\n" +
                                 plain.mid(3).join(QStringLiteral("\r\n")).toLatin1();
        QTest::newRow("quotes hold commas and blanks") << quotedLines << quoted;

        QStringList afterQuote = plain;
        afterQuote[0] = QStringLiteral("in");
        afterQuote[1] = QStringLiteral("out");
        QTest::newRow("after a closing quote, the text up to the separator is skipped")
            << "\"in\" skipped,out\r\n\"v3\"skipped\r\n" + joined(plain.mid(3), "\r\n")
            << afterQuote;

        QStringList quoteInside = plain;
        quoteInside[0] = QStringLiteral("a\"b");
        QTest::newRow("a quote inside a plain value is kept")
            << "a\"b\r\n" + joined(plain.mid(1), "\r\n") << quoteInside;

        QStringList lastQuoted = plain;
        lastQuoted[24] = QStringLiteral("F.C. Tokyo, Japan");
        QTest::newRow("quoted last value at the end of the file")
            << joined(plain.mid(0, 24), "\r\n") + "\r\n\"F.C. Tokyo, Japan\"" << lastQuoted;

        QTest::newRow("text after the 25th value is not read")
            << plainRoster() + raw("26th\r\n\"unclosed\x81\x20\0\xff") << plain;

        QStringList japanese = plain;
        japanese[0] = QStringLiteral("山田\u3000太郎");
        japanese[24] = QStringLiteral("ｽｽﾞｷ～");
        QTest::newRow("code page 932")
            << "\x8e\x52\x93\x63\x81\x40\x91\xbe\x98\x59\r\n" + joined(plain.mid(1, 23), "\r\n") +
                   "\r\n\xbd\xbd\xde\xb7\x81\x60\r\n"
            << japanese;
    }

    void readsTheValues() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, values);
        const Result<RosterValues> read = readRoster(bytes, true);
        QVERIFY2(read.ok(), qPrintable(whyNot(read)));
        QCOMPARE(asList(read.value()), values);
    }

    void refusesABadRoster_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("wholeFile");
        QTest::addColumn<QString>("problem");

        const QStringList plain = numberedValues();
        const QByteArray first24 = joined(plain.mid(0, 24), "\r\n") + "\r\n";
        QTest::newRow("empty file")
            << QByteArray() << true
            << QStringLiteral("値が 25 個ありません（0 個で終わっています）。");
        QTest::newRow("24 values")
            << first24 << true << QStringLiteral("値が 25 個ありません（24 個で終わっています）。");
        QTest::newRow("missing closing quote")
            << "v1\r\n\"v2, and on\r\n" + joined(plain.mid(2), "\r\n") << true
            << QStringLiteral("2 番目の値に閉じる「\"」がありません。");
        QTest::newRow("kanji cut in half at the end")
            << first24 + "\x8e\x52\x93" << true
            << QStringLiteral("Shift_JIS のテキストではありません（25 番目の値）。");
        QTest::newRow("invalid bytes")
            << "v1\r\nv2\r\n\x81\x20\r\n" + joined(plain.mid(3), "\r\n") << true
            << QStringLiteral("Shift_JIS のテキストではありません（3 番目の値）。");
        QTest::newRow("UTF-8 that is not code page 932")
            << "\xe3\x81\x82\r\n" + joined(plain.mid(1), "\r\n") << true
            << QStringLiteral("Shift_JIS のテキストではありません（1 番目の値）。");
        QTest::newRow("NUL byte") << raw("v1\r\nv\0002\r\n") + joined(plain.mid(2), "\r\n") << true
                                  << QStringLiteral("2 番目の値に NUL 文字があります。");
        QTest::newRow("UTF-16") << utf16(plain.join(QStringLiteral("\r\n"))) << true
                                << QStringLiteral("1 番目の値に NUL 文字があります。");
        // Bytes cut off at the read limit: the last value may go on beyond it.
        QTest::newRow("cut off in the 25th value")
            << first24 + "v25" << false
            << QStringLiteral("先頭の 1 MiB に 25 個の値がありません。");
        QTest::newRow("cut off before 25 values")
            << first24 << false << QStringLiteral("先頭の 1 MiB に 25 個の値がありません。");
        QTest::newRow("cut off in a quoted value")
            << first24 + "\"v25" << false
            << QStringLiteral("先頭の 1 MiB に 25 個の値がありません。");
    }

    void refusesABadRoster() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, wholeFile);
        QFETCH(QString, problem);
        const Result<RosterValues> read = readRoster(bytes, wholeFile);
        QVERIFY(!read.ok());
        QCOMPARE(read.problem(), problem);
    }

    void readsUpToTheLimitOnly() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // 25 values first, then far more than the limit of anything at all.
        const QString bigTail = dir.filePath(QStringLiteral("big-tail.txt"));
        QVERIFY(writeFile(bigTail, plainRoster() + QByteArray(2 * RosterReadLimit, '\xff')));
        const Result<RosterValues> read = readRosterFile(bigTail);
        QVERIFY2(read.ok(), qPrintable(whyNot(read)));
        QCOMPARE(asList(read.value()), numberedValues());

        // The 25th value would end just past the limit.
        const QByteArray first24 = joined(numberedValues().mid(0, 24), "\r\n") + "\r\n";
        const QString longLast = dir.filePath(QStringLiteral("long-last.txt"));
        QVERIFY(writeFile(longLast,
                          first24 + QByteArray(RosterReadLimit - first24.size(), 'x') + "\r\n"));
        QCOMPARE(readRosterFile(longLast).problem(),
                 QStringLiteral("「%1」を読み込めません。先頭の 1 MiB に 25 個の値がありません。")
                     .arg(QDir::toNativeSeparators(longLast)));

        // Exactly as long as the limit, with the 25th value running to the end of the file.
        const QString exact = dir.filePath(QStringLiteral("exact.txt"));
        QVERIFY(writeFile(exact, first24 + QByteArray(RosterReadLimit - first24.size(), 'x')));
        const Result<RosterValues> exactRead = readRosterFile(exact);
        QVERIFY2(exactRead.ok(), qPrintable(whyNot(exactRead)));
        QCOMPARE((exactRead.value())[24].size(), RosterReadLimit - first24.size());
    }

    void namesTheFileThatCannotBeRead_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << QStringLiteral("folder.txt")
                                << QStringLiteral("フォルダーです。");
        QTest::newRow("missing") << QStringLiteral("missing.txt")
                                 << QStringLiteral("ファイルがありません。");
        QTest::newRow("under a regular file")
            << QStringLiteral("plain.txt/roster.txt") << QStringLiteral("ファイルがありません。");
        QTest::newRow("short") << QStringLiteral("plain.txt")
                               << QStringLiteral("値が 25 個ありません（1 個で終わっています）。");
#ifdef Q_OS_UNIX
        // Opening a pipe would wait for a writer for ever.
        QTest::newRow("pipe") << QStringLiteral("pipe.txt")
                              << QStringLiteral("普通のファイルではありません。");
#endif
    }

    void namesTheFileThatCannotBeRead() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("plain.txt")), "one line\r\n"));
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.txt"))), 0600), 0);
#endif
        const QString path = dir.filePath(name);
        const Result<RosterValues> read = readRosterFile(path);
        QVERIFY(!read.ok());
        QCOMPARE(read.problem(), QStringLiteral("「%1」を読み込めません。%2")
                                     .arg(QDir::toNativeSeparators(path), reason));
    }

    void namesAFileItMayNotRead() {
#ifndef Q_OS_UNIX
        QSKIP("POSIX permissions; on Windows see namesAFileAnotherProgramHolds");
#endif
        if (runningAsRoot())
            QSKIP("root reads every file whatever its permissions say");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("locked.txt"));
        QVERIFY(writeFile(path, plainRoster()));
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
        QCOMPARE(readRosterFile(path).problem(),
                 QStringLiteral("「%1」を読み込めません。読み取りが許されていません。")
                     .arg(QDir::toNativeSeparators(path)));
    }

    void composesTheLines_data() {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("text");
        const QStringList plain = numberedValues();
        QTest::newRow("plain") << plain << plain.join(QStringLiteral("\r\n"));
        QTest::newRow("all empty") << QStringList(RosterSize, QString())
                                   << QStringLiteral("\r\n").repeated(RosterSize - 1);
        QStringList special = plain;
        special[0] = QStringLiteral("Smith, Jr.");
        special[1] = QStringLiteral(" blanks ");
        special[2] = QStringLiteral("a\"b");
        special[3] = QStringLiteral(" \"b");
        QTest::newRow("a comma is quoted, the rest stays")
            << special
            << QStringLiteral("\"Smith, Jr.\"\r\n blanks \r\na\"b\r\n \"b\r\n") +
                   plain.mid(4).join(QStringLiteral("\r\n"));
    }

    void composesTheLines() {
        QFETCH(QStringList, boxes);
        QFETCH(QString, text);
        const Result<QString> composed = composeRoster(asValues(boxes));
        QVERIFY2(composed.ok(), qPrintable(whyNot(composed)));
        QCOMPARE(composed.value(), text);

        // What is composed reads back as the boxes.
        const Result<QByteArray> bytes = rosterBytes(composed.value());
        QVERIFY(bytes.ok());
        const Result<RosterValues> read = readRoster(bytes.value(), true);
        QVERIFY2(read.ok(), qPrintable(whyNot(read)));
        QCOMPARE(asList(read.value()), boxes);
    }

    void refusesABoxNoLineCanCarry_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem");
        QTest::newRow("starts with a quote")
            << 3 << QStringLiteral("\"Nick\" Name")
            << QStringLiteral("選手 4 の欄は「\"」で始まるため、メンバー表に書けません。");
        QTest::newRow("comma and quote")
            << 23 << QStringLiteral("a, \"b\"")
            << QStringLiteral("監督の欄は「,」と「\"」を両方含むため、メンバー表に書けません。");
        QTest::newRow("line break")
            << 24 << QStringLiteral("two\nlines")
            << QStringLiteral("チーム名の欄は改行を含むため、メンバー表に書けません。");
        QTest::newRow("paragraph separator")
            << 0 << QStringLiteral("two\u2029lines")
            << QStringLiteral("選手 1 の欄は改行を含むため、メンバー表に書けません。");
    }

    void refusesABoxNoLineCanCarry() {
        QFETCH(int, row);
        QFETCH(QString, text);
        QFETCH(QString, problem);
        RosterValues boxes = asValues(numberedValues());
        boxes[row] = text;
        const Result<QString> composed = composeRoster(boxes);
        QVERIFY(!composed.ok());
        QCOMPARE(composed.problem(), problem);
    }

    void savesTheTextAndOneCrLf_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty preview") << QString() << QByteArray("\r\n");
        QTest::newRow("CR LF kept") << QStringLiteral("a\r\nb") << QByteArray("a\r\nb\r\n");
        QTest::newRow("every break as one CR LF") << QStringLiteral("a\nb\rc\u2028d\u2029e\r\n")
                                                  << QByteArray("a\r\nb\r\nc\r\nd\r\ne\r\n\r\n");
        QTest::newRow("code page 932") << QStringLiteral("\u301C～①\u3000ｱ")
                                       << QByteArray("\x81\x60\x81\x60\x87\x40\x81\x40\xb1\r\n");
    }

    void savesTheTextAndOneCrLf() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("roster.txt"));
        QVERIFY(
            writeFile(path, QByteArray(1000, 'o'))); // an earlier, longer file is replaced whole
        QCOMPARE(saveRoster(path, text), Problem());
        QCOMPARE(fileBytes(path).toHex(' '), bytes.toHex(' '));
    }

    void aFailedSaveKeepsTheEarlierFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unwritable characters")
            << QStringLiteral("roster.txt") << QStringLiteral("ok\nCafé 😀\nok\né")
            << QStringLiteral(
                   "プレビューの 2・4 行目に Shift_JIS で書けない文字があります：「é」、「😀」。");
        QTest::newRow("folder in the way") << QStringLiteral("folder.txt") << QStringLiteral("v1")
                                           << QStringLiteral("同じ名前のフォルダーがあります。");
        QTest::newRow("folder gone") << QStringLiteral("gone/roster.txt") << QStringLiteral("v1")
                                     << QStringLiteral("保存先のフォルダーがありません。");
        QTest::newRow("under a regular file")
            << QStringLiteral("roster.txt/roster.txt") << QStringLiteral("v1")
            << QStringLiteral("保存先のフォルダーがありません。");
    }

    void aFailedSaveKeepsTheEarlierFile() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString earlier = dir.filePath(QStringLiteral("roster.txt"));
        QVERIFY(writeFile(earlier, plainRoster()));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));
        const QStringList before =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        const QString path = dir.filePath(name);
        QCOMPARE(saveRoster(path, text), Problem(QStringLiteral("「%1」に保存できません。%2")
                                                     .arg(QDir::toNativeSeparators(path), reason)));
        QCOMPARE(fileBytes(earlier), plainRoster());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    void aSaveIntoALockedFolderKeepsTheFile() {
#ifndef Q_OS_UNIX
        QSKIP("POSIX permissions; on Windows see aSaveOverAFileAnotherProgramHoldsKeepsIt");
#endif
        if (runningAsRoot())
            QSKIP("root writes into every folder whatever its permissions say");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("roster.txt"));
        QVERIFY(writeFile(path, plainRoster()));
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const Problem problem = saveRoster(path, QStringLiteral("new"));
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner));
        QCOMPARE(
            problem,
            Problem(QStringLiteral("「%1」に保存できません。保存先のフォルダーに書き込めません。")
                        .arg(QDir::toNativeSeparators(path))));
        QCOMPARE(fileBytes(path), plainRoster());
    }

#ifdef Q_OS_WIN
    void namesAFileAnotherProgramHolds() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("roster.txt"));
        QVERIFY(writeFile(path, plainRoster()));
        HeldFile held(path);
        QVERIFY(held.held());
        const Result<RosterValues> read = readRosterFile(path);
        QVERIFY(!read.ok());
        const QString expected = QStringLiteral("「%1」を読み込めません。開けません")
                                     .arg(QDir::toNativeSeparators(path));
        QVERIFY2(read.problem().startsWith(expected), qPrintable(read.problem()));
    }

    void aSaveOverAFileAnotherProgramHoldsKeepsIt() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("roster.txt"));
        QVERIFY(writeFile(path, plainRoster()));
        const QStringList before =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        HeldFile held(path);
        QVERIFY(held.held());
        const Problem problem = saveRoster(path, QStringLiteral("new"));
        held.release();
        QVERIFY(problem);
        const QString expected =
            QStringLiteral("「%1」に保存できません。").arg(QDir::toNativeSeparators(path));
        QVERIFY2(problem->startsWith(expected), qPrintable(*problem));
        QCOMPARE(fileBytes(path), plainRoster());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }
#endif
};

QTEST_APPLESS_MAIN(TestRosterFile)
#include "tst_roster_file.moc"
