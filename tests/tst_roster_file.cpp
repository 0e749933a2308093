/*
 * Checks reading, composing and saving a roster of 25 text values, against expected values and the
 * exact Japanese problem texts. The helpers build rosters and expected messages, and prepare
 * conditions a plain test cannot have: another user, or a file held by someone else. Data-driven
 * slots take their rows from the `_data` slot of the same name. Bytes go straight to readRoster
 * where the format matters; readRosterFile and saveRoster work on files in a temporary folder made
 * anew for each run. Tests of failed saves also compare the folder's listing before and after, so
 * a leftover temporary file shows.
 */
#include "common/roster/roster_file.h"
#include "common/text/codepage932.h"
#include "tests/support/code_points.h"
#include "tests/support/files.h"
#include "tests/support/result_text.h"
#include "tests/support/unusual_files.h"

#include <QtTest>

#include <atomic>
#include <functional>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <grp.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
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

// The break goes between lines and not after the last, so callers add one where the file should
// end with it. toLatin1 turns anything beyond Latin-1 into "?", so Japanese rows are spelled out
// as bytes instead.
QByteArray joined(const QStringList &lines, const char *lineBreak) {
    return lines.join(QLatin1String(lineBreak)).toLatin1();
}

// The bytes of a literal, NUL bytes included.
template <qsizetype N> QByteArray raw(const char (&literal)[N]) {
    // N counts the terminating NUL of the literal, hence N - 1. Giving the size keeps embedded NUL
    // bytes; a QByteArray made from the bare pointer would end at the first one.
    return QByteArray(literal, N - 1);
}

// Gives the code units in the byte order of the machine, without a mark; callers put the mark in
// front. text.size() counts 16-bit units, so the byte count is twice that.
QByteArray utf16(const QString &text) {
    return QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

QByteArray plainRoster() {
    return joined(numberedValues(), "\r\n") + "\r\n";
}

QStringList asList(const RosterValues &values) {
    return QStringList(values.cbegin(), values.cend());
}

// `list` must not hold more than RosterSize items, since std::copy does not check the end of the
// target. A shorter list leaves the remaining values as they were constructed.
RosterValues asValues(const QStringList &list) {
    RosterValues values;
    std::copy(list.cbegin(), list.cend(), values.begin());
    return values;
}

// The full message of a failed readRosterFile: the path with the platform's separators, then the
// reason. readRoster alone gives the reason without the path.
QString readProblem(const QString &path, const QString &reason) {
    return QStringLiteral("「%1」を読み込めません。%2").arg(QDir::toNativeSeparators(path), reason);
}

#ifdef Q_OS_WIN
// A file held open the way another program on Windows may hold it: shared with nobody, so that
// no other program may read, write, rename or remove it until it is closed.
class HeldFile {
public:
    // The share mode 0 is what keeps others out. OPEN_EXISTING means the file has to be there
    // already; when opening fails the handle is INVALID_HANDLE_VALUE, so tests check held() before
    // relying on it.
    explicit HeldFile(const QString &path)
        : m_handle(
              CreateFileW(reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(path).utf16()),
                          GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                          FILE_ATTRIBUTE_NORMAL, nullptr)) {}
    ~HeldFile() { release(); }
    // A copy would own the same handle, and both destructors would close it.
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

    bool held() const { return m_handle != INVALID_HANDLE_VALUE; }
    // May be called more than once: the handle is reset after closing, so the destructor does
    // nothing after an explicit release.
    void release() {
        if (held())
            CloseHandle(m_handle);
        m_handle = INVALID_HANDLE_VALUE;
    }

private:
    HANDLE m_handle;
};
#endif

QString saveProblem(const QString &path, const QString &reason) {
    return QStringLiteral("「%1」に保存できません。%2").arg(QDir::toNativeSeparators(path), reason);
}

// `count` lines of one Hangul syllable each, going through all 11,172 of them: code page 932
// holds none.
QString manyHangulLines(int count) {
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(QChar(char16_t(0xAC00 + i % 11172)));
    return lines.join(u'\n');
}

// 25 lines holding `texts` first, then "v<k>" up to the 25th.
QString previewWith(const QStringList &texts) {
    // `texts` must not hold more than 25 items, as they overwrite the numbered lines by index. A
    // text may itself hold a comma and so give its line two values.
    QStringList lines = numberedValues();
    for (qsizetype i = 0; i < texts.size(); ++i)
        lines[i] = texts[i];
    return lines.join(u'\n');
}

