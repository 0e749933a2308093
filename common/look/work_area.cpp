#include "common/look/work_area.h"

#include "common/layout/zoom_fit.h"
#include "common/look/window_frame.h"

#include <QScreen>
#include <QWidget>

#include <cmath>

// At a scaling such as 150 % Qt rounds a window's place and its size to the device's pixels
// each on its own, which can put its last row of pixels one past the edge: there, the area ends
// a pixel early.
QRect workArea(const QScreen *screen) {
    const QRect area = screen->availableGeometry();
    const qreal ratio = screen->devicePixelRatio();
    return ratio == std::floor(ratio) ? area : area.adjusted(0, 0, -1, -1);
}

void moveInsideWorkArea(QWidget *window) {
    const QMargins frame = drawnFrame(window->windowHandle());
    const QRect geometry = window->geometry();
    const QRect inside =
        movedInside(geometry.marginsAdded(frame), workArea(window->screen())).marginsRemoved(frame);
    if (inside != geometry)
        window->setGeometry(inside);
}
