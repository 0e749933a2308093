#include "console/lines/line_template.h"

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
    Problem problem;
};

Pieces piecesOf(const QString &lineTemplate) {
    Pieces pieces;
    for (const QString &line : withLf(lineTemplate).split(u'\n')) {
        PieceLine pieceLine;
        QString text;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line.at(i);
            const bool brace = c == u'{' || c == u'}';
            if (brace && i + 1 < line.size() && line.at(i + 1) == c) {
                text += c; // "{{" or "}}"
                ++i;
                continue;
            }
            const qsizetype close = c == u'{' ? line.indexOf(u'}', i + 1) : -1;
            if (close < 0) {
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
