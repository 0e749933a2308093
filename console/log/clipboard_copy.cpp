#include "console/log/clipboard_copy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QString>

namespace {

// A copy's data that tells when it is first read.
class CopiedText : public QMimeData {
public:
    void whenRead(std::function<void()> read) { m_read = std::move(read); }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType type) const override {
        if (m_read)
            std::exchange(m_read, nullptr)();
        return QMimeData::retrieveData(mimeType, type);
    }

private:
    mutable std::function<void()> m_read;
};

struct LastCopy {
    quint64 number = 0;
    QString text;
    // Its data while the clipboard keeps it. The clipboard deletes it once something else
    // takes its place, and hands out other data for another program's copy, so asking whether
    // it still stands asks nothing of another program.
    QPointer<CopiedText> data;
};

LastCopy &lastCopy() {
    static LastCopy copy;
    return copy;
}

} // namespace

void copyToClipboard(const QString &text) {
    auto *data = new CopiedText;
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

void whenCopyRead(std::function<void()> read) {
    if (CopiedText *data = lastCopy().data)
        data->whenRead(std::move(read));
}

void takeOffClipboard(const QString &text) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    const LastCopy &last = lastCopy();
    if (last.data && clipboard->mimeData() == last.data && last.text == text)
        clipboard->clear();
}
