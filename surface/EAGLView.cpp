#include "EAGLView.h"

#include "Log.h"

#include <QPainter>
#include <QResizeEvent>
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
    layer_.setDisplayHandler([this] { update(); });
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
        gl.glRenderbufferStorageOES(GL_RENDERBUFFER_OES, _depthFormat, static_cast<GLsizei>(w),
                                    static_cast<GLsizei>(h));
        gl.glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_DEPTH_ATTACHMENT_OES,
                                        GL_RENDERBUFFER_OES, _depthBuffer);
    }
    _size = {w, h};

    if (!_hasBeenCurrent) {
        glViewport(0, 0, static_cast<GLsizei>(w), static_cast<GLsizei>(h));
        glScissor(0, 0, static_cast<GLsizei>(w), static_cast<GLsizei>(h));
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
    const auto previous = EAGLContext::Binding::current();
    if (!previous.isOf(_context.get()))
        EAGLContext::setCurrentContext(_context.get());
    _context->oes().glBindRenderbufferOES(GL_RENDERBUFFER_OES, _renderbuffer);
    if (!_context->presentRenderbuffer(GL_RENDERBUFFER_OES))
        printLine("Failed to swap renderbuffer in -[EAGLView swapBuffers]");
    if (!previous.isOf(_context.get()))
        previous.restore();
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

void EAGLView::paintEvent(QPaintEvent*) {
    const QImage& image = layer_.image();
    if (image.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image);
}

void EAGLView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutSubviews();
}

// Widget pixels to view points: they differ when the window is shown scaled.
qreal EAGLView::pointsPerPixel() const {
    return width() > 0 ? bounds_.width / width() : 1.0;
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
