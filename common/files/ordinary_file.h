#pragma once

#include "common/result.h"

#include <QByteArray>
#include <QString>

// The start of an ordinary file, as much of it as was asked for.
struct FileStart {
    QByteArray bytes;
    bool wholeFile = false; // the bytes run to the end of the file
};

// Opens `path` once, without waiting for anything (a pipe, a device or a file swapped for one
// never holds the program up), makes sure that what it opened is an ordinary file, and reads at
// most `limit` bytes from that same handle. A symbolic link to an ordinary file is that file.
// A failure is the reason alone, for the caller to put after the file's name.
Result<FileStart> readOrdinaryFile(const QString &path, qsizetype limit);

// The reasons why a file cannot be read, worded once for both platforms.
namespace FileReasons {
QString missing();
QString folder();
QString notOrdinary();
QString notPermitted();
QString cannotOpen(const QString &systemError);
QString readFailed(const QString &systemError);
} // namespace FileReasons
