/*
 * FlushFileBuffers needs the Win32 handle behind the C runtime's descriptor.
 */
#include "common/files/disk_sync.h"

#include <io.h>
#include <windows.h>

bool syncToDisk(int handle) {
    const auto file = reinterpret_cast<HANDLE>(_get_osfhandle(handle));
    return file != INVALID_HANDLE_VALUE && FlushFileBuffers(file);
}
