#pragma once

// An OpenGL ES 1 rendering context on EGL with no window surface: it is made current per thread,
// gives renderbuffers storage for a layer and presents them into the layer's image. Works headless
// on Mesa's surfaceless platform and uses the GPU when Mesa has one.

#include <EGL/egl.h>
#include <GLES/gl.h>
#include <GLES/glext.h>
#include <QRect>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class EAGLLayer;

// Entry points of OES_framebuffer_object, which the ES 1 library does not export.
struct OESFramebufferFunctions {
    PFNGLGENRENDERBUFFERSOESPROC glGenRenderbuffersOES = nullptr;
    PFNGLBINDRENDERBUFFEROESPROC glBindRenderbufferOES = nullptr;
    PFNGLRENDERBUFFERSTORAGEOESPROC glRenderbufferStorageOES = nullptr;
    PFNGLDELETERENDERBUFFERSOESPROC glDeleteRenderbuffersOES = nullptr;
    PFNGLISRENDERBUFFEROESPROC glIsRenderbufferOES = nullptr;
    PFNGLGETRENDERBUFFERPARAMETERIVOESPROC glGetRenderbufferParameterivOES = nullptr;
    PFNGLGENFRAMEBUFFERSOESPROC glGenFramebuffersOES = nullptr;
    PFNGLBINDFRAMEBUFFEROESPROC glBindFramebufferOES = nullptr;
    PFNGLFRAMEBUFFERRENDERBUFFEROESPROC glFramebufferRenderbufferOES = nullptr;
    PFNGLDELETEFRAMEBUFFERSOESPROC glDeleteFramebuffersOES = nullptr;
    PFNGLISFRAMEBUFFEROESPROC glIsFramebufferOES = nullptr;
    PFNGLCHECKFRAMEBUFFERSTATUSOESPROC glCheckFramebufferStatusOES = nullptr;
    PFNGLGETFRAMEBUFFERATTACHMENTPARAMETERIVOESPROC glGetFramebufferAttachmentParameterivOES =
        nullptr;
};

class EAGLContext {
public:
    static constexpr int kOpenGLES1 = 1;

    // What a context draws: the board, or a picture away from the screen (exports, replay
    // videos, thumbnails). Both share one EGL display unless separateOffscreenDisplay() was called.
    enum class Use { Board, Offscreen };

    // Empty when no EGL display or no context for that API can be had.
    static std::unique_ptr<EAGLContext> createWithAPI(int api, Use use = Use::Board);
    // Initialises the board's display now, so that the driver takes its settings from the
    // environment as it is, and has offscreen contexts made from then on on a display of their
    // own, Mesa's software device, which reads them when its first context is made. False, and
    // nothing changed, when there is no such pair of displays.
    static bool separateOffscreenDisplay();
    // Opens and initialises the display createWithAPI uses, which EGL then keeps for it, and makes
    // one ES 1 context ahead (the driver's first context costs the start several milliseconds);
    // the next createWithAPI takes it. False when there is no display. Safe on any thread
    // (EGLDisplayWarmUp runs it on a worker).
    static bool prepareDisplay();
    // Whether a context made by prepareDisplay waits for createWithAPI.
    static bool hasPreparedContext();
    ~EAGLContext();
    EAGLContext(const EAGLContext&) = delete;
    EAGLContext& operator=(const EAGLContext&) = delete;

    // Binds context to the calling thread, or unbinds the current one for nullptr.
    static bool setCurrentContext(EAGLContext* context);
    bool isCurrent() const;

    // Whichever context is current on this thread, ours or not, so that it can be made current
    // again after a temporary switch.
    class Binding {
    public:
        static Binding current();
        bool isOf(const EAGLContext* context) const;
        bool restore() const;

    private:
        EGLDisplay display_ = EGL_NO_DISPLAY;
        EGLContext context_ = EGL_NO_CONTEXT;
        EGLSurface draw_ = EGL_NO_SURFACE;
        EGLSurface read_ = EGL_NO_SURFACE;
    };

    // Makes a context current on this thread for as long as it lives, and then gives the thread
    // back whatever was current before (nothing is switched when the context already was).
    class CurrentScope {
    public:
        explicit CurrentScope(EAGLContext& context);
        ~CurrentScope();
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;
        // False when the context could not be made current.
        bool isCurrent() const { return current_; }

    private:
        Binding previous_;
        bool switched_;
        bool current_;
    };

    // Gives the renderbuffer bound to target 8-bit RGBA storage at the layer's size. Refused for
    // an empty size or one above the GL's maximum. Needs this context current.
    bool renderbufferStorageFromDrawable(GLenum target, EAGLLayer* layer);
    // Gives the renderbuffer bound to target storage of format at size, with no layer (for
    // offscreen drawing). Refused for an empty size or one above the GL's maximum. Needs this
    // context current.
    bool renderbufferStorage(GLenum target, GLenum format, QSize size);
    // Reads rect of the bound framebuffer into pixels, tightly packed 8-bit RGBA, bottom row
    // first as GL reads; false on a GL error. Needs this context current.
    bool readFramebufferPixels(const QRect& rect, std::vector<std::uint8_t>& pixels);
    // The same into memory of the caller's that holds rect's width * height * 4 bytes.
    bool readFramebufferPixels(const QRect& rect, std::uint8_t* pixels);
    // Copies the renderbuffer bound to target into its layer's image. Needs this context current.
    bool presentRenderbuffer(GLenum target);
    // The same for only the rectangle rect of it (GL's bottom-up pixels), into the same place of
    // the layer's image. Falls back to the whole renderbuffer when the image is not yet of its
    // size (before the first present, or after the scale changed).
    bool presentRenderbufferRect(GLenum target, const QRect& rect);

    const OESFramebufferFunctions& oes() const { return oes_; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    EAGLContext(Key, EGLDisplay display, EGLContext context);

private:
    bool loadEntryPoints();
    GLuint ensureReadFramebuffer();
    bool readRenderbuffer(GLuint renderbuffer, const QRect& rect);
    struct Drawable {
        GLuint renderbuffer = 0;
        EAGLLayer* layer = nullptr;
        int width = 0;
        int height = 0;
    };
    const Drawable* boundDrawable(GLenum target);

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    OESFramebufferFunctions oes_;
    std::map<GLuint, Drawable> drawables_;
    GLuint readFramebuffer_ = 0;
    std::vector<std::uint8_t> pixels_;
};
