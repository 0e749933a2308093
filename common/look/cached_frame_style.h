#pragma once

#include <QProxyStyle>

// The application's style, with the frames of text boxes drawn once for each size, state and
// palette and then copied from a pixmap. Fusion strokes each frame as an antialiased rounded
// rectangle, which for a window of many text boxes was the larger part of its first paint; the
// frame depends on nothing but its style option, so a copy looks the same.
class CachedFrameStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Takes `base` over; it draws everything, the cached frames included.
    explicit CachedFrameStyle(QStyle *base);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
};
