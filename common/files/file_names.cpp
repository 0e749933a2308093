#include "common/files/file_names.h"

#include <QTextBoundaryFinder>

bool fitsInAFileName(const QString &name) {
    return name.toUtf8().size() <= FileNameBytesLimit;
}

QString fileNameTooLong() {
    return QStringLiteral("ファイル名が長すぎます。拡張子を含めて %1 バイト（全角の文字なら"
                          "およそ %2 文字）までです。")
        .arg(FileNameBytesLimit)
        .arg(FileNameBytesLimit / 3);
}

QString fittedFileName(const QString &stem, const QString &suffix) {
    if (fitsInAFileName(stem + suffix))
        return stem + suffix;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, stem);
    qsizetype fits = 0;
    for (qsizetype end = characters.toNextBoundary(); end > 0; end = characters.toNextBoundary()) {
        if (!fitsInAFileName(stem.first(end) + suffix))
            break;
        fits = end;
    }
    return stem.first(fits) + suffix;
}
