#include "common/files/safe_save.h"

#include "common/files/file_names.h"
#include "common/files/in_place_save.h"
#include "common/files/ordinary_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <algorithm>

namespace {

QString forMessage(const QString &path) {
    return QDir::toNativeSeparators(path);
}

// Empties the file and writes `bytes` into it, then reads it back. Not all or nothing: a
// failure part-way leaves a cut file, which the message says.
Problem writeInPlace(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return saveFailure(path, writeFailureReason(path, bytes.size(), &file));
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    const QString reason = written ? QString() : writeFailureReason(path, bytes.size(), &file);
    file.close();
    const QString cut = QStringLiteral("ファイルは途中までしか書かれていません。");
    if (!written)
        return saveFailure(path, reason + cut);
    // A file that may be written but not read is taken as written.
    QFile check(path);
    if (check.open(QIODevice::ReadOnly) && check.read(bytes.size() + 1) != bytes)
        return saveFailure(path, QStringLiteral("読み返した内容が違います。") + cut);
    return std::nullopt;
}

} // namespace

Problem saveWholeFile(const QString &path, const QByteArray &bytes) {
    const QFileInfo target(path);
    // A pipe, a device or a socket would be replaced by a file, or never answer.
    if (target.exists() && !target.isFile() && !target.isDir())
        return saveFailure(path, FileReasons::notOrdinary());
    // QSaveFile writes beside the file and renames over it only when everything was written, so
    // a failure leaves an earlier file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        if (mayWriteInPlace(target))
            return writeInPlace(path, bytes);
        return saveFailure(path, writeFailureReason(path, bytes.size(), &file));
    }
    if (const Problem reason = writeAndCommit(file, bytes))
        return saveFailure(path, *reason);
    return std::nullopt;
}

Problem writeAndCommit(QSaveFile &file, const QByteArray &bytes) {
    // write() may only fill QSaveFile's buffer. A disk that is full shows when the buffer goes
    // out, and commit() would not notice and rename the short file over the earlier one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // Asked while the short file still takes its room on the disk.
        const QString reason = writeFailureReason(file.fileName(), bytes.size(), &file);
        file.cancelWriting();
        file.commit(); // after cancelWriting(), only removes the new file
        return reason;
    }
    if (!file.commit())
        return writeFailureReason(file.fileName(), bytes.size(), &file);
    return std::nullopt;
}

QString saveFailure(const QString &path, const QString &reason) {
    return QStringLiteral("「%1」に保存できません。%2").arg(forMessage(path), reason);
}

QString writeFailureReason(const QString &path, qint64 size, const QFileDevice *file) {
    // A link is written where it leads.
    const QFileInfo given(path);
    const QFileInfo target(given.exists() ? given.canonicalFilePath() : given.absoluteFilePath());
    const QFileInfo folder(target.absolutePath());
    if (target.isDir())
        return QStringLiteral("同じ名前のフォルダーがあります。");
    if (!folder.isDir())
        return QStringLiteral("保存先のフォルダーがありません。");
    // A file may be a mount of its own (written in place), so its own drive is the one.
    const QStorageInfo drive(target.exists() ? target.filePath() : folder.filePath());
    if (drive.isValid() && drive.isReadOnly())
        return QStringLiteral("保存先のドライブは読み取り専用です。");
    // A write that the disk cut short sets no error in Qt: too little room left tells.
    const bool noRoom = drive.isValid() && drive.bytesAvailable() < std::max<qint64>(size, 1);
    if (noRoom || (file && file->error() == QFileDevice::ResourceError))
        return QStringLiteral("ディスクがいっぱいです。");
    if (!folder.isWritable())
        return QStringLiteral("保存先のフォルダーに書き込めません。");
    if (target.exists() && !target.isWritable())
        return QStringLiteral("ファイルが書き込み禁止です。");
    if (!fitsInAFileName(target.fileName()))
        return fileNameTooLong();
    if (!file || file->error() == QFileDevice::NoError)
        return QStringLiteral("書き込みに失敗しました。");
    return QStringLiteral("書き込みに失敗しました（%1）。").arg(file->errorString());
}