#ifdef Q_OS_UNIX
// Runs `check` as the user nobody when the test runs as root, who ignores permissions: in a
// child process, which hands back what `check` returns (empty when all was well).
QString unprivileged(const std::function<QString()> &check) {
    // Without root there is nothing to give up, so `check` runs right here. Either way it reports
    // through its returned string, because a QVERIFY failing in the child would not reach the
    // parent's test result.
    if (::geteuid() != 0)
        return check();
    int channel[2];
    if (::pipe(channel) != 0)
        return QStringLiteral("no pipe");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        // The order matters: setgroups and setgid need root's rights, which setuid gives away for
        // good. A failure of one of them is reported as text, so `check` does not run with the
        // wrong rights.
        const QByteArray said =
            ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0
                ? check().toUtf8()
                : QByteArray("could not become nobody");
        // A short write makes the exit status 1, so a cut-off message is not taken for the whole
        // one. _exit leaves out the exit handlers and static destructors copied from the parent,
        // which belong to the parent's run.
        const bool written = ::write(channel[1], said.constData(), said.size()) == said.size();
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    // The loop ends when the last write end is closed, which is why the parent has closed its own
    // copy first; otherwise read would wait on after the child has gone.
    QByteArray said;
    char buffer[4096];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, got);
    ::close(channel[0]);
    // Waiting comes after reading: a child with more to say than the pipe holds would block in
    // write and not exit while the parent waited for it. A crash or a nonzero status becomes a
    // message of its own, so an empty answer means that the check passed.
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? QString::fromUtf8(said)
                                                         : QStringLiteral("the child failed");
}
#endif

} // namespace

// QtTest finds the tests as private slots through the meta-object, so a test moved out of that
// section is no longer run. The files are made inside the slots, so rows share no state and may
// run alone or in another order.
class RosterFileTest : public QObject {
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

        // The breaks go round in threes: CR LF after v1, LF after v2, a lone CR after v3, and so
        // on to v25, which gets CR LF as 24 % 3 is 0. A CR is always followed by the next "v", so
        // no CR and LF from different lines join into one break.
        QByteArray mixed;
        for (int k = 0; k < RosterSize; ++k)
            mixed += plain[k].toLatin1() + (k % 3 == 0 ? "\r\n" : k % 3 == 1 ? "\n" : "\r");
        QTest::newRow("mixed breaks") << mixed << plain;

        // Rows 18 to 22 are values 19 to 23, the last players: the messages for refused boxes call
        // row 23 the manager and row 24 the team name. Both of those stay filled, so an empty line
        // that was dropped would show as values moving up.
        QStringList lastFiveEmpty = plain;
        for (int row = 18; row < 23; ++row)
            lastFiveEmpty[row].clear();
        QTest::newRow("empty lines are empty values") << joined(lastFiveEmpty, "\r\n") + "\r\n"
                                                      << lastFiveEmpty;

        // Leading, trailing and sole blanks are expected just as they stand in the bytes, so
        // trimming a value would fail here.
        QStringList blanks = plain;
        blanks[0] = QStringLiteral("  lead");
        blanks[1] = QStringLiteral("trail  ");
        blanks[2] = QStringLiteral(" ");
        QTest::newRow("blanks are kept") << joined(blanks, "\r\n") << blanks;

        // A name with a comma gives two values, and every later one moves down a row.
        QStringList shifted = plain;
        // "Smith, Jr." without quotes gives "Smith" and " Jr.", with the blank after the comma
        // kept. That makes 26 values, of which the first 25 are read: v4 moves to index 4, the
        // last row holds v24, and v25 is left unread.
        shifted[2] = QStringLiteral("Smith");
        shifted.insert(3, QStringLiteral(" Jr."));
        QByteArray commaLines = plain.mid(0, 2).join(QStringLiteral("\r\n")).toLatin1() +
                                "\r\nSmith, Jr.\r\n" +
                                plain.mid(3).join(QStringLiteral("\r\n")).toLatin1();
        QTest::newRow("a comma shifts the rows") << commaLines << shifted.mid(0, RosterSize);

        // Ten values on one line and fifteen on the next: a comma and a line break end a value
        // alike, so the number of lines says nothing about the number of values.
        QTest::newRow("commas end values too")
            << joined(plain.mid(0, 10), ",") + "\r\n" + joined(plain.mid(10), ",") << plain;

        // Inside quotes a comma is text and the quotes themselves are dropped. A pair of quotes
        // with nothing between gives an empty value; the null QString expected for it compares
        // equal to an empty one.
        QStringList quoted = plain;
        quoted[0] = QStringLiteral("Smith, Jr.");
        quoted[1] = QStringLiteral(" a , b ");
        quoted[2] = QString();
        QByteArray quotedLines = "\"Smith, Jr.\"\r\n\" a , b \"\r\n\"\"\r\n" +
                                 plain.mid(3).join(QStringLiteral("\r\n")).toLatin1();
        QTest::newRow("quotes hold commas and blanks") << quotedLines << quoted;

        // The first line holds two values, since the comma after the skipped text still ends the
        // first: "in", then "out". The second line gives v3 without the text behind its quote, and
        // v4 to v25 follow, which makes 25.
        QStringList afterQuote = plain;
        afterQuote[0] = QStringLiteral("in");
        afterQuote[1] = QStringLiteral("out");
        QTest::newRow("after a closing quote, the text up to the separator is skipped")
            << "\"in\" skipped,out\r\n\"v3\"skipped\r\n" + joined(plain.mid(3), "\r\n")
            << afterQuote;

