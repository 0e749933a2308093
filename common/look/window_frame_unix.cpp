#include "common/look/window_frame.h"

#include <QWindow>

// The window manager's frame, as it tells Qt.
QMargins drawnFrame(const QWindow *window) {
    return window ? window->frameMargins() : QMargins();
}
