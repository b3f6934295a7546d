/*
 * Draws the scroll position as an overlay that follows the area's size. A change of the vertical
 * scroll bar's value restarts the fade, which writes the opacity property; each write asks for a
 * repaint, and painting works out the bar's place afresh from the scroll bar.
 */
#include "ScrollIndicator.h"

#include <QEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>

ScrollIndicator::ScrollIndicator(QScrollArea* area)
    : QWidget(area), area_(area), fade_(new QPropertyAnimation(this, "opacity", this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    fade_->setDuration(kFadeMilliseconds);
    fade_->setKeyValueAt(0.0, 1.0);
    // Of the 600 ms, the first 240 stay at full strength and the other 360 fade.
    fade_->setKeyValueAt(0.4, 1.0); // hold, then fade
    fade_->setKeyValueAt(1.0, 0.0);
    area->installEventFilter(this);
    connect(area->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { flash(); });
    setGeometry(area->rect());
    raise();
    // A child made over an area already shown (the panel is, once the window holds it) stays
    // hidden unless shown itself.
    show();
}

void ScrollIndicator::setInsets(int top, int bottom, int right) {
    top_ = top;
    bottom_ = bottom;
    right_ = right;
    update();
}

void ScrollIndicator::flash() {
    ++flashes_;
    // Starting a running animation does nothing, so it is stopped first to begin again at full
    // strength.
    fade_->stop();
    fade_->start();
    raise();
}

void ScrollIndicator::setOpacity(qreal opacity) {
    opacity_ = opacity;
    update();
}

QRect ScrollIndicator::indicatorRect() const {
    const QScrollBar* bar = area_->verticalScrollBar();
    const int track = height() - top_ - bottom_;
    const int content = track + bar->maximum();
    if (track <= 0 || content <= 0)
        return {};
    // With a track of 180 and a maximum of 180 the content is 360, so the length is 90; at value
    // 90 the offset is 45. At the maximum the indicator ends at the track's bottom.
    const int length = std::max(8, track * track / content);
    const int offset = bar->maximum() > 0 ? (track - length) * bar->value() / bar->maximum() : 0;
    return {width() - right_ - kWidth, top_ + offset, kWidth, length};
}

void ScrollIndicator::paintEvent(QPaintEvent*) {
    if (opacity_ <= 0.0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity_);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 200));
    painter.drawRoundedRect(indicatorRect(), 1.5, 1.5);
}

bool ScrollIndicator::eventFilter(QObject* watched, QEvent* event) {
    if (watched == area_ && event->type() == QEvent::Resize)
        setGeometry(area_->rect());
    return QWidget::eventFilter(watched, event);
}
