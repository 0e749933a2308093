#pragma once

#include <QProxyStyle>

// The application's style, with a push button's caption given the whole height of the button's
// face. Some styles (Windows' own among them) keep margins inside a button that suit their own
// taller buttons and cut the caption off at them; the layout's buttons are 17 pixels high at
// 100 %, where those margins leave a Japanese caption too little room.
class CaptionRoomStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Takes `base` over; it draws everything.
    explicit CaptionRoomStyle(QStyle *base);

    QRect subElementRect(SubElement element, const QStyleOption *option,
                         const QWidget *widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;

private:
    // `room` grown about its middle to the height of the face of a button `buttonHeight` high.
    QRect faceHigh(const QRect &room, int buttonHeight, const QStyleOption *option,
                   const QWidget *widget) const;
};
