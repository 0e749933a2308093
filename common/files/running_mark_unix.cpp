#include "common/files/running_mark.h"

// The Debian package's programs are replaced by dpkg, which a running program does not hinder.
void markProgramRunning() {}
