#include "common/roster/roster_file.h"

#include "common/files/ordinary_file.h"
#include "common/files/safe_save.h"
#include "common/text/codepage932.h"
#include "common/text/line_breaks.h"

#include <QDir>
#include <QSet>

#include <algorithm>

namespace {

const QString ConverterMissing =
    QStringLiteral("この Qt では Shift_JIS（コードページ 932）を変換できません。");

QString forMessage(const QString &path) {
    return QDir::toNativeSeparators(path);
}

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Where the unquoted text from `from` stops: at a comma, a line end or the end of the bytes.
qsizetype fieldEnd(QByteArrayView bytes, qsizetype from) {
    qsizetype i = from;
    while (i < bytes.size() && bytes[i] != ',' && !isLineEnd(bytes[i]))
        ++i;
    return i;
}

// Steps over the comma or line end at `at` (CR LF counts as one).
qsizetype pastSeparator(QByteArrayView bytes, qsizetype at) {
    if (at >= bytes.size())
        return at;
    if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n')
        return at + 2;
    return at + 1;
}

// Takes the value at the reading position apart from its separators, the way the roster
// format's reader does. Code page 932 trail bytes are never a comma, a double quote, CR or LF,
// so the bytes can be split before they are decoded.
class ValueScanner {
public:
    ValueScanner(QByteArrayView bytes, bool wholeFile)
        : m_bytes(bytes)
        , m_wholeFile(wholeFile) {}

    // The bytes of value `number` (1-25), or the reason there is no such value.
    Result<QByteArrayView> next(int number) {
        if (m_position >= m_bytes.size())
            return cutShort(
                QStringLiteral("値が 25 個ありません（%1 個で終わっています）。").arg(number - 1));
        return m_bytes[m_position] == '"' ? quoted(number) : plain();
    }

    // Where the next value starts.
    qsizetype position() const { return m_position; }

private:
    Result<QByteArrayView> quoted(int number) {
        const qsizetype open = m_position;
        const qsizetype close = m_bytes.indexOf('"', open + 1);
        if (close < 0)
            return cutShort(QStringLiteral("%1 番目の値に閉じる「\"」がありません。").arg(number));
        // Whatever stands between the closing quote and the next separator is dropped.
        m_position = pastSeparator(m_bytes, fieldEnd(m_bytes, close + 1));
        return Result<QByteArrayView>::success(m_bytes.sliced(open + 1, close - open - 1));
    }

    Result<QByteArrayView> plain() {
        const qsizetype start = m_position;
        const qsizetype end = fieldEnd(m_bytes, start);
        // Bytes cut off at the read limit may go on beyond it: such a value is not complete.
        if (end == m_bytes.size() && !m_wholeFile)
            return beyondReadLimit();
        m_position = pastSeparator(m_bytes, end);
        return Result<QByteArrayView>::success(m_bytes.sliced(start, end - start));
    }

    Result<QByteArrayView> cutShort(const QString &problem) const {
        return m_wholeFile ? Result<QByteArrayView>::failure(problem) : beyondReadLimit();
    }

    static Result<QByteArrayView> beyondReadLimit() {
        return Result<QByteArrayView>::failure(
            QStringLiteral("先頭の 1 MiB に 25 個の値がありません。"));
    }

