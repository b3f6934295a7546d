#include "EAGLView.h"

#include "Log.h"
#include "RenderbufferRescaler.h"
#include "SaturatingCast.h"

#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Halves away from zero, as the surface's size is defined.
float roundedDimension(float value) {
    return std::roundf(value);
}

// A pointer as printf's %p writes it, for the messages that name a context.
std::string pointerText(const void* pointer) {
    char text[32];
    std::snprintf(text, sizeof text, "%p", pointer);
    return text;
}

} // namespace

EAGLView::EAGLView(Key, QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_AcceptTouchEvents);
    layer_.setDisplayHandler([this](const QRect& changed) { layerDidDisplay(changed); });
    layer_.setPendingPresenter([this] { presentPending(); });
}

EAGLView::~EAGLView() {
    _destroySurface();
    _context.reset();
}

std::unique_ptr<EAGLView> EAGLView::createWithFrame(Rect frame, QWidget* parent) {
    return createWithFramePixelFormatDepthFormatPreserveBackbuffer(frame, kDefaultPixelFormat, 0,
                                                                   false, parent);
}

std::unique_ptr<EAGLView> EAGLView::createWithFramePixelFormat(Rect frame, GLenum format,
                                                               QWidget* parent) {
    return createWithFramePixelFormatDepthFormatPreserveBackbuffer(frame, format, 0, false, parent);
}

std::unique_ptr<EAGLView> EAGLView::createWithFramePixelFormatDepthFormatPreserveBackbuffer(
    Rect frame, GLenum format, GLenum depth, bool retained, QWidget* parent) {
    auto view = std::make_unique<EAGLView>(Key{}, parent);
    if (!view->initWithFramePixelFormatDepthFormatPreserveBackbuffer(frame, format, depth,
                                                                     retained))
        return {};
    return view;
}

bool EAGLView::initWithFramePixelFormatDepthFormatPreserveBackbuffer(Rect frame, GLenum format,
                                                                     GLenum depth, bool) {
    setFrame(frame);
    // The drawable always keeps its contents through a present, whatever was asked.
    layer_.setDrawableProperties(true, DrawableColorFormat::RGBA8);
    _format = format;
    _depthFormat = depth;
    _context = makeContext();
    if (!_context || !_createSurface()) {
        _destroySurface();
        _context.reset();
        return false;
    }
    return true;
}

std::unique_ptr<EAGLContext> EAGLView::makeContext() {
    return EAGLContext::createWithAPI(EAGLContext::kOpenGLES1);
}

void EAGLView::setFrame(Rect frame) {
    frame_ = frame;
    bounds_ = {bounds_.x, bounds_.y, frame.width, frame.height};
    layer_.setBounds(QRectF(bounds_.x, bounds_.y, bounds_.width, bounds_.height));
    syncWidgetGeometry();
}

void EAGLView::setBounds(Rect bounds) {
    bounds_ = bounds;
    frame_.width = bounds.width;
    frame_.height = bounds.height;
    layer_.setBounds(QRectF(bounds_.x, bounds_.y, bounds_.width, bounds_.height));
    syncWidgetGeometry();
}

void EAGLView::syncWidgetGeometry() {
    setGeometry(static_cast<int>(std::lround(frame_.x)), static_cast<int>(std::lround(frame_.y)),
                static_cast<int>(std::lround(frame_.width)),
                static_cast<int>(std::lround(frame_.height)));
}

void EAGLView::setOpaque(bool opaque) {
    setAttribute(Qt::WA_OpaquePaintEvent, opaque);
}

