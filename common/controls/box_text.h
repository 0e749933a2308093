#pragma once

#include <QString>

class QPlainTextEdit;

// The text of a multi-line box exactly as the box holds it, its blocks apart by U+2029 (which
// withCrLf() and withLf() turn into line breaks). Every reading of a multi-line box goes
// through here: QPlainTextEdit::toPlainText() would turn a no-break space (U+00A0, as in names
// pasted off web pages) into a plain blank.
QString boxText(const QPlainTextEdit *box);
