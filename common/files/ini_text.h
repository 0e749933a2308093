#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// The text of an INI file as QSettings reads and writes it, for the settings file both programs
// share: its top-level keys (those before any section and those of [General]) read, and changed
// in place with every other byte of the file kept, comments and values that are no UTF-8
// included.

// What the file holds under one key.
struct IniValue {
    enum class Form { Missing, Text, NotText };
    Form form = Form::Missing;
    // The text; for NotText (a list, or a value QSettings reads as some other type) the value as
    // written, a list's items joined by ",".
    QString text;
    // False when bytes that are no UTF-8 stand in `text` as U+FFFD.
    bool wellFormed = true;
};

// One key's new text, or none when the key is to go.
struct IniChange {
    QString key;
    std::optional<QString> text;
};

// The top-level entries of an INI file, read once.
class IniText {
public:
    explicit IniText(QByteArray bytes);

    // The value of top-level `key`: where the file holds it more than once, the last, as
    // QSettings reads it.
    IniValue value(const QString &key) const;

    // The file with `changes` made: a changed key's line rewritten (its other lines dropped), a
    // removed key's lines dropped, a new key added after the last top-level entry. Every other
    // byte stays as it was. Nothing when the file, so changed, would not read as it should: each
    // change as made and every other key as before (as after a quote never closed, which takes
    // in every line after it).
    std::optional<QByteArray> changed(const QList<IniChange> &changes) const;

private:
    struct Entry {
        QByteArray key;
        qsizetype start;      // where the entry's line starts
        qsizetype end;        // where it ends, before a comment or the line break
        qsizetype valueStart; // just past the "="
    };

    void readEntries();
    QByteArrayView rawValue(const Entry &entry) const;
    // The last entry of `key`, if any.
    const Entry *lastEntry(const QByteArray &key) const;
    QByteArray edited(const QList<IniChange> &changes) const;
    // Whether this text, `changes` made in `before`, reads as it should.
    bool reads(const IniText &before, const QList<IniChange> &changes) const;
    static QByteArray entryLine(const IniChange &change);
    // The file with `lines` added after its last top-level entry.
    QByteArray withAdded(const QList<QByteArray> &lines) const;
    // Past the line break at `pos`, if one stands there.
    qsizetype pastLineBreak(qsizetype pos) const;
    // Where the line that `pos` stands in ends, before its line break.
    qsizetype lineEnd(qsizetype pos) const;

    QByteArray m_bytes;
    QList<Entry> m_entries;
    QHash<QByteArray, QList<qsizetype>> m_byKey; // each key's entries, in the file's order
    qsizetype m_generalHeaderEnd = -1;           // the end of the first [General] line, if any
    qsizetype m_textStart = 0;                   // past a UTF-8 byte order mark
    QByteArray m_lineBreak;                      // the file's own, or "\n"
};

// `text` as QSettings writes a string value: in quotes where it must be, with backslash escapes.
// A lone surrogate, which QSettings would write as U+FFFD, and a U+FEFF, which it would drop at
// the start, are kept as escapes.
QByteArray iniEscapedText(const QString &text);
