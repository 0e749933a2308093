#include "common/files/file_names.h"

// Linux's file systems take a name of up to 255 bytes.
qsizetype fileNameLength(const QString &name) {
    return name.toUtf8().size();
}

QString fileNameLimitText() {
    return QStringLiteral("%1 バイト（全角の文字ならおよそ %2 文字）")
        .arg(FileNameLimit)
        .arg(FileNameLimit / 3);
}
