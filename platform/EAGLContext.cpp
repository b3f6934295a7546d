/*
 * Makes OpenGL ES 1 contexts on EGL without window surfaces and copies their renderbuffers into
 * layer images. createWithAPI picks a display by use, takes the context prepared ahead if it
 * belongs there or makes a new one, then loads the framebuffer entry points.
 * renderbufferStorageFromDrawable records which layer a renderbuffer feeds; the present calls look
 * that record up, read the pixels into the context's buffer and hand them to the layer. The
 * prepared context and the offscreen switch are shared by the whole process, behind a mutex and an
 * atomic.
 */
#include "EAGLContext.h"

#include "EAGLLayer.h"
#include "EGLDevices.h"
#include "Log.h"

#include <EGL/eglext.h>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <utility>

namespace {

// eglGetError describes the latest EGL call on this thread, so this must run before another EGL
// call replaces the code.
void logEglError(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    logLine(std::string(what) + " failed: EGL error " + code);
}

// Matches whole words of the space-separated list: "EGL_EXT_platform" is found inside
// "EGL_EXT_platform_device" but refused, because the next character is '_'. The search then goes
// on, since the full name may still follow. A null list has no extensions.
bool hasExtension(const char* extensions, const char* name) {
    if (!extensions)
        return false;
    const std::size_t length = std::strlen(name);
    for (const char* at = std::strstr(extensions, name); at; at = std::strstr(at + 1, name)) {
        const bool startsWord = at == extensions || at[-1] == ' ';
        const bool endsWord = at[length] == ' ' || at[length] == '\0';
        if (startsWord && endsWord)
            return true;
    }
    return false;
}

// EGL allows initialising a display that is already initialised, so openDisplay can run again for
// each new context and get the same display back.
EGLDisplay initializedDisplay(EGLDisplay display) {
    if (display == EGL_NO_DISPLAY)
        return EGL_NO_DISPLAY;
    EGLint major = 0;
    EGLint minor = 0;
    if (!eglInitialize(display, &major, &minor)) {
        logEglError("eglInitialize");
        return EGL_NO_DISPLAY;
    }
    return display;
}

EGLDisplay deviceDisplay() {
    auto queryDevices =
        reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
    if (!queryDevices)
        return EGL_NO_DISPLAY;
    EGLDeviceEXT devices[8];
    EGLint count = 0;
    if (!queryDevices(8, devices, &count) || count < 1)
        return EGL_NO_DISPLAY;
    return initializedDisplay(eglGetPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, devices[0], nullptr));
}

// Mesa's surfaceless platform first, then the first EGL device, then the default display.
EGLDisplay openDisplay() {
    // Asked without a display, EGL lists its client extensions, which are known before any display
    // is initialised. The result is null where EGL cannot answer this, and the default display is
    // then the one tried.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    EGLDisplay display = EGL_NO_DISPLAY;
    if (hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless"))
        display = initializedDisplay(
            eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr));
    if (display == EGL_NO_DISPLAY && hasExtension(clientExtensions, "EGL_EXT_platform_device"))
        display = deviceDisplay();
    if (display == EGL_NO_DISPLAY)
        display = initializedDisplay(eglGetDisplay(EGL_DEFAULT_DISPLAY));
    return display;
}

// Set once at the start, before any offscreen context is made.
std::atomic<bool> offscreenSeparate{false};

// The display is returned uninitialised. separateOffscreenDisplay needs just its handle for a
// comparison, and displayFor initialises it later, when an offscreen context is wanted.
EGLDisplay softwareDeviceDisplay() {
    const EGLDeviceEXT device = EGLDevices::software();
    if (device == EGL_NO_DEVICE_EXT)
        return EGL_NO_DISPLAY;
    return eglGetPlatformDisplay(EGL_PLATFORM_DEVICE_EXT, device, nullptr);
}

// The offscreen contexts' own display when there is one, else the board's.
EGLDisplay displayFor(EAGLContext::Use use) {
    if (use == EAGLContext::Use::Offscreen && offscreenSeparate.load()) {
        // If the separate display cannot be initialised, control falls through to the board's
        // display, so offscreen drawing still gets a context.
        const EGLDisplay display = initializedDisplay(softwareDeviceDisplay());
        if (display != EGL_NO_DISPLAY)
            return display;
    }
    return openDisplay();
}

EGLContext createES1Context(EGLDisplay display) {
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        logEglError("eglBindAPI");
        return EGL_NO_CONTEXT;
    }
    // The surface type defaults to window, which would rule out configs on platforms without
    // windows; 0 asks for no kind of surface.
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES_BIT, EGL_SURFACE_TYPE, 0,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configCount = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configCount) || configCount < 1)
        config = EGL_NO_CONFIG_KHR; // a configless context still renders into our own FBOs
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT)
        logEglError("eglCreateContext");
    return context;
}

