#pragma once

// A widget whose whole content is drawn with OpenGL ES 1.1: it owns the context, one framebuffer
// with a colour renderbuffer (and an optional depth buffer), makes the context current and
// presents the colour buffer through its layer. It knows nothing of what is drawn.

#include "EAGLContext.h"
#include "EAGLLayer.h"
#include "EAGLViewDelegate.h"
#include "Geometry.h"
#include "Point.h"
#include "Touch.h"
#include "TouchTracker.h"

#include <QWidget>
#include <memory>

class EAGLView : public QWidget {
    Q_OBJECT

protected:
    struct Key {
        explicit Key() = default;
    };

public:
    static constexpr GLenum kDefaultPixelFormat = GL_RGB565_OES;

    EAGLView(Key, QWidget* parent);
    ~EAGLView() override;

    // Each gives an empty pointer when no context or no surface can be made.
    static std::unique_ptr<EAGLView> createWithFrame(Rect frame, QWidget* parent = nullptr);
    static std::unique_ptr<EAGLView> createWithFramePixelFormat(Rect frame, GLenum format,
                                                                QWidget* parent = nullptr);
    static std::unique_ptr<EAGLView> createWithFramePixelFormatDepthFormatPreserveBackbuffer(
        Rect frame, GLenum format, GLenum depth, bool retained, QWidget* parent = nullptr);

    // Geometry in points; the widget's own geometry is these values rounded.
    Rect frame() const { return frame_; }
    void setFrame(Rect frame);
    Rect bounds() const { return bounds_; }
    void setBounds(Rect bounds);
    void setOpaque(bool opaque);

    // Device pixels per point (the window's factor times the screen's device pixel ratio): the
    // colour renderbuffer becomes the view's size in points times this, rounded to whole pixels,
    // and is re-made at once, keeping what it holds, scaled. Where the renderbuffer would exceed
    // GL_MAX_RENDERBUFFER_SIZE_OES the largest scale that fits is used instead and the widget
    // shows it scaled. Values that are not finite and positive are ignored. 1 until set.
    void setPixelScale(double devicePixelsPerPoint);
    double pixelScale() const { return pixelScale_; }
    // The renderbuffer's pixels per point: the pixel scale, or less where the GL caps it.
    double surfacePixelScale() const { return layer_.contentsScale(); }
    // The colour renderbuffer's size in pixels at its last creation or re-making.
    QSize drawableSize() const { return drawableSize_; }

    void layoutSubviews();
    void setAutoresizesEAGLSurface(bool autoresize);

    void setCurrentContext();
    bool isCurrentContext() const;
    void clearCurrentContext();
    // Presents the colour renderbuffer. After changes marked with addChangedRect (and none marked
    // whole), only the union of their rectangles, grown by kChangedRectMargin pixels, is read back
    // and repainted; otherwise the whole surface is.
    void swapBuffers();
    // The same present at the next display frame instead of now: every call until then shares
    // one read-back and one repaint, made when the widget paints (or when the layer's image is
    // read first). A swapBuffers meanwhile makes it at once.
    void swapBuffersAtNextFrame();
    // Makes a present left to the next frame now; nothing when none is pending.
    void presentPending();
    static constexpr int kChangedRectMargin = 2;
    // A rectangle drawn into since the last present, in points with the origin at the bottom
    // left as GL draws.
    void addChangedRect(Rect rect);
    // The next present reads back everything (after a clear, or drawing not tracked by rects).
    void setWholeSurfaceChanged() { wholeChanged_ = true; }
    // The changed rectangle the next present reads, in GL's bottom-up pixels; empty for all.
    QRect changedPixelRect() const { return wholeChanged_ ? QRect() : changedPixels_; }

    Point convertPointFromViewToSurface(Point point) const;
    Rect convertRectFromViewToSurface(Rect rect) const;

    EAGLContext* context() const { return _context.get(); }
    GLenum pixelFormat() const { return _format; }
    GLenum depthFormat() const { return _depthFormat; }
    GLuint framebuffer() const { return _framebuffer; }
    Size surfaceSize() const { return _size; }
    bool autoresizesSurface() const { return _autoresize; }
    void setAutoresizesSurface(bool autoresize) { _autoresize = autoresize; }
    EAGLViewDelegate* delegate() const { return _delegate; }
    void setDelegate(EAGLViewDelegate* delegate) { _delegate = delegate; }

    EAGLLayer& layer() { return layer_; }
    const EAGLLayer& layer() const { return layer_; }
    GLuint renderbuffer() const { return _renderbuffer; }
    GLuint depthBuffer() const { return _depthBuffer; }

    // The touch callbacks: one followed touch, positions in view points.
    virtual void touchesBeganWithEvent(const Touch&) {}
    virtual void touchesMovedWithEvent(const Touch&) {}
    virtual void touchesEndedWithEvent(const Touch&) {}
    virtual void touchesCancelledWithEvent(const Touch&) {}
    // Lifts the followed touch where it last was, so that a command never runs in the middle of
    // it; the rest of that touch is ignored until a new one begins.
    void endFollowedTouch();
    bool isFollowingTouch() const { return touches_.isTracking(); }

protected:
    bool event(QEvent* event) override;

    // The designated initialiser's work, for this class and its subclasses' create functions.
    bool initWithFramePixelFormatDepthFormatPreserveBackbuffer(Rect frame, GLenum format,
                                                               GLenum depth, bool retained);
    // Where the context comes from; a test may hand in one that cannot be made current.
    virtual std::unique_ptr<EAGLContext> makeContext();

    // Told after the colour renderbuffer was re-made at another pixel scale.
    virtual void surfacePixelScaleDidChange() {}

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool _createSurface();
    void _destroySurface();
    double fittingScale(double scale) const;
    bool remakeColorRenderbuffer(double scale);
    void replaceColorRenderbuffer(GLuint renderbuffer, QSize size);
    void syncWidgetGeometry();
    void layerDidDisplay(const QRect& changedPixels);
    QRect widgetRectOfChange(const QRect& changedPixels) const;
    QRect widgetRectOfNextPresent() const;
    qreal pointsPerPixel() const;
    void dispatch(const TouchChange& change);

    GLenum _format = 0;
    GLenum _depthFormat = 0;
    bool _autoresize = false;
    std::unique_ptr<EAGLContext> _context;
    GLuint _framebuffer = 0;
    GLuint _renderbuffer = 0;
    GLuint _depthBuffer = 0;
    Size _size;
    bool _hasBeenCurrent = false;
    EAGLViewDelegate* _delegate = nullptr;

    double pixelScale_ = 1.0;
    QSize drawableSize_;
    GLint maxRenderbufferSize_ = 0;
    QRect changedPixels_;
    bool wholeChanged_ = false;
    // Set while a paint makes the pending present: the paint shows the change itself.
    bool presentingForPaint_ = false;
    EAGLLayer layer_;
    TouchTracker touches_;
    Rect frame_;
    Rect bounds_;
};
