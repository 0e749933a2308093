#pragma once

#include <QString>

// What the operator typed, as a message quotes it: a pasted page of text is cut short, after
// a whole character, with "…".
QString quotedText(const QString &typed);
