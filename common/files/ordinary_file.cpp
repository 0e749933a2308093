/*
 * Words the reasons a read or save gives for failing; the two that take a system error put its
 * text in brackets, and none names the file.
 */
#include "common/files/ordinary_file.h"

namespace FileReasons {

QString missing() {
    return QStringLiteral("ファイルがありません。");
}

QString folder() {
    return QStringLiteral("フォルダーです。");
}

QString notOrdinary() {
    return QStringLiteral("普通のファイルではありません。");
}

QString notPermitted() {
    return QStringLiteral("読み取りが許されていません。");
}

QString cannotOpen(const QString &systemError) {
    return QStringLiteral("開けません（%1）。").arg(systemError);
}

QString readFailed(const QString &systemError) {
    return QStringLiteral("読み取りに失敗しました（%1）。").arg(systemError);
}

} // namespace FileReasons
