/*
 * Checks names against the limit and cuts them to it, leaving the unit of length to
 * fileNameLength().
 */
#include "common/files/file_names.h"

#include <QTextBoundaryFinder>

bool fitsInAFileName(const QString &name) {
    return fileNameLength(name) <= FileNameLimit;
}

QString fileNameTooLong() {
    return QStringLiteral("ファイル名が長すぎます。拡張子を含めて %1までです。")
        .arg(fileNameLimitText());
}

QString fittedFileName(const QString &stem, const QString &suffix) {
    if (fitsInAFileName(stem + suffix))
        return stem + suffix;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, stem);
    qsizetype fits = 0;
    // toNextBoundary() gives -1 past the end. When not even one character fits, `fits` stays 0 and
    // the suffix is returned alone.
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        if (!fitsInAFileName(stem.first(end) + suffix))
            break;
        fits = end;
    }
    return stem.first(fits) + suffix;
}
