#pragma once

#include <QString>

// The longest file name the system's file systems take, as fileNameLength() measures it: 255
// bytes of UTF-8 on Linux's, 255 UTF-16 code units on NTFS.
constexpr qsizetype FileNameLimit = 255;

// The length of a file name as this system's file systems measure it (file_name_length_*.cpp).
qsizetype fileNameLength(const QString &name);
// FileNameLimit in the unit fileNameLength() counts, as the operator reads it.
QString fileNameLimitText();

// Whether a file of the name `name` (no folder) can be made, as far as its length goes.
bool fitsInAFileName(const QString &name);

// Why a name that does not fit cannot be a file's, as a sentence.
QString fileNameTooLong();

// `stem` followed by `suffix`, the stem cut after its last whole character (never inside one that
// combining marks make) for which the whole name still fits.
QString fittedFileName(const QString &stem, const QString &suffix);
