#pragma once

#include "common/controls/control_place.h"

#include <Qt>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The plain controls of the windows' layout tables, each made on `area` in its place (see
// putInPlace) with the look every window gives it.

// A one-line text box, its text aligned as given and centred from top to bottom.
QLineEdit *placedTextBox(QWidget *area, const ControlPlace &place,
                         Qt::Alignment alignment = Qt::AlignLeft);
// A push button with the place's caption, which Enter on another control never presses.
QPushButton *placedButton(QWidget *area, const ControlPlace &place);
// A label with the place's caption, aligned as given along its top.
QLabel *placedLabel(QWidget *area, const ControlPlace &place,
                    Qt::Alignment alignment = Qt::AlignLeft);
