#pragma once

#include <QString>

// The longest file name that the file systems of both platforms take, in bytes of UTF-8: Linux's
// take 255 bytes, and NTFS 255 UTF-16 code units, never more than the bytes of UTF-8.
constexpr qsizetype FileNameBytesLimit = 255;

// Whether a file of the name `name` (no folder) can be made, as far as its length goes.
bool fitsInAFileName(const QString &name);

// Why a name that does not fit cannot be a file's, as a sentence.
QString fileNameTooLong();

// `stem` followed by `suffix`, the stem cut after its last whole character (never inside one that
// combining marks make) for which the whole name still fits.
QString fittedFileName(const QString &stem, const QString &suffix);