        // A quote opens a quoted value only as the first character; further in, it is ordinary
        // text.
        QStringList quoteInside = plain;
        quoteInside[0] = QStringLiteral("a\"b");
        QTest::newRow("a quote inside a plain value is kept")
            << "a\"b\r\n" + joined(plain.mid(1), "\r\n") << quoteInside;

        // Nothing follows the closing quote here, neither a separator nor a break, so the end of
        // the file has to end a quoted value too.
        QStringList lastQuoted = plain;
        lastQuoted[24] = QStringLiteral("F.C. Tokyo, Japan");
        QTest::newRow("quoted last value at the end of the file")
            << joined(plain.mid(0, 24), "\r\n") + "\r\n\"F.C. Tokyo, Japan\"" << lastQuoted;

        // An unclosed quote, the invalid pair 81 20 or a NUL among the first 25 values is refused
        // by the next test's rows. Behind the 25th they must not matter, so reading has to stop
        // there and not check the rest.
        QTest::newRow("text after the 25th value is not read")
            << plainRoster() + raw("26th\r\n\"unclosed\x81\x20\0\xff") << plain;

        // Kanji take two bytes each and half-width katakana one: BD BD DE B7 are the four of the
        // last value, and the voiced mark DE stays a character of its own. The pair 81 60 reads as
        // the full-width tilde, not as the wave dash U+301C.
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
        // `true` says that the bytes are the whole file, so a 25th value without a break after it
        // is complete.
        const Result<RosterValues> read = readRoster(bytes, true);
        QVERIFY2(read.ok(), qPrintable(whyNot(read)));
        QCOMPARE(asList(read.value()), values);
    }

    void refusesABadRoster_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("wholeFile");
        QTest::addColumn<QString>("problem");

        // Ends with a break, so what a row appends begins the 25th value. The break itself begins
        // none: the row "24 values" expects a count of 24, not an empty 25th value.
        const QStringList plain = numberedValues();
        const QByteArray first24 = joined(plain.mid(0, 24), "\r\n") + "\r\n";
        QTest::newRow("empty file")
            << QByteArray() << true
            << QStringLiteral("値が 25 個ありません（0 個で終わっています）。");
        QTest::newRow("24 values")
            << first24 << true << QStringLiteral("値が 25 個ありません（24 個で終わっています）。");
        // The problem counts values, not lines, and names the one whose quote was opened.
        QTest::newRow("missing closing quote")
            << "v1\r\n\"v2, and on\r\n" + joined(plain.mid(2), "\r\n") << true
            << QStringLiteral("2 番目の値に閉じる「\"」がありません。");
        // 8E 52 is a whole character, but 93 is a first byte with nothing after it. The file ends
        // there, so this is refused as text and not taken as a value that goes on.
        QTest::newRow("kanji cut in half at the end")
            << first24 + "\x8e\x52\x93" << true
            << QStringLiteral("Shift_JIS のテキストではありません（25 番目の値）。");
        // 81 begins a two-byte character, and 20, a blank, cannot be its second byte.
        QTest::newRow("invalid bytes")
            << "v1\r\nv2\r\n\x81\x20\r\n" + joined(plain.mid(3), "\r\n") << true
            << QStringLiteral("Shift_JIS のテキストではありません（3 番目の値）。");
        // E3 81 82 is one kana in UTF-8. In code page 932, E3 81 passes as a character, but 82 is
        // another first byte and has only the line break after it. UTF-8 without a mark is thus
        // noticed by invalid bytes, not by name.
        QTest::newRow("UTF-8 that is not code page 932")
            << "\xe3\x81\x82\r\n" + joined(plain.mid(1), "\r\n") << true
            << QStringLiteral("Shift_JIS のテキストではありません（1 番目の値）。");
        // An octal escape takes at most three digits, so \000 is the NUL and the "2" after it is
        // text.
        QTest::newRow("NUL byte") << raw("v1\r\nv\0002\r\n") + joined(plain.mid(2), "\r\n") << true
                                  << QStringLiteral("2 番目の値に NUL 文字があります。");
        const QString utf16Problem =
            QStringLiteral("UTF-16 で保存されています（メンバー表は Shift_JIS のファイルです）。");
        // Each ASCII character has a zero byte beside it in UTF-16, so without a mark the first
        // value already fails for its NUL.
        QTest::newRow("UTF-16 without a mark")
            << utf16(plain.join(QStringLiteral("\r\n"))) << true
            << QStringLiteral("1 番目の値に NUL 文字があります。");
        QTest::newRow("UTF-16, little-endian mark")
            << "\xff\xfe" + utf16(plain.join(QStringLiteral("\r\n"))) << true << utf16Problem;
        // The units behind the mark stay in the machine's own order, as for the little-endian row;
        // the two rows differ in the mark alone, and the same refusal is expected from it.
        QTest::newRow("UTF-16, big-endian mark")
            << "\xfe\xff" + utf16(plain.join(QStringLiteral("\r\n"))) << true << utf16Problem;
        QTest::newRow("UTF-8 mark")
            << "\xef\xbb\xbf" + plainRoster() << true
            << QStringLiteral(
                   "UTF-8 で保存されています（メンバー表は Shift_JIS のファイルです）。");
        // Bytes cut off at the read limit: the last value may go on beyond it.
        QTest::newRow("cut off in the 25th value")
            << first24 + "v25" << false
            << QStringLiteral("先頭の 1 MiB に 25 個の値がありません。");
        // With `wholeFile` false the count of 24 is not reported as final, as it is for the same
        // bytes above: more values may follow beyond the limit.
        QTest::newRow("cut off before 25 values")
            << first24 << false << QStringLiteral("先頭の 1 MiB に 25 個の値がありません。");
        // The closing quote may also lie beyond the limit, so the limit is named and not a missing
        // quote.
        QTest::newRow("cut off in a quoted value")
            << first24 + "\"v25" << false
            << QStringLiteral("先頭の 1 MiB に 25 個の値がありません。");
    }

    void refusesABadRoster() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, wholeFile);
        QFETCH(QString, problem);
        // No path is known at this level, so the bare reason is compared; readRosterFile puts the
        // path in front.
        const Result<RosterValues> read = readRoster(bytes, wholeFile);
        QVERIFY(!read.ok());
        QCOMPARE(read.problem(), problem);
    }

    void readsUpToTheLimitOnly() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // 25 values first, then far more than the limit of anything at all.
        const QString bigTail = dir.filePath(QStringLiteral("big-tail.txt"));
        // The tail is twice the read limit, so the file cannot fit into what is read. The read is
        // cut off, yet succeeds, because the 25 values were complete before the cut.
        QVERIFY(writeFile(bigTail, plainRoster() + QByteArray(2 * RosterReadLimit, '\xff')));
        const Result<RosterValues> read = readRosterFile(bigTail);
        QVERIFY2(read.ok(), qPrintable(whyNot(read)));
        QCOMPARE(asList(read.value()), numberedValues());

        // The 25th value would end just past the limit.
        const QByteArray first24 = joined(numberedValues().mid(0, 24), "\r\n") + "\r\n";
        // The first 24 lines take 111 bytes: nine of 4 and fifteen of 5. The x's fill the rest of
        // the limit to the last byte, so the break that ends the value is the first thing not
        // read.
        const QString longLast = dir.filePath(QStringLiteral("long-last.txt"));
        QVERIFY(writeFile(longLast,
                          first24 + QByteArray(RosterReadLimit - first24.size(), 'x') + "\r\n"));
        QCOMPARE(readRosterFile(longLast).problem(),
                 QStringLiteral("「%1」を読み込めません。先頭の 1 MiB に 25 個の値がありません。")
                     .arg(QDir::toNativeSeparators(longLast)));

        // Exactly as long as the limit, with the 25th value running to the end of the file.
        const QString exact = dir.filePath(QStringLiteral("exact.txt"));
        // The same bytes without the final break. Now the end of the limit is the end of the file,
        // and the reader has to tell this from a cut: a file of exactly the limit counts as whole.
        QVERIFY(writeFile(exact, first24 + QByteArray(RosterReadLimit - first24.size(), 'x')));
        const Result<RosterValues> exactRead = readRosterFile(exact);
        QVERIFY2(exactRead.ok(), qPrintable(whyNot(exactRead)));
        // The value is far longer than the 32767 characters that saving allows; reading sets no
        // such limit.
        QCOMPARE((exactRead.value())[24].size(), RosterReadLimit - first24.size());
    }

    void namesTheFileThatCannotBeRead_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("folder") << QStringLiteral("folder.txt")
                                << QStringLiteral("フォルダーです。");
        QTest::newRow("missing") << QStringLiteral("missing.txt")
                                 << QStringLiteral("ファイルがありません。");
        // The parent of this path is a file, not a folder; it is expected to be reported like a
        // missing file.
        QTest::newRow("under a regular file")
            << QStringLiteral("plain.txt/roster.txt") << QStringLiteral("ファイルがありません。");
        QTest::newRow("short") << QStringLiteral("plain.txt")
                               << QStringLiteral("値が 25 個ありません（1 個で終わっています）。");
