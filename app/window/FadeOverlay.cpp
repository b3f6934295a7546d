#include "FadeOverlay.h"

#include <QPainter>
#include <algorithm>

FadeOverlay::FadeOverlay(const QPixmap& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {}

void FadeOverlay::setOpacity(qreal opacity) {
    // An animation may overshoot its ends by rounding; opacity has no meaning outside 0 to 1.
    const qreal clamped = std::clamp<qreal>(opacity, 0, 1);
    if (clamped == opacity_)
        return;
    opacity_ = clamped;
    update();
}

void FadeOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setOpacity(opacity_);
    painter.drawPixmap(rect(), picture_);
}
