#include "console/outlined_option.h"

#include <QFontInfo>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

OutlinedOption::OutlinedOption(const QString &caption, QWidget *parent)
    : QRadioButton(caption, parent) {}

void OutlinedOption::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QColor fill = option.palette.color(QPalette::WindowText);
    // The style draws the round mark and the focus frame with a see-through caption, so that
    // both stand exactly where they would; the caption is then drawn on top.
    option.palette.setColor(QPalette::WindowText, Qt::transparent);
    option.palette.setColor(QPalette::ButtonText, Qt::transparent);
    painter.drawControl(QStyle::CE_RadioButton, option);

    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const QRect textRect = style()->itemTextRect(option.fontMetrics, contents,
                                                 Qt::AlignLeft | Qt::AlignVCenter, true, text());
    // The edge is the caption drawn dark a little off in every direction, then the caption
    // over it in its colour: the glyphs come from the glyph cache each time, far cheaper than
    // stroking their outlines. The edge grows with the font, a pixel for each 12 pixels of it.
    const int edge = qMax(1, qRound(QFontInfo(font()).pixelSize() / 12.0));
    painter.setPen(QColor(60, 60, 60));
    for (int dx = -edge; dx <= edge; ++dx) {
        for (int dy = -edge; dy <= edge; ++dy) {
            if (dx != 0 || dy != 0)
                painter.drawText(textRect.translated(dx, dy), Qt::AlignLeft | Qt::AlignVCenter,
                                 text());
        }
    }
    painter.setPen(fill);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
}
