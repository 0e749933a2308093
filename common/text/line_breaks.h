#pragma once

#include <QString>

// Texts leave the programs (clipboard, roster files) with CR LF line breaks, while Qt's
// multi-line boxes hold their own: '\n', and U+2028/U+2029 for typed or pasted breaks.

// The line break of the texts that leave the programs, CR LF.
QString crLf();

// Every line break of `text` (CR LF, lone CR, lone LF, U+2028, U+2029) as exactly one CR LF.
QString withCrLf(const QString &text);

// Every line break of `text` as one '\n', the form a multi-line box is given.
QString withLf(const QString &text);
