/*
 * Builds places from layout table entries and sets widgets at them in pixels for a zoom.
 * putInPlace stores the twips in a dynamic property and placeOf reads them back, so that a later
 * placeAtZoom starts from the exact twips, not from rounded pixels.
 */
#include "common/controls/control_place.h"

#include "common/layout/twips.h"

#include <QWidget>

namespace {

// Where a placed control keeps its place in twips.
constexpr char PlaceProperty[] = "twipsPlace";

} // namespace

ControlPlace::ControlPlace(const LaidControl &control)
    : name(QString::fromLatin1(control.name))
    , caption(QString::fromUtf8(control.caption))
    , place(control.place) {}

ControlPlace::ControlPlace(const LaidColumn &column, int row)
    : name(QLatin1String(column.name) + u'(' + QString::number(row) + u')')
    , caption(QString::fromUtf8(column.caption))
    , place(column.inRow(row)) {}

void putInPlace(QWidget *control, const ControlPlace &place) {
    control->setObjectName(place.name);
    const TwipsRect &twips = place.place;
    control->setProperty(PlaceProperty, QRect(twips.left, twips.top, twips.width, twips.height));
    placeAtZoom(control, twips, 100);
}

std::optional<TwipsRect> placeOf(const QWidget *control) {
    const QVariant place = control->property(PlaceProperty);
    // A widget that never went through putInPlace lacks the property.
    if (!place.isValid())
        return std::nullopt;
    const QRect twips = place.toRect();
    return TwipsRect{twips.x(), twips.y(), twips.width(), twips.height()};
}

void placeAtZoom(QWidget *control, const TwipsRect &place, int zoom) {
    const QRect pixels = twipsToPixels(place, zoom);
    if (place.sizedByText()) {
        // Only the place's corner counts here: the size follows the text and font the control has
        // now.
        control->adjustSize();
        control->move(pixels.topLeft());
    } else {
        control->setGeometry(pixels);
    }
}
