#pragma once

#include "common/result.h"

#include <QHash>
#include <QString>
#include <QStringList>

// The texts of a line's fields, by the names its template gives them.
using LineFields = QHash<QString, QString>;

// A line template is text with fields named in braces, as "{分}  {チーム}  {選手}  ゴール！";
// "{{" and "}}" stand for the braces themselves. A template of several lines holds them apart
// by CR LF (or any other line break).

// The text a template gives: each field replaced by its text in `fields`. A line of the
// template made of fields alone, whose texts are all empty, is left out, so that a line of
// goals disappears from a post without goals; the lines are joined by CR LF.
QString composeLine(const QString &lineTemplate, const LineFields &fields);

// The longest template, in UTF-16 code units: a line, or a post of several, is far shorter.
constexpr int TemplateLengthLimit = 1000;

// What keeps `lineTemplate` from being used, if anything: more than TemplateLengthLimit
// characters, a control character other than a line break, half of a surrogate pair alone, a
// field not among `known`, a "{" that is never closed, or a line break in a template that is
// one line.
Problem templateProblem(const QString &lineTemplate, const QStringList &known, bool severalLines);
