#include "console/paint_after_paste.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

// What Qt waits between a window's updates, a third of a frame at 60 Hz.
constexpr int HoldMs = 5;

} // namespace

PaintAfterPaste::PaintAfterPaste(QWidget *window)
    : QObject(window)
    , m_window(window) {
    m_hold.setSingleShot(true);
    m_hold.setInterval(HoldMs);
    connect(&m_hold, &QTimer::timeout, this, &PaintAfterPaste::repaintNow);
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    for (QAbstractButton *button : buttons)
        button->installEventFilter(this);
}

void PaintAfterPaste::holdRepaint() {
    // Qt asks for one repaint of the window's changes and for no other while that one is due:
    // taken back, the changes wait for the repaint asked for when the hold ends. A hold is never
    // drawn out by the operations that follow it.
    QCoreApplication::removePostedEvents(m_window, QEvent::UpdateRequest);
    if (!m_hold.isActive())
        m_hold.start();
}

void PaintAfterPaste::repaintNow() {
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
