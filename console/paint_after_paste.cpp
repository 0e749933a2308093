#include "console/paint_after_paste.h"

#include "console/log/clipboard_copy.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace {

// The longest a repaint waits for the copy to be read: a third of a frame at 60 Hz.
constexpr int LongestHoldMs = 5;

} // namespace

PaintAfterPaste::PaintAfterPaste(QWidget *window)
    : QObject(window)
    , m_window(window) {
    m_longest.setSingleShot(true);
    m_longest.setInterval(LongestHoldMs);
    connect(&m_longest, &QTimer::timeout, this, &PaintAfterPaste::repaintNow);
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons)
        button->installEventFilter(this);
}

void PaintAfterPaste::holdRepaint() {
    // Qt asks for one repaint of the window's changes and for no other while that one is due:
    // taken back, the changes wait until the repaint asked for once the copy has been read.
    QCoreApplication::removePostedEvents(m_window, QEvent::UpdateRequest);
    // A wait is never drawn out by the operations after it.
    if (!m_holding)
        m_longest.start();
    m_holding = true;
    whenCopyRead([self = QPointer(this)] {
        if (self)
            self->repaintNow();
    });
}

void PaintAfterPaste::repaintNow() {
    if (!m_holding)
        return;
    m_holding = false;
    m_longest.stop();
    QCoreApplication::postEvent(m_window, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

bool PaintAfterPaste::eventFilter(QObject *watched, QEvent *event) {
    // A button repaints itself at once as a mouse click lets it go, before it tells of the
    // click. With its updates off until the events waiting have been handled, that repaint is
    // asked for when they are, and waits with the operation's.
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *button = static_cast<QWidget *>(watched);
        if (button->updatesEnabled()) {
            button->setUpdatesEnabled(false);
            QMetaObject::invokeMethod(
                button, [button] { button->setUpdatesEnabled(true); }, Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}
