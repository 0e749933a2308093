#include "roster_file.h"

#include "codepage932.h"
#include "line_breaks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

// Why the file at `path` cannot be opened for reading; nothing when it can be tried.
Problem unopenable(const QFileInfo &info) {
    if (!info.exists())
        return QStringLiteral("ファイルがありません。");
    if (info.isDir())
        return QStringLiteral("フォルダーです。");
    // Pipes and devices could block or never end; a roster is always an ordinary file.
    if (!info.isFile())
        return QStringLiteral("普通のファイルではありません。");
    if (!info.isReadable())
        return QStringLiteral("読み取りが許されていません。");
    return std::nullopt;
}

Result<RosterValues> readFailure(const QString &path, const QString &reason) {
    return Result<RosterValues>::failure(
        QStringLiteral("「%1」を読み込めません。%2").arg(forMessage(path), reason));
}

QString unwritableProblem(const QStringList &characters, const QStringList &lines) {
    QStringList named;
    for (const QString &character : characters)
        named.append(characterForMessage(character));
    return QStringLiteral("プレビューの %1 行目に Shift_JIS で書けない文字があります：%2。")
        .arg(lines.join(QStringLiteral("・")), named.join(QStringLiteral("、")));
}

// Why a save to `path` failed, in the operator's words where the file system tells.
QString saveFailureReason(const QString &path, const QString &errorString) {
    const QFileInfo target(path);
    const QFileInfo folder(target.absolutePath());
    if (target.isDir())
        return QStringLiteral("同じ名前のフォルダーがあります。");
    if (!folder.isDir())
        return QStringLiteral("保存先のフォルダーがありません。");
    if (!folder.isWritable())
        return QStringLiteral("保存先のフォルダーに書き込めません。");
    if (target.exists() && !target.isWritable())
        return QStringLiteral("ファイルが書き込み禁止です。");
    return QStringLiteral("書き込みに失敗しました（%1）。").arg(errorString);
}

QString saveFailure(const QString &path, const QString &reason) {
    return QStringLiteral("「%1」に保存できません。%2").arg(forMessage(path), reason);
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
    return Result<QString>::success(comma ? QLatin1Char('"') + box + QLatin1Char('"') : box);
}

} // namespace

Result<RosterValues> readRoster(QByteArrayView bytes, bool wholeFile) {
    if (!codePage932Available())
        return Result<RosterValues>::failure(ConverterMissing);
    ValueScanner scanner(bytes, wholeFile);
    RosterValues values;
    for (int number = 1; number <= RosterSize; ++number) {
        const Result<QByteArrayView> raw = scanner.next(number);
        if (!raw.ok())
            return Result<RosterValues>::failure(raw.problem());
        Result<QString> value = decodeValue(raw.value(), number);
        if (!value.ok())
            return Result<RosterValues>::failure(value.problem());
        values[number - 1] = std::move(value.value());
    }
    return Result<RosterValues>::success(std::move(values));
}

Result<RosterValues> readRosterFile(const QString &path) {
    if (const Problem closed = unopenable(QFileInfo(path)))
        return readFailure(path, *closed);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return readFailure(path, QStringLiteral("開けません（%1）。").arg(file.errorString()));
    const QByteArray bytes = file.read(RosterReadLimit);
    if (file.error() != QFileDevice::NoError)
        return readFailure(
            path, QStringLiteral("読み取りに失敗しました（%1）。").arg(file.errorString()));
    Result<RosterValues> read = readRoster(bytes, file.atEnd());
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
    QStringList unwritable;
    QStringList badLines;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const EncodedText line = encodeCodePage932(lines[i]);
        bytes += line.bytes + "\r\n";
        if (line.unwritable.isEmpty())
            continue;
        badLines.append(QString::number(i + 1));
        for (const QString &character : line.unwritable) {
            if (!unwritable.contains(character))
                unwritable.append(character);
        }
    }
    if (!unwritable.isEmpty())
        return Result<QByteArray>::failure(unwritableProblem(unwritable, badLines));
    return Result<QByteArray>::success(bytes);
}

Problem saveRoster(const QString &path, const QString &text) {
    const Result<QByteArray> bytes = rosterBytes(text);
    if (!bytes.ok())
        return saveFailure(path, bytes.problem());
    // QSaveFile writes beside the file and renames over it only when everything was written, so
    // a failure leaves an earlier file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return saveFailure(path, saveFailureReason(path, file.errorString()));
    // write() only fills QSaveFile's buffer. A disk that is full shows when the buffer goes out,
    // and commit() (Qt 6.4) would not notice and rename the short file over the earlier one.
    if (file.write(bytes.value()) != bytes.value().size() || !file.flush()) {
        const QString reason = saveFailureReason(path, file.errorString());
        file.cancelWriting();
        return saveFailure(path, reason);
    }
    if (!file.commit())
        return saveFailure(path, saveFailureReason(path, file.errorString()));
    return std::nullopt;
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
