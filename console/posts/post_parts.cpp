#include "console/posts/post_parts.h"

#include "common/text/line_breaks.h"

#include <QList>

namespace {

QString partMark(const QString &number, const QString &count) {
    return u'（' + number + u'/' + count + u'）';
}

// The one character a piece is, or none.
QChar charOf(QStringView piece) {
    return piece.size() == 1 ? piece.front() : QChar();
}

// Whether a line's pieces so far stand inside brackets.
class BracketDepth {
public:
    void pass(QChar piece) {
        if (piece == u'（' || piece == u'(')
            ++m_depth;
        else if ((piece == u'）' || piece == u')') && m_depth > 0)
            --m_depth;
    }
    bool outside() const { return m_depth == 0; }

private:
    int m_depth = 0;
};

// A stretch of a line that goes into a part.
struct Chunk {
    QString text;
    int length;
};

// Cuts a line too long for a part into chunks, front to back.
class LineCutter {
public:
    LineCutter(const QString &line, const CountingRule &rule)
        : m_line(line)
        , m_pieces(countedPieces(line, rule)) {}

    bool done() const { return m_next == m_pieces.size(); }

    // The longest next stretch that fits `room`: the whole rest, or up to the last 「、」 outside
    // brackets. Failing that, when `anywhere`, up to the last two blanks outside brackets, else
    // the last piece that fits, and at least one piece; else nothing.
    std::optional<Chunk> take(int room, bool anywhere) {
        const Ends ends = endsWithin(room);
        End end = ends.furthest;
        if (end.piece < m_pieces.size()) { // the rest does not fit
            if (ends.comma)
                end = *ends.comma;
            else if (!anywhere)
                return std::nullopt;
            else if (ends.blanks)
                end = *ends.blanks;
            else if (end.piece == m_next)
                end = over(end);
        }
        const qsizetype from = m_pieces[m_next].start;
        const CountedPiece &last = m_pieces[end.piece - 1];
        m_next = end.piece;
        m_depth = end.depth;
        return Chunk{m_line.mid(from, last.start + last.size - from), end.length};
    }

private:
    // Where a chunk from the next piece on may end: before the piece `piece`, with the length
    // and the bracket depth there.
    struct End {
        qsizetype piece;
        int length;
        BracketDepth depth;
    };
    // The ends within a room: the furthest, and the last after a 「、」 and after two blanks,
    // each outside brackets.
    struct Ends {
        End furthest;
        std::optional<End> comma;
        std::optional<End> blanks;
    };

    Ends endsWithin(int room) const {
        Ends ends{End{m_next, 0, m_depth}, std::nullopt, std::nullopt};
        End &end = ends.furthest;
        while (end.piece < m_pieces.size() && end.length + m_pieces[end.piece].length <= room) {
            end = over(end);
            if (!end.depth.outside())
                continue;
            const qsizetype passed = end.piece - 1;
            if (pieceChar(passed) == u'、')
                ends.comma = end;
            else if (pieceChar(passed) == u' ' && passed > m_next && pieceChar(passed - 1) == u' ')
                ends.blanks = end;
        }
        return ends;
    }

    // `end` moved on over the piece it stands before.
    End over(End end) const {
        end.length += m_pieces[end.piece].length;
        end.depth.pass(pieceChar(end.piece));
        ++end.piece;
        return end;
    }

    QChar pieceChar(qsizetype piece) const {
        return charOf(QStringView(m_line).mid(m_pieces[piece].start, m_pieces[piece].size));
    }

    const QString &m_line;
    QList<CountedPiece> m_pieces;
    qsizetype m_next = 0;
    BracketDepth m_depth;
};

// Fills parts of at most `capacity` with lines, in order.
class PartFiller {
public:
    PartFiller(const CountingRule &rule, int capacity)
        : m_rule(rule)
        , m_capacity(capacity) {}

    // Adds `line`: to the part at hand when it fits there, else as the start of a new part. A
    // line too long for any part fills the part at hand up to a 「、」 where it can, and goes on
    // in parts of its own.
    void add(const QString &line, int length) {
        if (!m_part.isEmpty() && m_length + 1 + length <= m_capacity) {
            m_part.append(line);
            m_length += 1 + length;
            return;
        }
        if (length <= m_capacity) {
            startPart({line, length});
            return;
        }
        LineCutter cutter(line, m_rule);
        if (!m_part.isEmpty()) {
            if (const std::optional<Chunk> head = cutter.take(m_capacity - m_length - 1, false)) {
                m_part.append(head->text);
                m_length += 1 + head->length;
            }
        }
        while (!cutter.done())
            startPart(*cutter.take(m_capacity, true));
    }

    QList<QStringList> parts() {
        if (!m_part.isEmpty())
            m_parts.append(m_part);
        m_part.clear();
        return m_parts;
    }

private:
    void startPart(const Chunk &chunk) {
        if (!m_part.isEmpty())
            m_parts.append(m_part);
        m_part = {chunk.text};
        m_length = chunk.length;
    }

    const CountingRule &m_rule;
    const int m_capacity;
    QList<QStringList> m_parts;
    QStringList m_part;
    int m_length = 0;
};

} // namespace

QStringList postParts(const QStringList &lines, const CountingRule &rule,
                      std::optional<int> limit) {
    if (!limit)
        return {lines.join(crLf())};
    QStringList counted;
    QList<int> lengths;
    qint64 whole = lines.size() - 1; // the line breaks
    for (const QString &line : lines) {
        counted.append(countedForm(line, rule));
        lengths.append(countedLength(counted.last(), rule));
        whole += lengths.last();
    }
    if (whole <= *limit)
        return {lines.join(crLf())};
    // Room is kept for the widest mark of as many parts as the digits allow, starting from as
    // many as the length needs at least; a post of more parts is filled again with a digit more.
    for (int digits = int(QString::number(whole / *limit).size());; ++digits) {
        const QString widest(digits, u'9');
        PartFiller filler(rule, *limit - postLength(partMark(widest, widest), rule));
        for (qsizetype i = 0; i < counted.size(); ++i)
            filler.add(counted[i], lengths[i]);
        QList<QStringList> parts = filler.parts();
        if (parts.size() > widest.toLongLong())
            continue;
        QStringList texts;
        const QString count = QString::number(parts.size());
        for (qsizetype i = 0; i < parts.size(); ++i) {
            parts[i].last() += partMark(QString::number(i + 1), count);
            texts.append(parts[i].join(crLf()));
        }
        return texts;
    }
}