// The pointer type is deduced from the field, so the cast fits each entry point's own signature.
template <typename Function> bool load(Function& function, const char* name) {
    function = reinterpret_cast<Function>(eglGetProcAddress(name));
    return function != nullptr;
}

// The context made ahead by prepareDisplay, on the display it was made on.
struct PreparedContext {
    // A context handle is valid with the display it was made on, so the two are stored together.
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};

std::mutex preparedMutex;
PreparedContext prepared;

// The prepared context when it belongs to display; EGL_NO_CONTEXT otherwise.
EGLContext takePreparedContext(EGLDisplay display) {
    const std::lock_guard lock(preparedMutex);
    if (prepared.context == EGL_NO_CONTEXT || prepared.display != display)
        return EGL_NO_CONTEXT;
    // Emptying the slot under the lock hands the context to one caller, who then owns it. The
    // display may stay behind, because an empty context is tested first.
    return std::exchange(prepared.context, EGL_NO_CONTEXT);
}

} // namespace

bool EAGLContext::prepareDisplay() {
    EGLDisplay display = openDisplay();
    if (display == EGL_NO_DISPLAY)
        return false;
    // An early way out that spares making a second context. The lock is released again before the
    // slow creation below, so the slot has to be tested once more afterwards.
    if (hasPreparedContext())
        return true;
    EGLContext context = createES1Context(display);
    if (context == EGL_NO_CONTEXT)
        return true; // createWithAPI tries again and its caller says why it failed
    const std::lock_guard lock(preparedMutex);
    if (prepared.context != EGL_NO_CONTEXT)
        eglDestroyContext(display, context); // another thread prepared one meanwhile
    else
        prepared = {display, context};
    return true;
}

bool EAGLContext::hasPreparedContext() {
    const std::lock_guard lock(preparedMutex);
    return prepared.context != EGL_NO_CONTEXT;
}

bool EAGLContext::separateOffscreenDisplay() {
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless") ||
        !hasExtension(clientExtensions, "EGL_EXT_platform_device"))
        return false;
    const EGLDisplay offscreen = softwareDeviceDisplay();
    const EGLDisplay board = openDisplay();
    // openDisplay can itself end on the software device, and EGL then gives the same handle twice.
    // One display cannot hold two thread counts, so the switch stays off.
    if (offscreen == EGL_NO_DISPLAY || board == EGL_NO_DISPLAY || offscreen == board)
        return false;
    offscreenSeparate = true;
    return true;
}

std::unique_ptr<EAGLContext> EAGLContext::createWithAPI(int api, Use use) {
    if (api != kOpenGLES1)
        return {};
    // Without a display there is nothing to report here: the caller says what cannot be done.
    EGLDisplay display = displayFor(use);
    if (display == EGL_NO_DISPLAY)
        return {};
    // With separate displays, a context prepared for the board does not match an offscreen
    // request; it stays in the slot for the next board context.
    EGLContext context = takePreparedContext(display);
    if (context == EGL_NO_CONTEXT)
        context = createES1Context(display);
    if (context == EGL_NO_CONTEXT)
        return {};
    // From here the object owns the context, so returning early below destroys it.
    auto result = std::make_unique<EAGLContext>(Key{}, display, context);
    if (!result->loadEntryPoints()) {
        logLine("The OpenGL ES 1 library lacks OES_framebuffer_object");
        return {};
    }
    return result;
}

EAGLContext::EAGLContext(Key, EGLDisplay display, EGLContext context)
    : display_(display), context_(context) {}

// Framebuffer names belong to the context, so it must be current while its own is deleted;
// whatever was current before is then put back. If entry points failed to load, readFramebuffer_
// is still 0 and the null function pointers are not called.
EAGLContext::~EAGLContext() {
    if (readFramebuffer_ != 0) {
        const Binding previous = Binding::current();
        if (setCurrentContext(this))
            oes_.glDeleteFramebuffersOES(1, &readFramebuffer_);
        readFramebuffer_ = 0;
        if (!previous.isOf(this))
            previous.restore();
    }
    // EGL puts off destroying a context while it is current, so it is unbound from this thread
    // first.
    if (isCurrent())
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    context_ = EGL_NO_CONTEXT;
}

