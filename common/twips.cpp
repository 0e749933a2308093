/*
 * Turns twips into whole pixels and sets widget geometry from them.
 */
#include "common/twips.h"

#include <QWidget>

#include <cmath>

int twipsToPixels(int twips) {
    return int(std::lround(twips / 15.0));
}

void placeInTwips(QWidget *widget, int left, int top, int width, int height) {
    const int x = twipsToPixels(left);
    const int y = twipsToPixels(top);
    // Left 20 and width 20 give edges 1 and 3, so 2 pixels wide.
    widget->setGeometry(x, y, twipsToPixels(left + width) - x, twipsToPixels(top + height) - y);
}

void placeInTwips(QWidget *widget, const TwipsRect &place) {
    placeInTwips(widget, place.left, place.top, place.width, place.height);
}
