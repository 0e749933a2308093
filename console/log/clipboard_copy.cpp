#include "console/log/clipboard_copy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QString>

namespace {

struct LastCopy {
    quint64 number = 0;
    QString text;
    // Its data while the clipboard keeps it. The clipboard deletes it once something else
    // takes its place, and hands out other data for another program's copy, so asking whether
    // it still stands asks nothing of another program.
    QPointer<QMimeData> data;
};

LastCopy &lastCopy() {
    static LastCopy copy;
    return copy;
}

} // namespace

void copyToClipboard(const QString &text) {
    auto *data = new QMimeData;
    data->setText(text);
    LastCopy &last = lastCopy();
    ++last.number;
    last.text = text;
    last.data = data;
    QGuiApplication::clipboard()->setMimeData(data);
}

quint64 copiesMade() {
    return lastCopy().number;
}

QString lastCopiedText() {
    return lastCopy().text;
}

void takeOffClipboard(const QString &text) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    const LastCopy &last = lastCopy();
    if (last.data && clipboard->mimeData() == last.data && last.text == text)
        clipboard->clear();
}
