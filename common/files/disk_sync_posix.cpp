/*
 * Asks fdatasync, which leaves out metadata that reading the data does not need.
 */
#include "common/files/disk_sync.h"

#include <unistd.h>

bool syncToDisk(int handle) {
    return ::fdatasync(handle) == 0;
}
