#pragma once

// The drawable behind a GL surface view: it holds the image that was presented last and tells its
// view to repaint. A present is a snapshot; GL drawing after it shows only at the next present.

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <cstdint>
#include <functional>

enum class DrawableColorFormat { RGBA8 };

class EAGLLayer {
public:
    QRectF bounds() const { return bounds_; }
    void setBounds(const QRectF& bounds) { bounds_ = bounds; }

    void setDrawableProperties(bool retainedBacking, DrawableColorFormat colorFormat);
    bool retainedBacking() const { return retainedBacking_; }
    DrawableColorFormat colorFormat() const { return colorFormat_; }

    // Device pixels per point of the drawable; storage taken from the layer has that many more
    // pixels each way. Positive and finite; 1 until set.
    double contentsScale() const { return contentsScale_; }
    void setContentsScale(double scale);

    // The size in pixels that storage taken from this layer has: the bounds times the contents
    // scale, each rounded to whole pixels.
    QSize drawableSize() const;

    // What was presented last, top row first, premultiplied, its device pixel ratio the contents
    // scale it was presented at; null before the first present. A present that is pending is
    // made first, so readers never see an older picture than the one on its way to the screen.
    const QImage& image() const {
        resolvePending();
        return image_;
    }
    std::uint64_t presentCount() const {
        resolvePending();
        return presentCount_;
    }

    // A present asked for but left to the next display frame: the presenter makes it when the
    // image is next read, unless a present comes first.
    void setPendingPresenter(std::function<void()> presenter) {
        pendingPresenter_ = std::move(presenter);
    }
    void setPresentPending(bool pending) { presentPending_ = pending; }
    bool isPresentPending() const { return presentPending_; }

    // Called after every present with the rectangle of the image it changed (top row first), so
    // the view can schedule a repaint of just that.
    using DisplayHandler = std::function<void(const QRect& changedPixels)>;
    void setDisplayHandler(DisplayHandler handler) { displayHandler_ = std::move(handler); }

    // Used by the context: the storage it gave a renderbuffer, and the pixels of a present.
    void attachStorage(QSize size);
    // GL rows run bottom-up; fills the image from such rows and flips them.
    void present(const std::uint8_t* bottomUpRgba, QSize size);
    // Replaces only the rectangle rect (in GL's bottom-up pixels of a drawable of the image's
    // size) with such rows, tightly packed; the rest of the image stays as it was.
    void presentRect(const std::uint8_t* bottomUpRgba, const QRect& rect);

private:
    QRectF bounds_;
    double contentsScale_ = 1.0;
    bool retainedBacking_ = true;
    DrawableColorFormat colorFormat_ = DrawableColorFormat::RGBA8;
    QSize storageSize_;
    QImage image_;
    std::uint64_t presentCount_ = 0;
    DisplayHandler displayHandler_;
    bool presentPending_ = false;
    std::function<void()> pendingPresenter_;

    void resolvePending() const {
        if (presentPending_ && pendingPresenter_)
            pendingPresenter_();
    }
};
