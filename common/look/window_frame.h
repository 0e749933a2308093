#pragma once

#include <QMargins>

class QWindow;

// The frame that the system draws around a top-level window, in the window's own pixels, each
// side rounded up; none before the window exists. Qt's QWindow::frameMargins() leaves out the
// resize borders that Windows 10 and later keep invisible, and so also those that are drawn
// where no compositor hides them (Wine, Windows without its desktop compositor).
QMargins drawnFrame(const QWindow *window);