// Stops at the first missing function and leaves the rest null, so the context is usable only when
// this returns true.
bool EAGLContext::loadEntryPoints() {
    return load(oes_.glGenRenderbuffersOES, "glGenRenderbuffersOES") &&
           load(oes_.glBindRenderbufferOES, "glBindRenderbufferOES") &&
           load(oes_.glRenderbufferStorageOES, "glRenderbufferStorageOES") &&
           load(oes_.glDeleteRenderbuffersOES, "glDeleteRenderbuffersOES") &&
           load(oes_.glIsRenderbufferOES, "glIsRenderbufferOES") &&
           load(oes_.glGetRenderbufferParameterivOES, "glGetRenderbufferParameterivOES") &&
           load(oes_.glGenFramebuffersOES, "glGenFramebuffersOES") &&
           load(oes_.glBindFramebufferOES, "glBindFramebufferOES") &&
           load(oes_.glFramebufferRenderbufferOES, "glFramebufferRenderbufferOES") &&
           load(oes_.glDeleteFramebuffersOES, "glDeleteFramebuffersOES") &&
           load(oes_.glIsFramebufferOES, "glIsFramebufferOES") &&
           load(oes_.glCheckFramebufferStatusOES, "glCheckFramebufferStatusOES") &&
           load(oes_.glGetFramebufferAttachmentParameterivOES,
                "glGetFramebufferAttachmentParameterivOES");
}

bool EAGLContext::setCurrentContext(EAGLContext* context) {
    EGLDisplay display = context ? context->display_ : eglGetCurrentDisplay();
    // With no current display there is nothing to unbind, and eglMakeCurrent would reject
    // EGL_NO_DISPLAY.
    if (!context && display == EGL_NO_DISPLAY)
        return true; // nothing is current
    // No surface is attached, so drawing has to go to framebuffer objects.
    const bool ok = eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE,
                                   context ? context->context_ : EGL_NO_CONTEXT);
    if (!ok)
        eglGetError(); // the callers report the failure in their own words
    return ok;
}

// EGL answers for the calling thread: a context that is current on another thread gives false
// here.
bool EAGLContext::isCurrent() const {
    return eglGetCurrentContext() == context_;
}

// Copies handles without owning them, so the context and surfaces must still exist when restore is
// called.
EAGLContext::Binding EAGLContext::Binding::current() {
    Binding binding;
    binding.display_ = eglGetCurrentDisplay();
    binding.context_ = eglGetCurrentContext();
    binding.draw_ = eglGetCurrentSurface(EGL_DRAW);
    binding.read_ = eglGetCurrentSurface(EGL_READ);
    return binding;
}

bool EAGLContext::Binding::isOf(const EAGLContext* context) const {
    return context ? context_ == context->context_ : context_ == EGL_NO_CONTEXT;
}

bool EAGLContext::Binding::restore() const {
    if (context_ == EGL_NO_CONTEXT)
        return setCurrentContext(nullptr);
    // The surfaces go back together with the context, so one that was drawing to a window
    // continues there.
    return eglMakeCurrent(display_, draw_, read_, context_);
}

// The members are initialised in the order of their declaration and each uses the one before it:
// what was current, whether that differs from context, and whether the switch worked.
EAGLContext::CurrentScope::CurrentScope(EAGLContext& context)
    : previous_(Binding::current()), switched_(!previous_.isOf(&context)),
      current_(!switched_ || setCurrentContext(&context)) {}

EAGLContext::CurrentScope::~CurrentScope() {
    if (switched_)
        previous_.restore();
}

bool EAGLContext::renderbufferStorageFromDrawable(GLenum target, EAGLLayer* layer) {
    // Storage comes first, so a refused size leaves the layer and the earlier record untouched.
    if (!layer || !renderbufferStorage(target, GL_RGBA8_OES, layer->drawableSize()))
        return false;
    const QSize size = layer->drawableSize();
    GLint renderbuffer = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING_OES, &renderbuffer);
    layer->attachStorage(size);
    // The record is keyed by the bound renderbuffer's name, and new storage for the same name
    // replaces it. The layer is held by plain pointer and must outlive the last present of this
    // renderbuffer.
    drawables_[static_cast<GLuint>(renderbuffer)] = {static_cast<GLuint>(renderbuffer), layer,
                                                     size.width(), size.height()};
    return true;
}

bool EAGLContext::renderbufferStorage(GLenum target, GLenum format, QSize size) {
    if (target != GL_RENDERBUFFER_OES || !isCurrent())
        return false;
    GLint maximum = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE_OES, &maximum);
    // The maximum itself is allowed: with a limit of 4096, 4096 by 1 passes and 4097 by 1 is
    // refused.
    if (size.width() < 1 || size.height() < 1 || size.width() > maximum || size.height() > maximum)
        return false;
    GLint renderbuffer = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING_OES, &renderbuffer);
    if (renderbuffer == 0)
        return false;
    // GL keeps errors until they are read, so old ones are drained first; the check after the call
    // then reports on this allocation.
    while (glGetError() != GL_NO_ERROR) {
    }
    oes_.glRenderbufferStorageOES(target, format, size.width(), size.height());
    return glGetError() == GL_NO_ERROR;
}

