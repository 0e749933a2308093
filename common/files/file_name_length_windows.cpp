#include "common/files/file_names.h"

// NTFS takes a name of up to 255 UTF-16 code units, whatever their bytes in UTF-8.
qsizetype fileNameLength(const QString &name) {
    return name.size();
}

QString fileNameLimitText() {
    return QStringLiteral("%1 文字").arg(FileNameLimit);
}
