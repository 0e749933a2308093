#include "outlined_option.h"

#include <QPainter>
#include <QPainterPath>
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
    // The edge is the outline of the glyphs, widened; the glyphs are then drawn over it as any
    // caption is, so that the edge shows only around them.
    QPainterPath outline;
    outline.addText(textRect.left(), textRect.top() + option.fontMetrics.ascent(), font(), text());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.strokePath(outline,
                       QPen(QColor(60, 60, 60), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.restore();
    painter.setPen(fill);
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, text());
}