#ifdef Q_OS_UNIX
        // Opening a pipe would wait for a writer for ever; reading one with a writer that
        // never writes, too.
        const QString notOrdinary = QStringLiteral("普通のファイルではありません。");
        QTest::newRow("pipe") << QStringLiteral("pipe.txt") << notOrdinary;
        QTest::newRow("pipe with a silent writer") << QStringLiteral("held.txt") << notOrdinary;
        QTest::newRow("link to a pipe") << QStringLiteral("pipe-link.txt") << notOrdinary;
        QTest::newRow("device") << QStringLiteral("device.txt") << notOrdinary;
        QTest::newRow("socket") << QStringLiteral("socket.txt") << notOrdinary;
        QTest::newRow("link to a folder")
            << QStringLiteral("folder-link.txt") << QStringLiteral("フォルダーです。");
        QTest::newRow("link to nothing")
            << QStringLiteral("dangling.txt") << QStringLiteral("ファイルがありません。");
#endif
    }

    void namesTheFileThatCannotBeRead() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // All the files are made for each row, whichever one `name` picks, so a row needs nothing
        // but a name and a reason.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.txt")));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("plain.txt")), "one line\r\n"));
#ifdef Q_OS_UNIX
        QVERIFY(makeUnusualFile(QStringLiteral("pipe"), dir.filePath(QStringLiteral("pipe.txt"))));
        QVERIFY(makeUnusualFile(QStringLiteral("pipe"), dir.filePath(QStringLiteral("held.txt"))));
        // O_RDWR makes this end reader and writer at once, so opening succeeds with nobody at the
        // other end; O_WRONLY with O_NONBLOCK would fail without a reader. While it stays open, a
        // reader of the pipe gets neither data nor an end.
        const int writer = ::open(QFile::encodeName(dir.filePath(QStringLiteral("held.txt"))),
                                  O_RDWR | O_NONBLOCK);
        QVERIFY(writer >= 0);
        QVERIFY(
            makeUnusualFile(QStringLiteral("device"), dir.filePath(QStringLiteral("device.txt"))));
        QVERIFY(
            makeUnusualFile(QStringLiteral("socket"), dir.filePath(QStringLiteral("socket.txt"))));
        // The target is a relative name, which is resolved from the folder of the link, not from
        // the working directory of the test.
        QVERIFY(
            QFile::link(QStringLiteral("pipe.txt"), dir.filePath(QStringLiteral("pipe-link.txt"))));
        QVERIFY(QFile::link(QStringLiteral("folder.txt"),
                            dir.filePath(QStringLiteral("folder-link.txt"))));
        // "gone.txt" is not made anywhere, so this link exists while its target does not.
        QVERIFY(
            QFile::link(QStringLiteral("gone.txt"), dir.filePath(QStringLiteral("dangling.txt"))));
