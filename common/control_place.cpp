/*
 * Turns layout table entries into named, captioned places and gives a widget its name and
 * rectangle; the caption stays with the caller.
 */
#include "common/control_place.h"

#include "common/twips.h"

#include <QWidget>

ControlPlace::ControlPlace(const LaidControl &control)
    : name(QString::fromLatin1(control.name))
    , caption(QString::fromUtf8(control.caption))
    , place(control.place) {}

// Row 3 of a column "Box" becomes "Box(3)".
ControlPlace::ControlPlace(const LaidColumn &column, int row)
    : name(QLatin1String(column.name) + u'(' + QString::number(row) + u')')
    , caption(QString::fromUtf8(column.caption))
    , place(column.inRow(row)) {}

void putInPlace(QWidget *control, const ControlPlace &place) {
    control->setObjectName(place.name);
    placeInTwips(control, place.place);
}
