#pragma once

// Waits until what was written to the open file `handle` (QFileDevice::handle()) is on the disk
// itself: the data and what finding it needs. False when the system reports that it could not
// be (a full disk, a failing drive). Safe to call from another thread than the one writing, for
// a file kept open meanwhile.
bool syncToDisk(int handle);
