/*
 * Keeps a top-down copy of the pixels GL hands over bottom-up, and tells the display handler which
 * rectangle changed. A full present sizes the image; a partial one writes into it as it stands, so
 * a full present has to come first. Both clear the pending flag before the handler runs, so a
 * handler that reads the image does not start the pending presenter.
 */
#include "EAGLLayer.h"

#include <cmath>
#include <cstring>

void EAGLLayer::setDrawableProperties(bool retainedBacking, DrawableColorFormat colorFormat) {
    retainedBacking_ = retainedBacking;
    colorFormat_ = colorFormat;
}

void EAGLLayer::setContentsScale(double scale) {
    // A NaN, infinite, zero or negative scale leaves the earlier one in force.
    if (std::isfinite(scale) && scale > 0.0)
        contentsScale_ = scale;
}

QSize EAGLLayer::drawableSize() const {
    return {static_cast<int>(std::round(bounds_.width() * contentsScale_)),
            static_cast<int>(std::round(bounds_.height() * contentsScale_))};
}

void EAGLLayer::attachStorage(QSize size) {
    storageSize_ = size;
}

void EAGLLayer::present(const std::uint8_t* bottomUpRgba, QSize size) {
    presentPending_ = false;
    // The framebuffer holds premultiplied colour, as a compositor takes a GL drawable's pixels.
    if (image_.size() != size)
        image_ = QImage(size, QImage::Format_RGBA8888_Premultiplied);
    image_.setDevicePixelRatio(contentsScale_);
    const auto rowBytes = static_cast<std::size_t>(size.width()) * 4;
    for (int row = 0; row < size.height(); ++row)
        std::memcpy(image_.scanLine(size.height() - 1 - row), bottomUpRgba + row * rowBytes,
                    rowBytes);
    ++presentCount_;
    if (displayHandler_)
        displayHandler_(image_.rect());
}

void EAGLLayer::presentRect(const std::uint8_t* bottomUpRgba, const QRect& rect) {
    presentPending_ = false;
    const auto rowBytes = static_cast<std::size_t>(rect.width()) * 4;
    const int height = image_.height();
    for (int row = 0; row < rect.height(); ++row)
        std::memcpy(image_.scanLine(height - 1 - (rect.y() + row)) +
                        static_cast<std::ptrdiff_t>(rect.x()) * 4,
                    bottomUpRgba + static_cast<std::size_t>(row) * rowBytes, rowBytes);
    ++presentCount_;
    if (displayHandler_)
        displayHandler_(
            QRect(rect.x(), height - rect.y() - rect.height(), rect.width(), rect.height()));
}
