#include "console/lines/line_template.h"

#include "common/text/codepage932.h"
#include "common/text/line_breaks.h"
#include "common/text/quoted_text.h"

#include <QList>

namespace {

// A piece of a template's line: a text as it stands, or the name of a field.
struct Piece {
    QString text;
    bool field = false;
};

using PieceLine = QList<Piece>;

// A template taken apart, line by line. A "{" that is never closed stands as text, and is the
// template's problem.
struct Pieces {
    QList<PieceLine> lines;
    // The first one found; `lines` is filled all the same.
    Problem problem;
};

Pieces piecesOf(const QString &lineTemplate) {
    Pieces pieces;
    for (const QString &line : withLf(lineTemplate).split(u'\n')) {
        PieceLine pieceLine;
        QString text;
        // The "}" that the last "{" looked for. No "}" stands between the two, so a later "{"
        // before it finds the same one, and each part of the line is looked through once.
        qsizetype close = -1;
        bool closeLeft = true; // some "}" stands after the last "{"
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line.at(i);
            const bool brace = c == u'{' || c == u'}';
            if (brace && i + 1 < line.size() && line.at(i + 1) == c) {
                text += c; // "{{" or "}}"
                ++i;
                continue;
            }
            if (c == u'{' && closeLeft && close <= i) {
                close = line.indexOf(u'}', i + 1);
                closeLeft = close >= 0;
            }
            if (c != u'{' || !closeLeft) {
                if (c == u'{' && !pieces.problem)
                    pieces.problem = QStringLiteral(
                        "「{」の後に「}」がありません。「{」そのものは「{{」と書きます。");
                text += c;
                continue;
            }
            if (!text.isEmpty())
                pieceLine.append({text, false});
            text.clear();
            pieceLine.append({line.mid(i + 1, close - i - 1), true});
            i = close;
        }
        if (!text.isEmpty())
            pieceLine.append({text, false});
        pieces.lines.append(pieceLine);
    }
    return pieces;
}

// A control character other than a line break, or half of a surrogate pair standing alone:
// neither has a place in a line that is pasted into a post.
Problem characterProblem(const QString &lineTemplate) {
    for (qsizetype i = 0; i < lineTemplate.size(); ++i) {
        const QChar c = lineTemplate.at(i);
        if (c.isHighSurrogate() && i + 1 < lineTemplate.size() &&
            lineTemplate.at(i + 1).isLowSurrogate()) {
            ++i;
            continue;
        }
        const bool lineBreak = c == u'\r' || c == u'\n';
        if (c.isSurrogate())
            return QStringLiteral("%1 文字目に壊れた文字（%2）があります。")
                .arg(i + 1)
                .arg(characterForMessage(c));
        if (c.category() == QChar::Other_Control && !lineBreak)
            return QStringLiteral("%1 文字目の制御文字（%2）は入れられません。")
                .arg(i + 1)
                .arg(characterForMessage(c));
    }
    return std::nullopt;
}

} // namespace

QString composeLine(const QString &lineTemplate, const LineFields &fields) {
    QStringList lines;
    for (const PieceLine &line : piecesOf(lineTemplate).lines) {
        QString composed;
        bool onlyEmptyFields = !line.isEmpty();
        for (const Piece &piece : line) {
            const QString text = piece.field ? fields.value(piece.text) : piece.text;
            if (!piece.field || !text.isEmpty())
                onlyEmptyFields = false;
            composed += text;
        }
        if (!onlyEmptyFields)
            lines.append(composed);
    }
    return lines.join(crLf());
}

Problem templateProblem(const QString &lineTemplate, const QStringList &known, bool severalLines) {
    if (lineTemplate.size() > TemplateLengthLimit)
        return QStringLiteral("文面が長すぎます（%1 文字）。%2 文字までにしてください。")
            .arg(lineTemplate.size())
            .arg(TemplateLengthLimit);
    if (const Problem problem = characterProblem(lineTemplate))
        return problem;
    const Pieces pieces = piecesOf(lineTemplate);
    if (!severalLines && pieces.lines.size() > 1)
        return QStringLiteral("この文面は一行です。改行は入れられません。");
    if (pieces.problem)
        return pieces.problem;
    for (const PieceLine &line : pieces.lines) {
        for (const Piece &piece : line) {
            if (piece.field && !known.contains(piece.text))
                return QStringLiteral("「%1」という項目はありません。")
                    .arg(quotedText(u'{' + piece.text + u'}'));
        }
    }
    return std::nullopt;
}
