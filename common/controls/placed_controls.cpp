/*
 * Creates a control as a child of the given area, which owns it, then names, places and aligns it.
 */
#include "common/controls/placed_controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QLineEdit *placedTextBox(QWidget *area, const ControlPlace &place, Qt::Alignment alignment) {
    auto *box = new QLineEdit(area);
    putInPlace(box, place);
    box->setAlignment(alignment | Qt::AlignVCenter);
    return box;
}

QPushButton *placedButton(QWidget *area, const ControlPlace &place) {
    auto *button = new QPushButton(place.caption, area);
    putInPlace(button, place);
    // In a QDialog, push buttons are auto-default unless told otherwise.
    button->setAutoDefault(false);
    return button;
}

QLabel *placedLabel(QWidget *area, const ControlPlace &place, Qt::Alignment alignment) {
    auto *label = new QLabel(place.caption, area);
    // The caption is already set, so a place sized by text can measure it.
    putInPlace(label, place);
    label->setAlignment(alignment | Qt::AlignTop);
    return label;
}
