/*
 * Picks a window's zoom by trying candidates from large to small, and shifts a frame into an area
 * without resizing it.
 */
#include "common/layout/zoom_fit.h"

#include <iterator>

bool fitsInto(const QSize &frame, const QSize &area) {
    return frame.width() <= area.width() && frame.height() <= area.height();
}

int zoomThatFits(int chosen, int smallest, const QSize &area,
                 const std::function<QSize(int zoom)> &frameAt) {
    const auto fits = [&](int zoom) { return fitsInto(frameAt(zoom), area); };
    // With 150 chosen, this tries 150, 125 and 100 before the reduced zooms.
    for (auto step = std::rbegin(Zoom::Steps); step != std::rend(Zoom::Steps); ++step) {
        if (*step <= chosen && fits(*step))
            return *step;
    }
    for (int zoom : Zoom::Reduced) {
        if (zoom >= smallest && fits(zoom))
            return zoom;
    }
    return smallest;
}

QRect movedInside(QRect frame, const QRect &area) {
    if (frame.right() > area.right())
        frame.moveRight(area.right());
    if (frame.bottom() > area.bottom())
        frame.moveBottom(area.bottom());
    // Left and top come last so that they win: in an area from 0 to 99, a frame 120 wide is first
    // moved to left -20, then back to 0.
    if (frame.left() < area.left())
        frame.moveLeft(area.left());
    if (frame.top() < area.top())
        frame.moveTop(area.top());
    return frame;
}