    QByteArrayView m_bytes;
    bool m_wholeFile;
    qsizetype m_position = 0;
};

Result<QString> decodeValue(QByteArrayView bytes, int number) {
    if (bytes.contains('\0'))
        return Result<QString>::failure(
            QStringLiteral("%1 番目の値に NUL 文字があります。").arg(number));
    DecodedText decoded = decodeCodePage932(bytes);
    if (!decoded.ok())
        return Result<QString>::failure(
            QStringLiteral("Shift_JIS のテキストではありません（%1 番目の値）。").arg(number));
    return Result<QString>::success(std::move(decoded.text));
}

// A file saved in a Unicode form names itself with its first bytes.
Problem unicodeMark(QByteArrayView bytes) {
    const QString problem =
        QStringLiteral("%1 で保存されています（メンバー表は Shift_JIS のファイルです）。");
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return problem.arg(QStringLiteral("UTF-16"));
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return problem.arg(QStringLiteral("UTF-8"));
    return std::nullopt;
}

// The values read, and where in the bytes each one starts.
struct ScannedRoster {
    RosterValues values;
    std::array<qsizetype, RosterSize> starts{};
};

Result<ScannedRoster> scanRoster(QByteArrayView bytes, bool wholeFile) {
    if (const Problem mark = unicodeMark(bytes))
        return Result<ScannedRoster>::failure(*mark);
    ValueScanner scanner(bytes, wholeFile);
    ScannedRoster roster;
    for (int number = 1; number <= RosterSize; ++number) {
        roster.starts[number - 1] = scanner.position();
        const Result<QByteArrayView> raw = scanner.next(number);
        if (!raw.ok())
            return Result<ScannedRoster>::failure(raw.problem());
        Result<QString> value = decodeValue(raw.value(), number);
        if (!value.ok())
            return Result<ScannedRoster>::failure(value.problem());
        roster.values[number - 1] = std::move(value.value());
    }
    return Result<ScannedRoster>::success(std::move(roster));
}

Result<RosterValues> readFailure(const QString &path, const QString &reason) {
    return Result<RosterValues>::failure(
        QStringLiteral("「%1」を読み込めません。%2").arg(forMessage(path), reason));
}

// The first few of many, so that a message stays short: "1・2・3 行目ほか 8 行".
constexpr qsizetype NamedAtMost = 5;

QString unwritableProblem(const QStringList &characters, qsizetype moreCharacters,
                          const QStringList &lines, qsizetype moreLines) {
    const QString linesPart =
        lines.join(QStringLiteral("・")) + QStringLiteral(" 行目") +
        (moreLines > 0 ? QStringLiteral("ほか %1 行").arg(moreLines) : QString());
    const QString charactersPart =
        characters.join(QStringLiteral("、")) +
        (moreCharacters > 0 ? QStringLiteral("ほか %1 文字").arg(moreCharacters) : QString());
    return QStringLiteral("プレビューの %1に Shift_JIS で書けない文字があります：%2。")
        .arg(linesPart, charactersPart);
}

// Gathers the characters code page 932 cannot hold, line by line, naming only the first few.
class UnwritableCharacters {
public:
    void add(qsizetype lineNumber, const QStringList &characters) {
        if (m_lines.size() < NamedAtMost)
            m_lines.append(QString::number(lineNumber));
        else
            ++m_moreLines;
        for (const QString &character : characters) {
            if (m_seen.contains(character))
                continue;
            m_seen.insert(character);
            if (m_named.size() < NamedAtMost)
                m_named.append(characterForMessage(character));
        }
    }

    bool any() const { return !m_lines.isEmpty(); }

    QString problem() const {
        return unwritableProblem(m_named, m_seen.size() - m_named.size(), m_lines, m_moreLines);
    }

private:
    QStringList m_lines;
    qsizetype m_moreLines = 0;
    QSet<QString> m_seen;
    QStringList m_named;
};

// The line of the roster bytes that `offset` falls in, counted from 1. Every line of bytes a
// save writes ends in CR LF.
qsizetype lineAt(QByteArrayView bytes, qsizetype offset) {
    return std::count(bytes.begin(), bytes.begin() + offset, '\n') + 1;
}

// Why Kicktalk would refuse the 25 values of roster bytes that hold them: they run past its read
// limit, or one is longer than a name cell. Fewer than 25 values are no concern here.
Problem refusedByReader(QByteArrayView bytes) {
    const Result<ScannedRoster> whole = scanRoster(bytes, true);
    if (!whole.ok())
        return std::nullopt;
    if (bytes.size() > RosterReadLimit && !scanRoster(bytes.first(RosterReadLimit), false).ok())
        return QStringLiteral(
                   "プレビューの 25 個の値が先頭の 1 MiB に収まりません（%1 行目で超えます）。")
            .arg(lineAt(bytes, RosterReadLimit));
    for (int row = 0; row < RosterSize; ++row) {
        if (whole.value().values[row].size() > RosterValueLength)
            return QStringLiteral("プレビューの %1 行目の値が長すぎます（%2 文字まで）。")
                .arg(lineAt(bytes, whole.value().starts[row]))
                .arg(RosterValueLength);
    }
    return std::nullopt;
}

bool holdsLineBreak(const QString &text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == u'\r' || c == u'\n' || c == QChar::LineSeparator ||
               c == QChar::ParagraphSeparator;
    });
}