bool EAGLView::_createSurface() {
    if (!EAGLContext::setCurrentContext(_context.get()))
        return false;
    const auto& gl = _context->oes();
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE_OES, &maxRenderbufferSize_);
    layer_.setContentsScale(fittingScale(pixelScale_));
    const QSize pixels = layer_.drawableSize();
    const float w = roundedDimension(static_cast<float>(layer_.bounds().width()));
    const float h = roundedDimension(static_cast<float>(layer_.bounds().height()));

    GLint oldRenderbuffer = 0;
    GLint oldFramebuffer = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING_OES, &oldRenderbuffer);
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &oldFramebuffer);

    gl.glGenRenderbuffersOES(1, &_renderbuffer);
    gl.glBindRenderbufferOES(GL_RENDERBUFFER_OES, _renderbuffer);
    if (!_context->renderbufferStorageFromDrawable(GL_RENDERBUFFER_OES, &layer_)) {
        gl.glDeleteRenderbuffersOES(1, &_renderbuffer);
        _renderbuffer = 0;
        gl.glBindRenderbufferOES(GL_RENDERBUFFER_OES, static_cast<GLuint>(oldRenderbuffer));
        return false;
    }

    gl.glGenFramebuffersOES(1, &_framebuffer);
    gl.glBindFramebufferOES(GL_FRAMEBUFFER_OES, _framebuffer);
    gl.glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES,
                                    GL_RENDERBUFFER_OES, _renderbuffer);
    if (_depthFormat != 0) {
        gl.glGenRenderbuffersOES(1, &_depthBuffer);
        gl.glBindRenderbufferOES(GL_RENDERBUFFER_OES, _depthBuffer);
        gl.glRenderbufferStorageOES(GL_RENDERBUFFER_OES, _depthFormat, pixels.width(),
                                    pixels.height());
        gl.glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES,
                                        GL_RENDERBUFFER_OES, _depthBuffer);
    }
    _size = {w, h};
    drawableSize_ = pixels;
    setWholeSurfaceChanged();

    if (!_hasBeenCurrent) {
        glViewport(0, 0, pixels.width(), pixels.height());
        glScissor(0, 0, pixels.width(), pixels.height());
        _hasBeenCurrent = true;
    } else {
        gl.glBindFramebufferOES(GL_FRAMEBUFFER_OES, static_cast<GLuint>(oldFramebuffer));
    }
    gl.glBindRenderbufferOES(GL_RENDERBUFFER_OES, static_cast<GLuint>(oldRenderbuffer));

    if (_delegate)
        _delegate->didResizeEAGLSurfaceForView(this);
    return true;
}

void EAGLView::_destroySurface() {
    if (!_context || (_framebuffer == 0 && _renderbuffer == 0 && _depthBuffer == 0))
        return;
    const auto previous = EAGLContext::Binding::current();
    if (!previous.isOf(_context.get()))
        EAGLContext::setCurrentContext(_context.get());
    const auto& gl = _context->oes();
    if (_depthFormat != 0) {
        gl.glDeleteRenderbuffersOES(1, &_depthBuffer);
        _depthBuffer = 0;
    }
    gl.glDeleteRenderbuffersOES(1, &_renderbuffer);
    _renderbuffer = 0;
    gl.glDeleteFramebuffersOES(1, &_framebuffer);
    _framebuffer = 0;
    if (!previous.isOf(_context.get()))
        previous.restore();
}

void EAGLView::setPixelScale(double devicePixelsPerPoint) {
    if (!std::isfinite(devicePixelsPerPoint) || devicePixelsPerPoint <= 0.0)
        return;
    pixelScale_ = devicePixelsPerPoint;
    const double scale = fittingScale(pixelScale_);
    if (scale == layer_.contentsScale())
        return;
    if (_renderbuffer == 0) {
        layer_.setContentsScale(scale); // the next creation takes it
        return;
    }
    const auto previous = EAGLContext::Binding::current();
    if (!previous.isOf(_context.get()) && !EAGLContext::setCurrentContext(_context.get()))
        return;
    // The subclass hears of the change while this view's context is still current.
    if (remakeColorRenderbuffer(scale))
        surfacePixelScaleDidChange();
    if (!previous.isOf(_context.get()))
        previous.restore();
}

// The largest scale not above the one asked whose renderbuffer the GL can make, but never below
// one pixel per point: a view too large even at that is refused, as at scale 1.
double EAGLView::fittingScale(double scale) const {
    const QRectF bounds = layer_.bounds();
    if (scale <= 1.0 || maxRenderbufferSize_ <= 0 || bounds.width() <= 0 || bounds.height() <= 0)
        return scale;
    const double limit = maxRenderbufferSize_;
    return std::max(1.0, std::min({scale, limit / bounds.width(), limit / bounds.height()}));
}

// A new colour renderbuffer at the scale, holding the old one's pixels scaled; the old one goes.
// When the GL refuses the new storage the old renderbuffer and scale stay.
bool EAGLView::remakeColorRenderbuffer(double scale) {
    const auto& gl = _context->oes();
    const double oldScale = layer_.contentsScale();
    GLint oldRenderbuffer = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING_OES, &oldRenderbuffer);
    layer_.setContentsScale(scale);
    GLuint renderbuffer = 0;
    gl.glGenRenderbuffersOES(1, &renderbuffer);
    gl.glBindRenderbufferOES(GL_RENDERBUFFER_OES, renderbuffer);
    if (!_context->renderbufferStorageFromDrawable(GL_RENDERBUFFER_OES, &layer_)) {
        gl.glDeleteRenderbuffersOES(1, &renderbuffer);
        gl.glBindRenderbufferOES(GL_RENDERBUFFER_OES, static_cast<GLuint>(oldRenderbuffer));
        layer_.setContentsScale(oldScale);
        return false;
    }
    const GLuint replaced = _renderbuffer;
    replaceColorRenderbuffer(renderbuffer, layer_.drawableSize());
    // Every pixel was redrawn by the copy, so the next present reads them all.
    setWholeSurfaceChanged();
    // The old name is gone; binding it again would make a new, empty renderbuffer.
    const GLuint rebind =
        static_cast<GLuint>(oldRenderbuffer) == replaced ? renderbuffer : GLuint(oldRenderbuffer);
    gl.glBindRenderbufferOES(GL_RENDERBUFFER_OES, rebind);
    return true;
}

