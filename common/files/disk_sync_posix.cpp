#include "common/files/disk_sync.h"

#include <QFileDevice>

#include <unistd.h>

bool syncToDisk(QFileDevice &file) {
    return ::fdatasync(file.handle()) == 0;
}
