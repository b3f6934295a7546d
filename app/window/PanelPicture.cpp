#include "PanelPicture.h"

#include "ImageCache.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

PanelPicture::PanelPicture(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void PanelPicture::setImage(ImageCache& images, const QString& name) {
    single_ = images.imageForView(name);
    twinSource_ = single_.isNull() ? nullptr : &images;
    twinName_ = QString(name).replace(".png", "@2x.png");
    twin_ = QImage();
    twinLooked_ = false;
    // The label holds the 1× picture too, so that it tells its picture and size as any label.
    setPixmap(single_.isNull() ? QPixmap() : QPixmap::fromImage(single_));
}

void PanelPicture::clearImage() {
    single_ = QImage();
    twinSource_ = nullptr;
    twin_ = QImage();
    twinLooked_ = false;
    setPixmap(QPixmap());
}

const QImage& PanelPicture::twin() const {
    if (!twinLooked_ && twinSource_)
        twin_ = twinSource_->imageForView(twinName_);
    twinLooked_ = true;
    return twin_;
}

const QImage& PanelPicture::imageForScale(double pixelScale) const {
    return pixelScale >= kTwinFromScale && !twin().isNull() ? twin() : single_;
}

// The painter's device transform carries the window's factor (the scene is painted through it)
// and the device's pixel ratio: together the device pixels per unit.
void PanelPicture::paintEvent(QPaintEvent*) {
    if (single_.isNull())
        return;
    QPainter painter(this);
    const QTransform& transform = painter.deviceTransform();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(contentsRect(), imageForScale(std::hypot(transform.m11(), transform.m12())));
}
