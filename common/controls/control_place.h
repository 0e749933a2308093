#pragma once

#include "common/layout/control_layout.h"

#include <QString>

#include <optional>

class QWidget;

// One control's entry of a layout table, as the window builds it: a control that stands alone,
// or one row of a column.
struct ControlPlace {
    ControlPlace(const LaidControl &control); // implicit: a table entry is a place
    ControlPlace(const LaidColumn &column, int row);

    QString name;
    QString caption;
    TwipsRect place;
};

// Gives a new control its object name and puts it in its place at the standard zoom. The control
// keeps its place in twips, so that a zoom can put it there again at another size.
void putInPlace(QWidget *control, const ControlPlace &place);

// The place in twips that putInPlace gave `control`, if it gave one.
std::optional<TwipsRect> placeOf(const QWidget *control);

// Puts `control` at `place`, given in twips, at `zoom` percent.
void placeAtZoom(QWidget *control, const TwipsRect &place, int zoom);
