#pragma once

#include "common/control_layout.h"

#include <QString>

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

// Gives a new control its object name and puts it in its place.
void putInPlace(QWidget *control, const ControlPlace &place);
