/*
 * Refuses every in-place write without looking at the target.
 */
#include "common/files/in_place_save.h"

bool mayWriteInPlace(const QFileInfo &) {
    return false;
}
