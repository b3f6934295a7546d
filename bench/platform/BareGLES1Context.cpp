// The start-up peer of a bare OpenGL ES 1 context: an EGL surfaceless display, a GLES 1 context,
// a framebuffer with one colour renderbuffer of the board's size, a clear and one read-back. It
// prints the same marker line as murvale when the pixels are back, and exits.

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES/gl.h>
#include <GLES/glext.h>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 480;

template <typename Function> Function entryPoint(const char* name) {
    return reinterpret_cast<Function>(eglGetProcAddress(name));
}

bool drawAndReadBack() {
    const auto genRenderbuffers = entryPoint<PFNGLGENRENDERBUFFERSOESPROC>("glGenRenderbuffersOES");
    const auto bindRenderbuffer = entryPoint<PFNGLBINDRENDERBUFFEROESPROC>("glBindRenderbufferOES");
    const auto storage = entryPoint<PFNGLRENDERBUFFERSTORAGEOESPROC>("glRenderbufferStorageOES");
    const auto genFramebuffers = entryPoint<PFNGLGENFRAMEBUFFERSOESPROC>("glGenFramebuffersOES");
    const auto bindFramebuffer = entryPoint<PFNGLBINDFRAMEBUFFEROESPROC>("glBindFramebufferOES");
    const auto attach =
        entryPoint<PFNGLFRAMEBUFFERRENDERBUFFEROESPROC>("glFramebufferRenderbufferOES");
    if (!genRenderbuffers || !bindRenderbuffer || !storage || !genFramebuffers ||
        !bindFramebuffer || !attach)
        return false;
    GLuint renderbuffer = 0;
    GLuint framebuffer = 0;
    genRenderbuffers(1, &renderbuffer);
    bindRenderbuffer(GL_RENDERBUFFER_OES, renderbuffer);
    storage(GL_RENDERBUFFER_OES, GL_RGBA8_OES, kWidth, kHeight);
    genFramebuffers(1, &framebuffer);
    bindFramebuffer(GL_FRAMEBUFFER_OES, framebuffer);
    attach(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES, GL_RENDERBUFFER_OES, renderbuffer);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    std::vector<GLubyte> pixels(static_cast<std::size_t>(kWidth * kHeight * 4));
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return glGetError() == GL_NO_ERROR;
}

} // namespace

int main() {
    EGLDisplay display =
        eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr) ||
        !eglBindAPI(EGL_OPENGL_ES_API)) {
        std::fputs("no EGL display with OpenGL ES\n", stderr);
        return 1;
    }
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 1, EGL_NONE};
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context) || !drawAndReadBack()) {
        std::fputs("no OpenGL ES 1 context that draws\n", stderr);
        return 1;
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(
        stderr, "first frame %lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglTerminate(display);
    return 0;
}
