#include "common/look/cached_frame_style.h"

#include <QPainter>
#include <QPixmapCache>
#include <QStyleOptionFrame>

#include <cmath>
#include <cstdio>

namespace {

// A copy lands on whole pixels, as the frame drawn in place would, only without scaling,
// rotation or a fraction of a pixel in the painter's transform.
bool copiesExactly(const QPainter *painter) {
    const QTransform &transform = painter->worldTransform();
    return transform.type() <= QTransform::TxTranslate &&
           transform.dx() == std::floor(transform.dx()) &&
           transform.dy() == std::floor(transform.dy());
}

// Everything of the option the frame's pixels depend on. Built with snprintf: the key is made
// for every text box painted, and QString arithmetic cost as much as the copy itself.
QString frameKey(const QStyleOptionFrame &frame, qreal pixelRatio) {
    char key[160];
    std::snprintf(key, sizeof key, "kicktalk-line-edit-frame-%dx%d-%x-%d-%llx-%d-%d-%x-%d-%g",
                  frame.rect.width(), frame.rect.height(), uint(frame.state), int(frame.direction),
                  static_cast<unsigned long long>(frame.palette.cacheKey()), frame.lineWidth,
                  frame.midLineWidth, uint(frame.features), int(frame.frameShape), pixelRatio);
    return QString::fromLatin1(key);
}

} // namespace

CachedFrameStyle::CachedFrameStyle(QStyle *base)
    : QProxyStyle(base) {}

void CachedFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption *option,
                                     QPainter *painter, const QWidget *widget) const {
    const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
    if (element != PE_FrameLineEdit || !frame || frame->rect.isEmpty() || !copiesExactly(painter)) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    const qreal pixelRatio = painter->device()->devicePixelRatio();
    const QString key = frameKey(*frame, pixelRatio);
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap = QPixmap(frame->rect.size() * pixelRatio);
        pixmap.setDevicePixelRatio(pixelRatio);
        pixmap.fill(Qt::transparent);
        QStyleOptionFrame atOrigin = *frame;
        atOrigin.rect.moveTo(0, 0);
        QPainter pixmapPainter(&pixmap);
        QProxyStyle::drawPrimitive(element, &atOrigin, &pixmapPainter, widget);
        pixmapPainter.end();
        QPixmapCache::insert(key, pixmap);
    }
    painter->drawPixmap(frame->rect.topLeft(), pixmap);
}