// A box text as one line of the roster, or the reason it cannot be one.
Result<QString> rosterLine(const QString &box, int row) {
    const QString refused = QStringLiteral("%1は%2ため、メンバー表に書けません。");
    const bool comma = box.contains(u',');
    if (box.startsWith(u'"'))
        return Result<QString>::failure(
            refused.arg(rosterBoxName(row), QStringLiteral("「\"」で始まる")));
    if (comma && box.contains(u'"'))
        return Result<QString>::failure(
            refused.arg(rosterBoxName(row), QStringLiteral("「,」と「\"」を両方含む")));
    if (holdsLineBreak(box))
        return Result<QString>::failure(
            refused.arg(rosterBoxName(row), QStringLiteral("改行を含む")));
    if (box.contains(QChar::Null))
        return Result<QString>::failure(
            QStringLiteral("%1は NUL 文字を含むため、メンバー表に書けません。")
                .arg(rosterBoxName(row)));
    return Result<QString>::success(comma ? QLatin1Char('"') + box + QLatin1Char('"') : box);
}

} // namespace

Result<RosterValues> readRoster(QByteArrayView bytes, bool wholeFile) {
    if (!codePage932Available())
        return Result<RosterValues>::failure(ConverterMissing);
    Result<ScannedRoster> scanned = scanRoster(bytes, wholeFile);
    if (!scanned.ok())
        return Result<RosterValues>::failure(scanned.problem());
    return Result<RosterValues>::success(std::move(scanned).value().values);
}

Result<RosterValues> readRosterFile(const QString &path) {
    const Result<FileStart> start = readOrdinaryFile(path, RosterReadLimit);
    if (!start.ok())
        return readFailure(path, start.problem());
    Result<RosterValues> read = readRoster(start.value().bytes, start.value().wholeFile);
    return read.ok() ? read : readFailure(path, read.problem());
}

Problem tooLongForBoxes(const RosterValues &values, int limit, const QString &path) {
    for (int row = 0; row < RosterSize; ++row) {
        if (values[row].size() > limit)
            return QStringLiteral(
                       "「%1」を読み込めません。%2 番目の値が長すぎます（%3 文字まで）。")
                .arg(forMessage(path), QString::number(row + 1), QString::number(limit));
    }
    return std::nullopt;
}

Result<QString> composeRoster(const RosterValues &boxes) {
    QStringList lines;
    for (int row = 0; row < RosterSize; ++row) {
        Result<QString> line = rosterLine(boxes[row], row);
        if (!line.ok())
            return line;
        lines.append(line.value());
    }
    return Result<QString>::success(lines.join(QStringLiteral("\r\n")));
}

Result<QByteArray> rosterBytes(const QString &text) {
    if (!codePage932Available())
        return Result<QByteArray>::failure(ConverterMissing);
    const QStringList lines = withCrLf(text).split(QStringLiteral("\r\n"));
    QByteArray bytes;
    UnwritableCharacters unwritable;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].contains(QChar::Null))
            return Result<QByteArray>::failure(
                QStringLiteral("プレビューの %1 行目に NUL 文字があります。").arg(i + 1));
        const EncodedText line = encodeCodePage932(lines[i]);
        if (!line.unwritable.isEmpty())
            unwritable.add(i + 1, line.unwritable);
        else if (!unwritable.any())
            bytes += line.bytes + "\r\n";
    }
    if (unwritable.any())
        return Result<QByteArray>::failure(unwritable.problem());
    return Result<QByteArray>::success(bytes);
}

Problem saveRoster(const QString &path, const QString &text) {
    const Result<QByteArray> bytes = rosterBytes(text);
    if (!bytes.ok())
        return saveFailure(path, bytes.problem());
    if (const Problem refused = refusedByReader(bytes.value()))
        return saveFailure(path, *refused);
    return saveWholeFile(path, bytes.value());
}

int rosterValueCount(QByteArrayView bytes) {
    ValueScanner scanner(bytes, true);
    int counted = 0;
    for (int number = 1; scanner.position() < bytes.size(); ++number) {
        const Result<QByteArrayView> value = scanner.next(number);
        // A value the reader cannot take ends its reading; one past the 25th is text it drops.
        if (!value.ok()) {
            if (number > RosterSize)
                counted = number;
            break;
        }
        if (number <= RosterSize || !value.value().isEmpty())
            counted = number;
    }
    return counted;
}

QString rosterRowName(int row) {
    if (row == RosterSize - 2)
        return QStringLiteral("監督");
    if (row == RosterSize - 1)
        return QStringLiteral("チーム名");
    return QStringLiteral("選手 %1").arg(row + 1);
}

QString rosterBoxName(int row) {
    // A number is set off by blanks: "選手 4 の欄", but "監督の欄".
    const QString separator = row < RosterSize - 2 ? QStringLiteral(" ") : QString();
    return rosterRowName(row) + separator + QStringLiteral("の欄");
}
