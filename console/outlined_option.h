#pragma once

#include <QRadioButton>

// An option button whose caption is filled with its colour (the palette's WindowText) and edged
// with a thin dark line that grows with the font, so that a light colour such as yellow reads
// on the light window at every zoom.
class OutlinedOption : public QRadioButton {
    Q_OBJECT

public:
    OutlinedOption(const QString &caption, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
