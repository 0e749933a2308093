#pragma once

#include "common/layout/control_layout.h"

#include <QRect>

// The layout's twips as logical pixels: 15 twips make one pixel at the standard zoom of 100 %,
// so Qt's own high-DPI scaling keeps the layout right on any screen, and a window's zoom (in
// percent) scales the whole layout on top of that.
int twipsToPixels(int twips, int zoom = 100);

// A place in twips as a rectangle of pixels. Edges are rounded, not sizes, so neighbouring
// controls keep their gaps at every zoom.
QRect twipsToPixels(const TwipsRect &place, int zoom = 100);