#endif
        const QString path = dir.filePath(name);
        // The writer is closed after this read and before the checks: closing it earlier would
        // undo the silent writer, and a failing check returns from the slot at once.
        const Result<RosterValues> read = readRosterFile(path);
#ifdef Q_OS_UNIX
        ::close(writer);
#endif
        QVERIFY(!read.ok());
        QCOMPARE(read.problem(), readProblem(path, reason));
    }

    void readsThroughALinkToAFile() {
#ifndef Q_OS_UNIX
        QSKIP("POSIX symbolic links: QFile::link makes a .lnk shortcut on Windows, which the "
              "file dialog itself resolves");
#endif
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("roster.txt")), plainRoster()));
        const QString link = dir.filePath(QStringLiteral("link.txt"));
        QVERIFY(QFile::link(QStringLiteral("roster.txt"), link));
        const Result<RosterValues> read = readRosterFile(link);
        QVERIFY2(read.ok(), qPrintable(whyNot(read)));
        QCOMPARE(asList(read.value()), numberedValues());
    }

#ifdef Q_OS_UNIX
    // The path is swapped between a roster and a pipe as fast as can be while it is read: each
    // read gives the roster or refuses the pipe, and none waits.
    void aPathSwappedForAPipeNeverWaits() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("roster.txt"));
        const QString file = dir.filePath(QStringLiteral("file.tmp"));
        const QString pipe = dir.filePath(QStringLiteral("pipe.tmp"));
        QVERIFY(writeFile(path, plainRoster()));
        std::atomic<bool> stop{false};
        std::atomic<int> swaps{0};
        // The thread uses the locals by reference, and a std::thread destroyed before it is joined
        // ends the program. So no QVERIFY, which may return, stands between here and the join; the
        // loop below collects its findings instead.
        std::thread swapper([&] {
            while (!stop) {
                // The roster is written under another name and then renamed over the path. A
                // rename replaces in one step, so the path is never missing or half written: a
                // reader meets a whole roster or a pipe.
                QFile roster(file);
                if (roster.open(QIODevice::WriteOnly))
                    roster.write(plainRoster());
                roster.close();
                ::rename(QFile::encodeName(file), QFile::encodeName(path));
                ::mkfifo(QFile::encodeName(pipe), 0600);
                ::rename(QFile::encodeName(pipe), QFile::encodeName(path));
                ++swaps;
            }
        });
        int roster = 0;
        int pipes = 0;
        // Holds at most three outcomes that were neither the roster nor the refused pipe, enough
        // to explain a failure without flooding the log.
        QStringList unexpected;
        // At least 2000 reads, and more until both kinds have been met, since a slow swapper could
        // let one of them go unseen. The break past 200000 keeps the test from running on for
        // ever; the last QVERIFY then fails.
        for (int i = 0; i < 2000 || roster == 0 || pipes == 0; ++i) {
            const Result<RosterValues> read = readRosterFile(path);
            if (read.ok() && asList(read.value()) == numberedValues())
                ++roster;
            else if (!read.ok() &&
                     read.problem() ==
                         readProblem(path, QStringLiteral("普通のファイルではありません。")))
                ++pipes;
            else if (unexpected.size() < 3)
                unexpected.append(read.ok() ? QStringLiteral("other values") : read.problem());
            if (i > 200000)
                break;
        }
        // Stopping and joining come before the checks, so that a failing check leaves no running
        // thread behind.
        stop = true;
        swapper.join();
        QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char('\n'))));
        QVERIFY(roster > 0 && pipes > 0);
    }
