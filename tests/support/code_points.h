#pragma once

#include <QString>
#include <QStringList>

// A text as its code points, "U+0032 U+006E ...", so that a failing comparison shows exactly
// which character differs, also between look-alikes.
inline QString codePoints(const QString &text) {
    QStringList points;
    for (char32_t point : text.toUcs4())
        points.append(QStringLiteral("U+%1").arg(uint(point), 4, 16, QLatin1Char('0')).toUpper());
    return points.join(QLatin1Char(' '));
}

// Compares two texts code point by code point.
#define COMPARE_TEXT(actual, expected) QCOMPARE(codePoints(actual), codePoints(expected))
