#pragma once

#include <QRect>

class QScreen;
class QWidget;

// The screen's available area, in which a window with its frame must lie.
QRect workArea(const QScreen *screen);

// Moves the top-level `window`, once its native window exists, as little as it takes for it and
// the frame the system draws around it to lie inside its screen's work area.
void moveInsideWorkArea(QWidget *window);
