#pragma once

#include "common/control_layout.h"

class QWidget;

// Places `widget` at a position and size given in twips. 15 twips make one logical pixel, so
// Qt's own high-DPI scaling keeps the layout right on any screen. Edges are rounded, not sizes,
// so neighbouring controls keep their gaps.
void placeInTwips(QWidget *widget, int left, int top, int width, int height);
void placeInTwips(QWidget *widget, const TwipsRect &place);

int twipsToPixels(int twips);