// Copies the current colour buffer into renderbuffer scaled, attaches it in its place, and sizes
// the depth buffer, viewport and scissor box to it. The caller's framebuffer binding stays.
void EAGLView::replaceColorRenderbuffer(GLuint renderbuffer, QSize size) {
    const auto& gl = _context->oes();
    GLint oldFramebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &oldFramebuffer);
    gl.glBindFramebufferOES(GL_FRAMEBUFFER_OES, _framebuffer);
    RenderbufferRescaler::copyScaled(gl, _framebuffer, drawableSize_, renderbuffer, size);
    gl.glDeleteRenderbuffersOES(1, &_renderbuffer);
    _renderbuffer = renderbuffer;
    drawableSize_ = size;
    if (_depthBuffer != 0) {
        gl.glBindRenderbufferOES(GL_RENDERBUFFER_OES, _depthBuffer);
        gl.glRenderbufferStorageOES(GL_RENDERBUFFER_OES, _depthFormat, size.width(), size.height());
    }
    glViewport(0, 0, size.width(), size.height());
    glScissor(0, 0, size.width(), size.height());
    gl.glBindFramebufferOES(GL_FRAMEBUFFER_OES, static_cast<GLuint>(oldFramebuffer));
}

void EAGLView::layoutSubviews() {
    if (!_autoresize)
        return;
    if (roundedDimension(bounds_.width) != _size.width ||
        roundedDimension(bounds_.height) != _size.height) {
        _destroySurface();
        _createSurface();
    }
}

void EAGLView::setAutoresizesEAGLSurface(bool autoresize) {
    _autoresize = autoresize;
    if (autoresize)
        layoutSubviews();
}

void EAGLView::setCurrentContext() {
    if (!EAGLContext::setCurrentContext(_context.get()))
        printLine("Failed to set current context " + pointerText(_context.get()) +
                  " in -[EAGLView setCurrentContext]");
}

bool EAGLView::isCurrentContext() const {
    return _context && _context->isCurrent();
}

void EAGLView::clearCurrentContext() {
    if (!EAGLContext::setCurrentContext(nullptr))
        printLine("Failed to clear current context in -[EAGLView clearCurrentContext]");
}

void EAGLView::swapBuffers() {
    layer_.setPresentPending(false);
    const auto previous = EAGLContext::Binding::current();
    if (!previous.isOf(_context.get()))
        EAGLContext::setCurrentContext(_context.get());
    _context->oes().glBindRenderbufferOES(GL_RENDERBUFFER_OES, _renderbuffer);
    const QRect changed = changedPixelRect();
    changedPixels_ = QRect();
    wholeChanged_ = false;
    const bool presented = changed.isEmpty()
                               ? _context->presentRenderbuffer(GL_RENDERBUFFER_OES)
                               : _context->presentRenderbufferRect(GL_RENDERBUFFER_OES, changed);
    if (!presented)
        printLine("Failed to swap renderbuffer in -[EAGLView swapBuffers]");
    if (!previous.isOf(_context.get()))
        previous.restore();
}

void EAGLView::swapBuffersAtNextFrame() {
    if (!_context || _renderbuffer == 0)
        return;
    layer_.setPresentPending(true);
    // Qt joins the repaints asked for until the widget paints next.
    update(widgetRectOfNextPresent());
}

// The widget's rectangle that the next present changes.
QRect EAGLView::widgetRectOfNextPresent() const {
    const QRect changed = changedPixelRect();
    if (changed.isEmpty())
        return rect();
    return widgetRectOfChange(QRect(changed.x(),
                                    drawableSize_.height() - changed.y() - changed.height(),
                                    changed.width(), changed.height()));
}

void EAGLView::presentPending() {
    if (!layer_.isPresentPending())
        return;
    if (_renderbuffer == 0)
        layer_.setPresentPending(false); // no surface left to read: nothing to show
    else
        swapBuffers();
}