#endif

#ifdef Q_OS_UNIX
    void namesAFileItMayNotRead() {
        // The temporary folder is made inside the check, so it belongs to the user the check runs
        // as, who can write to it and remove it afterwards.
        const QString failure = unprivileged([]() -> QString {
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("locked.txt"));
            if (!writeFile(path, plainRoster()))
                return QStringLiteral("cannot write the roster");
            // The owner keeps the right to write but not to read; this binds an owner who is not
            // root.
            QFile::setPermissions(path, QFileDevice::WriteOwner);
            const QString expected =
                readProblem(path, QStringLiteral("読み取りが許されていません。"));
            const Result<RosterValues> read = readRosterFile(path);
            if (read.ok())
                return QStringLiteral("read it");
            // An empty string means success; otherwise the unexpected problem itself goes back and
            // appears in the test log.
            return read.problem() == expected ? QString() : read.problem();
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }
#endif

    void composesTheLines_data() {
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("text");
        const QStringList plain = numberedValues();
        QTest::newRow("plain") << plain << plain.join(QStringLiteral("\r\n"));
        // 25 lines need 24 breaks between them, and the composed text has none after the last.
        QTest::newRow("all empty") << QStringList(RosterSize, QString())
                                   << QStringLiteral("\r\n").repeated(RosterSize - 1);
        // The comma forces quotes around the first value. The fourth has a quote as its second
        // character, after a blank, so it reads back as plain text and needs none.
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
        // Row 3 is player 4, since rows count from 0 and the messages from 1. Written as it
        // stands, this box would read back as "Nick": the second quote would close the value and "
        // Name" would be skipped.
        QTest::newRow("starts with a quote")
            << 3 << QStringLiteral("\"Nick\" Name")
            << QStringLiteral("選手 4 の欄は「\"」で始まるため、メンバー表に書けません。");
        // The comma calls for quotes around the whole value, but the box's own quote would then
        // close it early, so neither form can carry both.
        QTest::newRow("comma and quote")
            << 23 << QStringLiteral("a, \"b\"")
            << QStringLiteral("監督の欄は「,」と「\"」を両方含むため、メンバー表に書けません。");
        QTest::newRow("line break")
            << 24 << QStringLiteral("two\nlines")
            << QStringLiteral("チーム名の欄は改行を含むため、メンバー表に書けません。");
        QTest::newRow("NUL") << 5 << QStringLiteral("Nak\u0000ata")
                             << QStringLiteral(
                                    "選手 6 の欄は NUL 文字を含むため、メンバー表に書けません。");
        // U+2029 counts as a line break here because saving turns it into CR LF, which would split
        // the value in two.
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
        // CR LF together is one break, not two. The text already ends with one and still gets
        // another, so the file ends with an empty line: one CR LF is added whatever the text ends
        // with.
        QTest::newRow("every break as one CR LF") << QStringLiteral("a\nb\rc\u2028d\u2029e\r\n")
                                                  << QByteArray("a\r\nb\r\nc\r\nd\r\ne\r\n\r\n");
        // The wave dash U+301C and the full-width tilde are both written as 81 60, so the file no
        // longer tells them apart.
        QTest::newRow("code page 932") << QStringLiteral("\u301C～①\u3000ｱ")
                                       << QByteArray("\x81\x60\x81\x60\x87\x40\x81\x40\xb1\r\n");
        // Pasted from a PDF: "か" and a combining voiced mark, written as "が".
        QTest::newRow("decomposed, composed where that helps")
            << QStringLiteral("か\u3099ハ\u309A") << QByteArray("\x82\xaa\x83\x70\r\n");
    }

    void savesTheTextAndOneCrLf() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("roster.txt"));
        QVERIFY(
            writeFile(path, QByteArray(1000, 'o'))); // an earlier, longer file is replaced whole
        // An empty Problem means that the file was saved.
        QCOMPARE(saveRoster(path, text), Problem());
        // Hex with blanks between makes a difference in control or two-byte characters readable in
        // the log.
        QCOMPARE(fileBytes(path).toHex(' '), bytes.toHex(' '));
    }

    // NFC would turn these into characters code page 932 lacks (U+00C5) or into other ones.
    void keepsWhatCompositionWouldChange() {
        // The pair at the end is the one part that has to be composed, into U+304C. Normalizing
        // the whole text would write the pair but change the characters before it, so composition
        // has to be limited to where it helps.
        const QString text = QStringLiteral("\u212B\uFA10\uFA19\uF929 \u304B\u3099");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("roster.txt"));
        QCOMPARE(saveRoster(path, text), Problem());
        const DecodedText read = decodeCodePage932(fileBytes(path));
        QVERIFY(read.ok());
        COMPARE_TEXT(read.text, QStringLiteral("\u212B\uFA10\uFA19\uF929 \u304C\r\n"));
    }

    void aFailedSaveKeepsTheEarlierFile_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("reason");
        QTest::newRow("unwritable characters")
            << QStringLiteral("roster.txt") << QStringLiteral("ok\nCafé 😀\nok\né")
            << QStringLiteral(
                   "プレビューの 2・4 行目に Shift_JIS で書けない文字があります：「é」、「😀」。");
        // The "e" can be written and the mark cannot, and composing them gives "é", which cannot
        // either. The message names the mark alone, set on a dotted circle U+25CC so that it can
        // be seen.
        QTest::newRow("a combining mark that cannot be written")
            << QStringLiteral("roster.txt") << QStringLiteral("e\u0301")
            << QStringLiteral(
                   "プレビューの 1 行目に Shift_JIS で書けない文字があります：「\u25CC\u0301」。");
        // Five lines and five characters are named and the rest counted: 20000 - 5 = 19995 lines,
        // and 11172 - 5 = 11167 different characters, repeats left out.
        QTest::newRow("many lines, many characters")
            << QStringLiteral("roster.txt") << manyHangulLines(20000)
            << QStringLiteral(
                   "プレビューの 1・2・3・4・5 行目ほか 19995 行に Shift_JIS で書けない"
                   "文字があります：「가」、「각」、「갂」、「갃」、「간」ほか 11167 文字。");
        QTest::newRow("NUL in the preview")
            << QStringLiteral("roster.txt")
            << previewWith({QStringLiteral("v1"), QStringLiteral("v\u00002")})
            << QStringLiteral("プレビューの 2 行目に NUL 文字があります。");
        QTest::newRow("a value longer than a name cell")
            << QStringLiteral("roster.txt")
            << previewWith({"v1", "v2", "a, " + QString(RosterValueLength + 1, u'x')})
            << QStringLiteral("プレビューの 3 行目の値が長すぎます（32767 文字まで）。");
        QTest::newRow("25 values past the read limit")
            << QStringLiteral("roster.txt")
            << previewWith(QStringList(20, QString(RosterValueLength, u'あ')))
            << QStringLiteral(
                   "プレビューの 25 個の値が先頭の 1 MiB に収まりません（17 行目で超えます）。");
        QTest::newRow("folder in the way") << QStringLiteral("folder.txt") << QStringLiteral("v1")
                                           << QStringLiteral("同じ名前のフォルダーがあります。");
        QTest::newRow("folder gone") << QStringLiteral("gone/roster.txt") << QStringLiteral("v1")
                                     << QStringLiteral("保存先のフォルダーがありません。");
        // roster.txt is an ordinary file here, so it cannot be the folder to save into.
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
        // The listing is taken after the set-up and compared after the save, so a temporary file
        // left beside the roster fails the test.
        const QStringList before =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

        const QString path = dir.filePath(name);
        // A save that succeeds against expectation shows as "(saved)" in the comparison, since an
        // empty Problem has no text.
        COMPARE_TEXT(saveRoster(path, text).value_or(QStringLiteral("(saved)")),
                     saveProblem(path, reason));
        QCOMPARE(fileBytes(earlier), plainRoster());
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

