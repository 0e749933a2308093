#pragma once

#include "common/result.h"

#include <QByteArray>
#include <QString>

class QFileDevice;
class QSaveFile;

// Saving a whole file that the operator chose: Rosterpad's rosters and Kicktalk's match log are
// saved through here, so that every write is checked and every failure worded once.

// Replaces the file at `path` with `bytes`, all or nothing: the bytes go into a new file beside
// it, which takes its place only once every byte is written. What is there but no ordinary file
// (a pipe, a device, a socket, also behind a link) is never replaced; a link to an ordinary file
// writes that file. Where only the folder may not be written, the file itself is emptied and
// written (not on Windows): a failure then leaves it cut, and says so. A failure names the file
// and the cause.
Problem saveWholeFile(const QString &path, const QByteArray &bytes);

// Writes `bytes` into `file`, an open QSaveFile, and puts it in place of the file it replaces:
// only once every byte is written and flushed, since Qt 6.4's commit() would put a short file in
// place too. A failure leaves nothing new behind and gives its reason (see writeFailureReason).
Problem writeAndCommit(QSaveFile &file, const QByteArray &bytes);

// "「<path>」に保存できません。<reason>": how every failed save begins.
QString saveFailure(const QString &path, const QString &reason);

// Why writing `size` bytes to `path` failed, as a sentence: a folder of that name, the folder
// gone, a read-only drive, a full disk, a folder or a file that may not be written, or else what
// `file` (if any) reports.
QString writeFailureReason(const QString &path, qint64 size, const QFileDevice *file);
