// The start-up peer of a bare OpenGL ES 1 context: an EGL surfaceless display, a GLES 1 context,
// a framebuffer with one colour renderbuffer of the board's size, a clear and one read-back. It
// prints the same marker line as murvale when the pixels are back, and exits.

#include "BareGLES1Frame.h"

#include <chrono>
#include <cstdio>

int main() {
    const BareGLES1Frame::Context context = BareGLES1Frame::makeCurrentContext();
    if (context.context == EGL_NO_CONTEXT) {
        std::fputs("no EGL display with an OpenGL ES 1 context\n", stderr);
        return 1;
    }
    if (BareGLES1Frame::drawAndReadBack(320, 480).empty()) {
        std::fputs("no OpenGL ES 1 context that draws\n", stderr);
        return 1;
    }
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(
        stderr, "first frame %lld\n",
        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    BareGLES1Frame::release(context);
    return 0;
}