#ifdef Q_OS_UNIX
    // QSaveFile needs room beside the file; a file that may be written in a folder that may not
    // is written in place. Run as nobody, since root ignores the folder's permissions.
    void aSaveIntoALockedFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QFileDevice::Permissions>("permissions"); // of roster.txt
        QTest::addColumn<QString>("reason");                       // empty: saved
        const QFileDevice::Permissions writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        QTest::newRow("writable file") << QStringLiteral("roster.txt") << writable << QString();
        // Neither way is open here: the folder takes no new file, and the file may not be written
        // in place. The reason given is the folder's.
        QTest::newRow("read-only file")
            << QStringLiteral("roster.txt") << QFileDevice::Permissions(QFileDevice::ReadOwner)
            << QStringLiteral("保存先のフォルダーに書き込めません。");
        QTest::newRow("new file") << QStringLiteral("new.txt") << writable
                                  << QStringLiteral("保存先のフォルダーに書き込めません。");
    }

    void aSaveIntoALockedFolder() {
        QFETCH(QString, name);
        QFETCH(QFileDevice::Permissions, permissions);
        QFETCH(QString, reason);
        const QString failure = unprivileged([&]() -> QString {
            QTemporaryDir dir;
            const QString earlier = dir.filePath(QStringLiteral("roster.txt"));
            if (!writeFile(earlier, plainRoster()))
                return QStringLiteral("cannot write the roster");
            // The permissions are set once the roster is written. The folder keeps its read and
            // search rights, so files in it can still be reached and listed, but none can be
            // added, renamed or removed.
            QFile::setPermissions(earlier, permissions);
            const QFileDevice::Permissions open =
                QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
            QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
            const QString path = dir.filePath(name);
            const Problem problem = saveRoster(path, QStringLiteral("new"));
            const QStringList entries =
                QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
            // The rights are given back before the first return below, as the temporary folder
            // cannot remove its contents without them and a read-only file should not hinder the
            // comparison.
            QFile::setPermissions(dir.path(), open);
            QFile::setPermissions(earlier, open);
            const Problem expected =
                reason.isEmpty() ? Problem() : Problem(saveProblem(path, reason));
            if (problem != expected)
                return QStringLiteral("said: ") + problem.value_or(QStringLiteral("saved"));
            // A save that is refused must leave the earlier roster, also in the row that saves to
            // new.txt; only the writable file ends up with the new text.
            const QByteArray after = reason.isEmpty() ? QByteArray("new\r\n") : plainRoster();
            if (fileBytes(earlier) != after)
                return QStringLiteral("roster.txt holds ") +
                       QString::fromLatin1(fileBytes(earlier));
            // Holds for all rows: new.txt must not appear, and no temporary file may stay behind.
            if (entries != QStringList{QStringLiteral("roster.txt")})
                return QStringLiteral("the folder holds ") + entries.join(u' ');
            return QString();
        });
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    // What is there but no ordinary file is never replaced, also behind a link; a link to an
    // ordinary file writes that file.
    void aSaveReplacesOnlyAnOrdinaryFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("throughLink");
        for (const char *kind : {"pipe", "socket"}) {
            QTest::addRow("%s", kind) << QString::fromLatin1(kind) << false;
            QTest::addRow("link to a %s", kind) << QString::fromLatin1(kind) << true;
        }
        // A device is only ever reached through a link to /dev/null, which no test replaces.
        QTest::newRow("link to a device") << QStringLiteral("device") << false;
    }

    void aSaveReplacesOnlyAnOrdinaryFile() {
        QFETCH(QString, kind);
        QFETCH(bool, throughLink);
        QTemporaryDir dir;
        const QString special = dir.filePath(QStringLiteral("special.txt"));
        QVERIFY(makeUnusualFile(kind, special));
        const QString path = throughLink ? dir.filePath(QStringLiteral("link.txt")) : special;
        if (throughLink)
            QVERIFY(QFile::link(QStringLiteral("special.txt"), path));
        const mode_t before = kindAt(path);
        // Whether the path is a link is noted apart from its kind, so that a save which put
        // something else in the link's place would show.
        const bool link = QFileInfo(path).isSymLink();
        // QDir::System is needed for the listing to include pipes and sockets, which AllEntries
        // leaves out.
        const QStringList entries =
            QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);

        QCOMPARE(saveRoster(path, QStringLiteral("v1")),
                 Problem(saveProblem(path, QStringLiteral("普通のファイルではありません。"))));
        QCOMPARE(kindAt(path), before);
        QCOMPARE(QFileInfo(path).isSymLink(), link);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 entries);
    }

    void aSaveThroughALinkWritesItsFile() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("roster.txt"));
        QVERIFY(writeFile(file, plainRoster()));
        const QString link = dir.filePath(QStringLiteral("link.txt"));
        QVERIFY(QFile::link(QStringLiteral("roster.txt"), link));
        QCOMPARE(saveRoster(link, QStringLiteral("new")), Problem());
        // Renaming a finished file over the given path would replace the link itself and leave
        // roster.txt as it was. The link must stay and its target must change.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(fileBytes(file), QByteArray("new\r\n"));
    }
#endif

#ifdef Q_OS_WIN
    void namesAFileAnotherProgramHolds() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("roster.txt"));
        QVERIFY(writeFile(path, plainRoster()));
        HeldFile held(path);
        QVERIFY(held.held());
        const Result<RosterValues> read = readRosterFile(path);
        QVERIFY(!read.ok());
        // Only the beginning is compared, so the text that follows may differ.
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
        // The file is shared with nobody, so it must be released before fileBytes can read it
        // below. The save has already been tried by then.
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

// Runs the slots without creating an application object. The included .moc file is needed because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_APPLESS_MAIN(RosterFileTest)
#include "tst_roster_file.moc"
