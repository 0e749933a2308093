#include "common/look/window_frame.h"

#include <QWindow>

#include <cmath>

#include <dwmapi.h>
#include <windows.h>

namespace {

bool holds(const RECT &outer, const RECT &inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

} // namespace

// The window's rectangle holds the whole frame. Where the desktop compositor keeps part of it
// invisible, it tells the visible bounds; they are taken only where they lie between the window
// and its client area, as they should.
QMargins drawnFrame(const QWindow *window) {
    if (!window || !window->handle())
        return QMargins();
    const auto hwnd = reinterpret_cast<HWND>(window->winId());
    RECT client;
    POINT origin{0, 0};
    RECT frame;
    if (!GetClientRect(hwnd, &client) || !ClientToScreen(hwnd, &origin) ||
        !GetWindowRect(hwnd, &frame))
        return window->frameMargins();
    OffsetRect(&client, origin.x, origin.y);
    RECT visible;
    if (SUCCEEDED(
            DwmGetWindowAttribute(hwnd, DWMWA_EXTENDED_FRAME_BOUNDS, &visible, sizeof visible)) &&
        holds(frame, visible) && holds(visible, client))
        frame = visible;
    const qreal ratio = window->devicePixelRatio();
    const auto inPixels = [ratio](LONG devicePixels) {
        return int(std::ceil(devicePixels / ratio));
    };
    return QMargins(inPixels(client.left - frame.left), inPixels(client.top - frame.top),
                    inPixels(frame.right - client.right), inPixels(frame.bottom - client.bottom));
}
