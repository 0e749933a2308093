/*
 * Reads the document's raw text, with no special character replaced.
 */
#include "common/controls/box_text.h"

#include <QPlainTextEdit>
#include <QTextDocument>

QString boxText(const QPlainTextEdit *box) {
    return box->document()->toRawText();
}