bool EAGLContext::readFramebufferPixels(const QRect& rect, std::vector<std::uint8_t>& pixels) {
    if (rect.isEmpty())
        return false;
    // Four bytes a pixel: a 3 by 2 rectangle takes 24. The factors are widened before multiplying,
    // so the product is not computed in int.
    pixels.resize(static_cast<std::size_t>(rect.width()) * static_cast<std::size_t>(rect.height()) *
                  4);
    return readFramebufferPixels(rect, pixels.data());
}

bool EAGLContext::readFramebufferPixels(const QRect& rect, std::uint8_t* pixels) {
    if (!isCurrent() || rect.isEmpty() || !pixels)
        return false;
    while (glGetError() != GL_NO_ERROR) {
    }
    // Rows of 8-bit RGBA are whole multiples of 4 bytes, so they come tightly packed.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(rect.x(), rect.y(), rect.width(), rect.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels);
    return glGetError() == GL_NO_ERROR;
}

// The drawable of the renderbuffer bound to target, or nothing when there is none to present.
const EAGLContext::Drawable* EAGLContext::boundDrawable(GLenum target) {
    if (target != GL_RENDERBUFFER_OES || !isCurrent())
        return nullptr;
    GLint renderbuffer = 0;
    glGetIntegerv(GL_RENDERBUFFER_BINDING_OES, &renderbuffer);
    const auto found = drawables_.find(static_cast<GLuint>(renderbuffer));
    // An entry stays in the map after its renderbuffer is deleted, so GL is asked whether the name
    // still stands for one. Name 0 has no entry, since renderbufferStorage refuses it.
    if (found == drawables_.end() || !oes_.glIsRenderbufferOES(found->first))
        return nullptr;
    return &found->second;
}

// Uses the size recorded when the storage was made, because the layer's drawable size may have
// changed since while the renderbuffer has not.
bool EAGLContext::presentRenderbuffer(GLenum target) {
    const Drawable* drawable = boundDrawable(target);
    if (!drawable ||
        !readRenderbuffer(drawable->renderbuffer, {0, 0, drawable->width, drawable->height}))
        return false;
    drawable->layer->present(pixels_.data(), {drawable->width, drawable->height});
    return true;
}

bool EAGLContext::presentRenderbufferRect(GLenum target, const QRect& rect) {
    const Drawable* drawable = boundDrawable(target);
    if (!drawable)
        return false;
    const QSize size(drawable->width, drawable->height);
    if (drawable->layer->image().size() != size)
        return presentRenderbuffer(target);
    // On a 100 by 80 drawable, a rectangle at (90, 70) of 20 by 20 is cut to 10 by 10. The buffer
    // then holds those 400 bytes alone, so the layer must get the clipped rectangle too.
    const QRect clipped = rect & QRect(QPoint(0, 0), size);
    if (clipped.isEmpty())
        return true; // nothing changed that can be seen
    if (!readRenderbuffer(drawable->renderbuffer, clipped))
        return false;
    drawable->layer->presentRect(pixels_.data(), clipped);
    return true;
}

// Made at the first indirect read, then reused until the destructor deletes it.
GLuint EAGLContext::ensureReadFramebuffer() {
    if (readFramebuffer_ == 0)
        oes_.glGenFramebuffersOES(1, &readFramebuffer_);
    return readFramebuffer_;
}

// Reads from the bound framebuffer when the renderbuffer is its colour buffer, otherwise through a
// framebuffer of our own, leaving the caller's binding as it was.
bool EAGLContext::readRenderbuffer(GLuint renderbuffer, const QRect& rect) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING_OES, &bound);
    GLint attached = 0;
    // Framebuffer 0 is skipped because it has no such attachment to ask about, and the query would
    // leave a GL error behind.
    if (bound != 0)
        oes_.glGetFramebufferAttachmentParameterivOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES,
                                                      GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME_OES,
                                                      &attached);
    const bool direct = bound != 0 && static_cast<GLuint>(attached) == renderbuffer;
    if (!direct) {
        oes_.glBindFramebufferOES(GL_FRAMEBUFFER_OES, ensureReadFramebuffer());
        oes_.glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES,
                                          GL_RENDERBUFFER_OES, renderbuffer);
    }
    // A failed read is kept in ok instead of returning at once, so the bindings below are still
    // put back.
    const bool ok = readFramebufferPixels(rect, pixels_);
    if (!direct) {
        // Detaching must come before the caller's framebuffer is bound again, because the call
        // acts on the bound framebuffer and would otherwise strip the caller's colour buffer. Left
        // attached, a renderbuffer deleted later would keep its memory.
        oes_.glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES,
                                          GL_RENDERBUFFER_OES, 0);
        oes_.glBindFramebufferOES(GL_FRAMEBUFFER_OES, static_cast<GLuint>(bound));
    }
    return ok;
}
