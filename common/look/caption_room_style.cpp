#include "common/look/caption_room_style.h"

#include <QStyleOptionButton>
#include <QWidget>

CaptionRoomStyle::CaptionRoomStyle(QStyle *base)
    : QProxyStyle(base) {}

QRect CaptionRoomStyle::subElementRect(SubElement element, const QStyleOption *option,
                                       const QWidget *widget) const {
    const QRect room = QProxyStyle::subElementRect(element, option, widget);
    if (element != SE_PushButtonContents || !option)
        return room;
    return faceHigh(room, option->rect.height(), option, widget);
}

// The styles draw a caption in the room they work out for themselves, not always asking this
// style: the caption's room grows here too, about its middle, so that a pressed button's shift
// stays.
void CaptionRoomStyle::drawControl(ControlElement element, const QStyleOption *option,
                                   QPainter *painter, const QWidget *widget) const {
    const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
    if (element != CE_PushButtonLabel || !button || !widget) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionButton caption = *button;
    caption.rect = faceHigh(button->rect, widget->height(), option, widget);
    QProxyStyle::drawControl(element, &caption, painter, widget);
}

QRect CaptionRoomStyle::faceHigh(const QRect &room, int buttonHeight, const QStyleOption *option,
                                 const QWidget *widget) const {
    const int frame = pixelMetric(PM_DefaultFrameWidth, option, widget);
    const int grow = (buttonHeight - 2 * frame - room.height()) / 2;
    return grow > 0 ? room.adjusted(0, -grow, 0, grow) : room;
}
