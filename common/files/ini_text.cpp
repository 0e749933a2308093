/*
 * Indexes the top-level entries of an INI file by byte position, so that a change replaces only
 * the bytes of the lines concerned. The constructor splits the bytes into lines and records where
 * each entry and its value lie; a value is unescaped only when value() asks for it. changed()
 * builds new bytes from those positions, parses them afresh and compares the two readings before
 * handing them out. The recorded positions hold only for the bytes they were read from, so edited
 * text always goes through a new IniText. iniEscapedText() is the counterpart of unescaped(), and
 * the two must agree.
 */
#include "common/files/ini_text.h"

#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

bool isIniSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Takes a UTF-16 unit, so that a character beyond ASCII is not narrowed into a digit. Callers with
// a plain char go through uchar first, which keeps bytes above 0x7f from being sign-extended.
bool isHexDigit(char16_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Expects a hex digit. Setting bit 0x20 folds capitals to small letters: "B" becomes "b", which
// gives 11.
int hexValue(char c) {
    return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
}

// One line as QSettings reads it: a quoted value may run over line breaks, a backslash takes the
// character after it along, and a ";" outside quotes ends the line, the rest of it a comment.
struct IniLine {
    qsizetype start = 0;
    // Up to the line break or comment, with any blanks before it still counted.
    qsizetype size = 0;
    qsizetype equals = -1; // where the first "=" outside quotes stands, if anywhere
};

// Reads the line from `pos` on, leaving `pos` just past it; false at the end of the data.
bool readIniLine(QByteArrayView data, qsizetype &pos, IniLine &line) {
    const qsizetype size = data.size();
    bool inQuotes = false;
    line.equals = -1;
    line.start = pos;
    while (line.start < size && isIniSpace(data[line.start]))
        ++line.start;
    qsizetype i = line.start;
    while (i < size) {
        const char c = data[i++];
        if (c == '=') {
            // Only the first one splits key from value: in `a=b=c` the key is `a` and the value
            // `b=c`.
            if (!inQuotes && line.equals < 0)
                line.equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == line.start + 1) {
                ++line.start;
            } else if (!inQuotes) {
                --i;
                break;
            }
        } else if (c == '\\') {
            // Taking the next character here keeps an escaped quote from switching `inQuotes`, and
            // an escaped line break from ending the line.
            if (i < size) {
                const char next = data[i++];
                // \n, \r, \r\n and \n\r each end a line
                if (i < size &&
                    ((next == '\n' && data[i] == '\r') || (next == '\r' && data[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ';') {
            if (i == line.start + 1) { // a comment line
                while (i < size && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < size && isIniSpace(data[i]))
                    ++i;
                // A comment line is never returned: the same call goes on with the line after it,
                // so an empty line can only mean the end of the data.
                line.start = i;
            } else if (!inQuotes) {
                // Steps back onto the ";", so that the next call starts there and passes over it
                // as a comment line. For `a=1 ;x` this call returns `a=1 ` with its blank.
                --i;
                break;
            }
        }
    }
    pos = i;
    line.size = i - line.start;
    return line.size > 0;
}

// The name of the section that `header` ("[...]") starts: what stands inside the brackets.
QByteArrayView sectionName(QByteArrayView header) {
    // The header starts with "[", so a "]" stands at 1 or later and there is always a first
    // character to slice off. Without a "]" the whole rest of the line is the name.
    const qsizetype close = header.indexOf(']');
    return header.first(close < 0 ? header.size() : close).sliced(1).trimmed();
}

bool isGeneral(QByteArrayView section) {
    return section.compare(QByteArrayView("general"), Qt::CaseInsensitive) == 0;
}

// Used in both directions: unescaped() looks up `written`, iniEscapedText() looks up `meant`.
constexpr struct {
    char written;
    char meant;
} EscapeCodes[] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
                   {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};

// The blanks at the end of `text` from `limit` on go: an unquoted value ends at its last
// character that is no blank.
void chopTrailingBlanks(QString &text, qsizetype limit) {
    qsizetype end = text.size();
    while (end > limit && (text.at(end - 1) == u' ' || text.at(end - 1) == u'\t'))
        --end;
    text.truncate(end);
}

// A value's text as QSettings reads it: quotes, backslash escapes and, outside quotes, commas
// that make it a list of texts.
struct Unescaped {
    QString text;
    QStringList list;
    bool isList = false;
};

Unescaped unescaped(QByteArrayView value) {
    Unescaped out;
    // One decoder for the whole value, as QSettings has: a byte order mark at its start is
    // dropped, one further on kept.
    QStringDecoder utf8(QStringDecoder::Utf8);
    bool inQuotes = false;
    // Whether the current list item has had a quote anywhere; its trailing blanks are then left
    // alone.
    bool currentQuoted = false;
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < value.size() && (value[i] == ' ' || value[i] == '\t'))
            ++i;
    };
    // Reads digits for as long as they come, keeping the low 16 bits. An octal escape has its
    // first digit already consumed, hence `first`: `\101` starts at 1, goes on to 8 and ends at
    // 65, an "A".
    auto readNumber = [&](int base, char16_t first) {
        char16_t number = first;
        while (i < value.size()) {
            const char c = value[i];
            const bool digit = base == 16 ? isHexDigit(uchar(c)) : c >= '0' && c <= '7';
            if (!digit)
                break;
            number = char16_t(number * base + hexValue(c));
            ++i;
        }
        out.text += QChar(number);
    };
    skipBlanks();
    // Text before this position came from an escape or a closed quote and keeps its blanks: in
    // `x\t  ` the limit is 2 after the escape, so the tab stays and the two spaces go.
    qsizetype chopLimit = 0;
    bool endsInEscape = false; // a backslash at the very end: nothing is chopped
    while (i < value.size()) {
        const char c = value[i];
        if (c == '\\') {
            if (++i >= value.size()) {
                endsInEscape = true;
                break;
            }
            const char code = value[i++];
            const auto named = std::find_if(std::begin(EscapeCodes), std::end(EscapeCodes),
                                            [code](const auto &e) { return e.written == code; });
            if (named != std::end(EscapeCodes)) {
                out.text += QLatin1Char(named->meant);
            } else if (code == 'x') {
                // With no hex digit after it, `\x` adds nothing to the text.
                if (i < value.size() && isHexDigit(uchar(value[i])))
                    readNumber(16, 0);
            } else if (code >= '0' && code <= '7') {
                readNumber(8, char16_t(code - '0'));
            } else if ((code == '\n' || code == '\r') && i < value.size() &&
                       (value[i] == '\n' || value[i] == '\r') && value[i] != code) {
                ++i; // a line continued
            }
            chopLimit = out.text.size();
        } else if (c == '"') {
            ++i;
            currentQuoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes) {
                // Blanks between a closing quote and the next comma or the end belong to no item.
                skipBlanks();
                chopLimit = out.text.size();
            }
        } else if (c == ',' && !inQuotes) {
            if (!currentQuoted)
                chopTrailingBlanks(out.text, chopLimit);
            out.isList = true;
            // Empties the text for the next item, and the resets below make quoting and limit
            // count per item: `"a ", b ` gives "a " with its blank and "b" without.
            out.list.append(std::exchange(out.text, QString()));
            currentQuoted = false;
            ++i;
            skipBlanks();
            chopLimit = 0;
        } else {
            // Starts past `c`, since a comma inside quotes also lands here and must be consumed
            // for the loop to advance. Runs break only at ASCII characters, so no well-formed
            // UTF-8 sequence is split.
            qsizetype j = i + 1;
            while (j < value.size() && value[j] != '\\' && value[j] != '"' && value[j] != ',')
                ++j;
            out.text += utf8.decode(value.sliced(i, j - i));
            i = j;
        }
    }
    if (!currentQuoted && !endsInEscape)
        chopTrailingBlanks(out.text, chopLimit);
    // Commas only store the item before them, so the last one is added here, even when empty: `a,`
    // is a list of two.
    if (out.isList)
        out.list.append(out.text);
    return out;
}

bool isUtf8(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString decoded = utf8.decode(bytes);
    return !utf8.hasError();
}

// The forms in which QSettings writes a value that is no string.
constexpr QLatin1String TypedForms[] = {
    QLatin1String("@ByteArray("), QLatin1String("@Variant("), QLatin1String("@DateTime("),
    QLatin1String("@Rect("),      QLatin1String("@Size("),    QLatin1String("@Point("),
    QLatin1String("@Invalid("),
};

IniValue valueOf(QByteArrayView written) {
    const Unescaped read = unescaped(written);
    IniValue value;
    // Checked on the raw bytes, since a U+FFFD in the decoded text could also have been written in
    // the file as such.
    value.wellFormed = isUtf8(written);
    if (read.isList) {
        value.form = IniValue::Form::NotText;
        value.text = read.list.join(u',');
        return value;
    }
    value.form = IniValue::Form::Text;
    value.text = read.text;
    if (!read.text.startsWith(u'@'))
        return value;
    if (read.text.startsWith(QLatin1String("@@"))) {
        // Undoes the doubling: `@@home` is the text "@home".
        value.text = read.text.mid(1);
    } else if (read.text.endsWith(u')')) {
        const QLatin1String string("@String(");
        if (read.text.startsWith(string)) {
            // Drops the eight characters of the prefix and the closing bracket: `@String(a)` gives
            // "a".
            value.text = read.text.sliced(string.size()).chopped(1);
            return value;
        }
        for (const QLatin1String form : TypedForms) {
            if (read.text.startsWith(form))
                value.form = IniValue::Form::NotText;
        }
    }
    // Anything else that starts with "@", such as `@home`, stays a text as it stands.
    return value;
}

// Writes no leading zeros and no fixed width, so the reader finds the end of the number only at
// the first character that is no hex digit.
QByteArray hexEscape(char16_t c) {
    return QByteArrayLiteral("\\x") + QByteArray::number(c, 16);
}

} // namespace

IniText::IniText(QByteArray bytes)
    : m_bytes(std::move(bytes)) {
    readEntries();
}

void IniText::readEntries() {
    const QByteArrayView data(m_bytes);
    if (data.startsWith("\xef\xbb\xbf"))
        m_textStart = 3;
    const qsizetype crlf = data.indexOf("\r\n");
    const qsizetype lf = data.indexOf('\n');
    // The first line break decides: in "a=1\r\n" the pair is at 3 and the line feed at 4, so the
    // file counts as CRLF. A file without line breaks gets "\n".
    m_lineBreak = crlf >= 0 && crlf + 1 == lf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");

    bool topLevel = true;
    qsizetype pos = m_textStart;
    IniLine line;
    while (readIniLine(data, pos, line)) {
        const QByteArrayView text = data.sliced(line.start, line.size);
        if (text.startsWith('[')) {
            // Decided anew at each header, so a second [General] further down adds its entries
            // too, while only the first one's end is remembered.
            topLevel = isGeneral(sectionName(text));
            if (topLevel && m_generalHeaderEnd < 0)
                m_generalHeaderEnd = line.start + line.size;
        } else if (topLevel && line.equals >= 0) {
            // Blanks before a comment are the comment's.
            qsizetype end = line.start + line.size;
            // Stopping just past the "=" keeps `end` from falling before `valueStart` when the
            // value is empty, which rawValue() relies on for a length of at least 0.
            while (end > line.equals + 1 && (data[end - 1] == ' ' || data[end - 1] == '\t'))
                --end;
            // The key is the trimmed bytes as written, with no escapes decoded, and lookups
            // compare against a key's UTF-8 bytes.
            const QByteArray key =
                data.sliced(line.start, line.equals - line.start).trimmed().toByteArray();
            // The index is taken before the append below, so it is that of the entry about to be
            // added.
            m_byKey[key].append(m_entries.size());
            m_entries.append({key, line.start, end, line.equals + 1});
        }
    }
}

QByteArrayView IniText::rawValue(const Entry &entry) const {
    return QByteArrayView(m_bytes).sliced(entry.valueStart, entry.end - entry.valueStart);
}

// The pointer leads into `m_entries`, so it must not outlive this object. A key in the map has at
// least one index, which makes constLast() valid.
const IniText::Entry *IniText::lastEntry(const QByteArray &key) const {
    const auto found = m_byKey.constFind(key);
    return found == m_byKey.cend() ? nullptr : &m_entries[found->constLast()];
}

IniValue IniText::value(const QString &key) const {
    const Entry *entry = lastEntry(key.toUtf8());
    return entry ? valueOf(rawValue(*entry)) : IniValue();
}

// `change.text` must be set; edited() comes here only for changes that are no removals.
QByteArray IniText::entryLine(const IniChange &change) {
    return change.key.toUtf8() + '=' + iniEscapedText(*change.text);
}

// Tests the pair first so that CRLF goes as one break. Where a comment follows the entry, nothing
// is skipped: removing `k=1 ;note` leaves ` ;note` on its line.
qsizetype IniText::pastLineBreak(qsizetype pos) const {
    if (QByteArrayView(m_bytes).sliced(pos).startsWith("\r\n"))
        return pos + 2;
    if (pos < m_bytes.size() && (m_bytes[pos] == '\n' || m_bytes[pos] == '\r'))
        return pos + 1;
    return pos;
}

qsizetype IniText::lineEnd(qsizetype pos) const {
    while (pos < m_bytes.size() && m_bytes[pos] != '\n' && m_bytes[pos] != '\r')
        ++pos;
    return pos;
}

std::optional<QByteArray> IniText::changed(const QList<IniChange> &changes) const {
    QByteArray out = edited(changes);
    // Parses the result from scratch, since an edit can alter how later lines are read, not just
    // the ones it touched.
    if (!IniText(out).reads(*this, changes))
        return std::nullopt;
    return out;
}

bool IniText::reads(const IniText &before, const QList<IniChange> &changes) const {
    QHash<QByteArray, std::optional<QString>> made;
    // A later change of the same key overwrites an earlier one, matching the choice edited()
    // makes.
    for (const IniChange &change : changes)
        made.insert(change.key.toUtf8(), change.text);
    for (auto change = made.cbegin(); change != made.cend(); ++change) {
        const IniValue now = value(QString::fromUtf8(change.key()));
        const bool asMade = change.value()
                                ? now.form == IniValue::Form::Text && now.text == *change.value()
                                : now.form == IniValue::Form::Missing;
        if (!asMade)
            return false;
    }
    for (auto key = before.m_byKey.cbegin(); key != before.m_byKey.cend(); ++key) {
        if (made.contains(key.key()))
            continue;
        const Entry *now = lastEntry(key.key());
        // Untouched keys are compared as raw bytes, so even a value that is no UTF-8 must come
        // through exactly.
        if (!now || rawValue(*now) != before.rawValue(*before.lastEntry(key.key())))
            return false;
    }
    return true;
}

QByteArray IniText::edited(const QList<IniChange> &changes) const {
    // Each edit puts `bytes` in place of the file's bytes from `start` to `end`.
    struct Edit {
        qsizetype start;
        qsizetype end;
        QByteArray bytes;
    };
    QList<Edit> edits;
    QList<QByteArray> added;
    QSet<QString> seen;
    // The last change of a key is the one made.
    for (auto change = changes.crbegin(); change != changes.crend(); ++change) {
        if (seen.contains(change->key))
            continue;
        seen.insert(change->key);
        const QList<qsizetype> entries = m_byKey.value(change->key.toUtf8());
        // A removal counts as already kept, so the loop drops every entry. Otherwise the last
        // entry, the one value() reads, is rewritten and earlier ones go: `k=1`, `x=2`, `k=3` with
        // k set to 9 becomes `x=2`, `k=9`.
        bool kept = !change->text;
        for (auto index = entries.crbegin(); index != entries.crend(); ++index) {
            const Entry &entry = m_entries[*index];
            if (!kept) {
                edits.append({entry.start, entry.end, entryLine(*change)});
                kept = true;
            } else {
                // A line that goes takes its line break with it.
                edits.append({entry.start, pastLineBreak(entry.end), {}});
            }
        }
        if (!kept)
            added.append(entryLine(*change));
    }
    // Edits were gathered key by key, but the copying below moves forward only and needs them by
    // position. They cannot overlap, as each covers a different entry's line.
    std::sort(edits.begin(), edits.end(),
              [](const Edit &a, const Edit &b) { return a.start < b.start; });
    QByteArray out;
    out.reserve(m_bytes.size() + 256);
    qsizetype copied = 0;
    for (const Edit &edit : std::as_const(edits)) {
        out += QByteArrayView(m_bytes).sliced(copied, edit.start - copied);
        out += edit.bytes;
        copied = edit.end;
    }
    out += QByteArrayView(m_bytes).sliced(copied);
    // Positions have shifted, and the last entry may be gone, so the place for new lines is looked
    // up in the edited text.
    return added.isEmpty() ? out : IniText(out).withAdded(added);
}

QByteArray IniText::withAdded(const QList<QByteArray> &lines) const {
    const QByteArray joined = lines.join(m_lineBreak);
    const qsizetype after = !m_entries.isEmpty() ? m_entries.constLast().end : m_generalHeaderEnd;
    QByteArray out = m_bytes;
    // Goes in at the line's end, past any comment there. The leading break starts the new line,
    // and the old break, if there is one, ends it, so a file without a final line break works too.
    if (after >= 0)
        return out.insert(lineEnd(after), m_lineBreak + joined);
    // No top-level part yet: a [General] section ahead of everything else.
    QByteArray section = "[General]" + m_lineBreak + joined + m_lineBreak;
    // A blank line parts the new section from what follows. Inserting at `m_textStart` keeps a
    // byte order mark first.
    if (m_textStart < m_bytes.size())
        section += m_lineBreak;
    return out.insert(m_textStart, section);
}

QByteArray iniEscapedText(const QString &text) {
    // A text that starts with "@" would read as a typed value: QSettings doubles the "@", and
    // wraps a text holding a NUL.
    const QString written = text.contains(QChar::Null) ? QStringLiteral("@String(%1)").arg(text)
                            : text.startsWith(u'@')    ? u'@' + text
                                                       : text;
    QByteArray out;
    out.reserve(written.size() * 3 / 2);
    bool needsQuotes = false;
    bool escapeNextIfDigit = false;
    for (qsizetype i = 0; i < written.size(); ++i) {
        const char16_t c = written.at(i).unicode();
        // Unquoted, these would start a comment, split a list or pass for the key's separator.
        // Quoting changes no escape, so it can wait until the end.
        if (c == ';' || c == ',' || c == '=')
            needsQuotes = true;
        // A hex digit right after a numeric escape would read as part of it.
        if (escapeNextIfDigit && isHexDigit(c)) {
            // The flag stays set, because this escape could be extended by the next digit in turn:
            // U+0001 followed by "ab" becomes `\x1\x61\x62`.
            out += hexEscape(c);
            continue;
        }
        escapeNextIfDigit = false;
        if (QChar::isHighSurrogate(c) && i + 1 < written.size() &&
            QChar::isLowSurrogate(written.at(i + 1).unicode())) {
            // The two halves must be converted together; one at a time, each would count as a lone
            // surrogate.
            out += QStringView(written).sliced(i, 2).toUtf8();
            ++i;
            continue;
        }
        switch (c) {
        case '\0':
            // Read back as an octal number, so a following digit could join it as well.
            out += "\\0";
            escapeNextIfDigit = true;
            continue;
        case '"':
        case '\\':
            out += '\\';
            out += char(c);
            continue;
        default:
            break;
        }
        // The bound of 0x20 leaves out the printable entries of the table, so "?" and "'" are
        // written plain.
        const auto named = std::find_if(std::begin(EscapeCodes), std::end(EscapeCodes),
                                        [c](const auto &e) { return e.meant == c && c < 0x20; });
        if (named != std::end(EscapeCodes)) {
            out += '\\';
            out += named->written;
        } else if (c <= 0x1f || QChar::isSurrogate(c) || c == QChar::ByteOrderMark) {
            out += hexEscape(c);
            escapeNextIfDigit = true;
        } else {
            out += QStringView(written).sliced(i, 1).toUtf8();
        }
    }
    // Blanks at either end are dropped from an unquoted value, so " a" has to be written as `"
    // a"`.
    if (needsQuotes || out.startsWith(' ') || out.endsWith(' '))
        return '"' + out + '"';
    return out;
}
