/*
 * Turns twips into whole pixels, rounding halves away from zero.
 */
#include "common/layout/twips.h"

#include <cmath>

int twipsToPixels(int twips, int zoom) {
    return int(std::lround(twips * zoom / 1500.0));
}

QRect twipsToPixels(const TwipsRect &place, int zoom) {
    const int left = twipsToPixels(place.left, zoom);
    const int top = twipsToPixels(place.top, zoom);
    // At 100 %, left 20 and width 20 give edges 1 and 3, so 2 pixels, though 20 twips alone round
    // to 1.
    return QRect(left, top, twipsToPixels(place.left + place.width, zoom) - left,
                 twipsToPixels(place.top + place.height, zoom) - top);
}
