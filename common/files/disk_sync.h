#pragma once

class QFileDevice;

// Waits until what was written to `file`, an open file, is on the disk itself: the data and
// what finding it needs. False when the system reports that it could not be (a full disk, a
// failing drive). Safe to call from another thread than the one writing, on a file kept open.
bool syncToDisk(QFileDevice &file);
