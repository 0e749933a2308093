#pragma once

#include "common/look/window_zoom.h"
#include "console/console_layout.h"

#include <QFont>
#include <QString>

// What the console window's look takes beyond its layout table: the score labels' font and the
// window's zoom. Kept apart from the window's logic, and in a header, so that the layout floor
// benchmark builds the very same look.

// "ＭＳ Ｐゴシック" 14.25 pt bold; IPAPGothic is what Linux draws in its place.
inline QFont scoreFont() {
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
    font.setPointSizeF(14.25);
    font.setBold(true);
    return font;
}

// The console's zoom: its client area and its place on the screen from the layout, the choice
// kept as `kicktalkZoom` in the shared settings.
inline ZoomedLayout consoleZoomedLayout() {
    const TwipsRect &client = KicktalkLayout::Client;
    return {QStringLiteral("kicktalkZoom"), QSize(client.width, client.height),
            KicktalkLayout::SmallestZoom, QPoint(client.left, client.top)};
}