void EAGLView::addChangedRect(Rect rect) {
    if (drawableSize_.isEmpty() || bounds_.width <= 0 || bounds_.height <= 0)
        return;
    const double sx = drawableSize_.width() / double(bounds_.width);
    const double sy = drawableSize_.height() / double(bounds_.height);
    // Kept to the drawable grown by the margin, so that marks of any size (a stroke read from a
    // file reaches anywhere) give whole pixels the renderbuffer has.
    const auto pixel = [](double at, int margin, int length) {
        return saturatingCast<int>(std::clamp(at + margin, double(-kChangedRectMargin),
                                              double(length + kChangedRectMargin)));
    };
    const int wide = drawableSize_.width();
    const int high = drawableSize_.height();
    const int left = pixel(std::floor(rect.x * sx), -kChangedRectMargin, wide);
    const int bottom = pixel(std::floor(rect.y * sy), -kChangedRectMargin, high);
    const int right = pixel(std::ceil((rect.x + rect.width) * sx), kChangedRectMargin, wide);
    const int top = pixel(std::ceil((rect.y + rect.height) * sy), kChangedRectMargin, high);
    changedPixels_ |= QRect(left, bottom, right - left, top - bottom);
}

// The image's changed pixels, top row first, as the widget's rectangle to repaint; a paint that
// makes the present shows them itself.
void EAGLView::layerDidDisplay(const QRect& changedPixels) {
    if (!presentingForPaint_)
        update(widgetRectOfChange(changedPixels));
}

// Pixels of the drawable, top row first, as the widget's rectangle that shows them; the whole
// widget for the whole drawable.
QRect EAGLView::widgetRectOfChange(const QRect& changedPixels) const {
    const QSize pixels = drawableSize_;
    if (changedPixels.contains(QRect(QPoint(0, 0), pixels)) || pixels.isEmpty())
        return rect();
    const double sx = width() / double(pixels.width());
    const double sy = height() / double(pixels.height());
    return QRectF(changedPixels.x() * sx, changedPixels.y() * sy, changedPixels.width() * sx,
                  changedPixels.height() * sy)
        .toAlignedRect();
}

Point EAGLView::convertPointFromViewToSurface(Point point) const {
    return {(point.x - bounds_.x) / bounds_.width * _size.width,
            (point.y - bounds_.y) / bounds_.height * _size.height};
}

Rect EAGLView::convertRectFromViewToSurface(Rect rect) const {
    return {(rect.x - bounds_.x) / bounds_.width * _size.width,
            (rect.y - bounds_.y) / bounds_.height * _size.height,
            _size.width * (rect.width / bounds_.width),
            _size.height * (rect.height / bounds_.height)};
}

// Paints the part of the layer's image under the repainted rectangle; at a pixel scale equal to
// the screen's device pixel ratio that is 1:1, otherwise it is scaled smoothly.
void EAGLView::paintEvent(QPaintEvent* event) {
    if (layer_.isPresentPending()) {
        // What the present changes beyond this paint's region is repainted after it.
        const QRect beyond = widgetRectOfNextPresent();
        presentingForPaint_ = true;
        presentPending();
        presentingForPaint_ = false;
        if (!event->region().contains(beyond))
            update(beyond);
    }
    const QImage& image = layer_.image();
    if (image.isNull() || width() <= 0 || height() <= 0)
        return;
    const QRectF target = event->rect();
    const double sx = image.width() / double(width());
    const double sy = image.height() / double(height());
    const QRectF source(target.x() * sx, target.y() * sy, target.width() * sx,
                        target.height() * sy);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image, source);
}

void EAGLView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutSubviews();
}

// Widget pixels to view points: they differ when the window is shown scaled.
qreal EAGLView::pointsPerPixel() const {
    return width() > 0 ? bounds_.width / static_cast<qreal>(width()) : 1.0;
}

bool EAGLView::event(QEvent* event) {
    const auto change = touches_.handle(event, pointsPerPixel());
    const bool isTouch = event->type() == QEvent::TouchBegin ||
                         event->type() == QEvent::TouchUpdate ||
                         event->type() == QEvent::TouchEnd || event->type() == QEvent::TouchCancel;
    if (!change && !isTouch)
        return QWidget::event(event);
    // Touches are taken whole, extra fingers included, so Qt makes no mouse events of them.
    event->accept();
    if (change)
        dispatch(*change);
    return true;
}

void EAGLView::endFollowedTouch() {
    if (const auto change = touches_.end(pointsPerPixel()))
        dispatch(*change);
}

void EAGLView::dispatch(const TouchChange& change) {
    switch (change.phase) {
    case TouchPhase::Began:
        touchesBeganWithEvent(change.touch);
        break;
    case TouchPhase::Moved:
        touchesMovedWithEvent(change.touch);
        break;
    case TouchPhase::Ended:
        touchesEndedWithEvent(change.touch);
        break;
    case TouchPhase::Cancelled:
        touchesCancelledWithEvent(change.touch);
        break;
    }
}
