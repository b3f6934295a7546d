/*
 * Sets up an OpenGL ES 1 context through EGL without any window, clears an offscreen renderbuffer
 * to opaque black and hands back its pixels. A context must be made current first, since the
 * drawing uses whichever one the calling thread has, and it is released last. Failures are told by
 * the returned value, a default Context or an empty vector.
 */
#include "BareGLES1Frame.h"

#include <EGL/eglext.h>
#include <GLES/glext.h>

namespace {

// Nothing checks that the type matches the name, so the two must be kept in step at each call.
template <typename Function> Function entryPoint(const char* name) {
    return reinterpret_cast<Function>(eglGetProcAddress(name));
}

} // namespace

namespace BareGLES1Frame {

Context makeCurrentContext() {
    Context made;
    made.display =
        eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (made.display == EGL_NO_DISPLAY || !eglInitialize(made.display, nullptr, nullptr) ||
        !eglBindAPI(EGL_OPENGL_ES_API))
        return {};
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
    // No config is needed because no EGL surface is ever created for this context.
    made.context = eglCreateContext(made.display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (made.context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(made.display, EGL_NO_SURFACE, EGL_NO_SURFACE, made.context))
        return {};
    return made;
}

void release(const Context& context) {
    if (context.display == EGL_NO_DISPLAY)
        return;
    // Unbound first, because EGL puts off destroying a context for as long as it is current.
    eglMakeCurrent(context.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context.context != EGL_NO_CONTEXT)
        eglDestroyContext(context.display, context.context);
    eglTerminate(context.display);
}

std::vector<GLubyte> drawAndReadBack(int width, int height) {
    const auto genRenderbuffers = entryPoint<PFNGLGENRENDERBUFFERSOESPROC>("glGenRenderbuffersOES");
    const auto bindRenderbuffer = entryPoint<PFNGLBINDRENDERBUFFEROESPROC>("glBindRenderbufferOES");
    const auto storage = entryPoint<PFNGLRENDERBUFFERSTORAGEOESPROC>("glRenderbufferStorageOES");
    const auto genFramebuffers = entryPoint<PFNGLGENFRAMEBUFFERSOESPROC>("glGenFramebuffersOES");
    const auto bindFramebuffer = entryPoint<PFNGLBINDFRAMEBUFFEROESPROC>("glBindFramebufferOES");
    const auto attach =
        entryPoint<PFNGLFRAMEBUFFERRENDERBUFFEROESPROC>("glFramebufferRenderbufferOES");
    if (!genRenderbuffers || !bindRenderbuffer || !storage || !genFramebuffers ||
        !bindFramebuffer || !attach)
        return {};
    GLuint renderbuffer = 0;
    GLuint framebuffer = 0;
    genRenderbuffers(1, &renderbuffer);
    bindRenderbuffer(GL_RENDERBUFFER_OES, renderbuffer);
    storage(GL_RENDERBUFFER_OES, GL_RGBA8_OES, width, height);
    // With no surface there is no default framebuffer to draw into, so the clear and the read-back
    // need this one.
    genFramebuffers(1, &framebuffer);
    bindFramebuffer(GL_FRAMEBUFFER_OES, framebuffer);
    attach(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_RENDERBUFFER_OES, renderbuffer);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Widened before multiplying, so the product is not computed in int; 320 x 480 takes 614400
    // bytes.
    std::vector<GLubyte> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The calls above are not checked one by one; an incomplete framebuffer, for example, shows up
    // here as an error of the clear or the read-back.
    if (glGetError() != GL_NO_ERROR)
        return {};
    return pixels;
}

} // namespace BareGLES1Frame
