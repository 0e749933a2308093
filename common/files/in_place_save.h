#pragma once

class QFileInfo;

// Whether a save that could not make its new file beside `target` may write the target itself:
// an ordinary file that may be written, in a folder that may not (the new file needs room
// there). Never on Windows, where a save stays all or nothing.
bool mayWriteInPlace(const QFileInfo &target);
