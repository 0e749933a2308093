#pragma once

#include <QRect>

#include <functional>

// A window's zoom, in percent of its layout.
namespace Zoom {

constexpr int Standard = 100;
// The zooms the operator chooses from; "拡大" and "縮小" step through them.
constexpr int Steps[] = {100, 125, 150, 175, 200};
// The zooms below the steps that a window takes where the screen is too small for it at 100 %,
// largest first, down to the smallest its captions allow (each window's layout gives that).
constexpr int Reduced[] = {95, 90, 85, 80, 75, 70};

} // namespace Zoom

// Whether a window of size `frame` fits into an area of size `area`.
bool fitsInto(const QSize &frame, const QSize &area);

// The largest zoom, of the steps up to `chosen` and the reduced zooms down to `smallest`, at
// which the window's size with its frame, `frameAt(zoom)`, fits into `area`; `smallest` where
// none does.
int zoomThatFits(int chosen, int smallest, const QSize &area,
                 const std::function<QSize(int zoom)> &frameAt);

// `frame` moved as little as it takes to lie inside `area`. One larger than the area keeps its
// top left corner on the area's, so that its menu and title stay in reach.
QRect movedInside(QRect frame, const QRect &area);
