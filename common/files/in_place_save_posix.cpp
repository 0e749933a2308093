#include "common/files/in_place_save.h"

#include <QFileInfo>

bool mayWriteInPlace(const QFileInfo &target) {
    // QSaveFile writes beside the file a link leads to, so that file's folder is the one.
    const QFileInfo folder(QFileInfo(target.canonicalFilePath()).absolutePath());
    return target.isFile() && target.isWritable() && !folder.isWritable();
}
