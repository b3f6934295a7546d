#pragma once

// What the bare OpenGL ES 1 peers draw: on a current GLES 1 context, a framebuffer with one colour
// renderbuffer of the given size, cleared to black and read back into pixels (RGBA, bottom row
// first). Also the EGL surfaceless display and context they draw with.

#include <EGL/egl.h>
#include <GLES/gl.h>
#include <vector>

namespace BareGLES1Frame {

// An initialised surfaceless display with a current GLES 1 context, or EGL_NO_CONTEXT.
struct Context {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
};
Context makeCurrentContext();
void release(const Context& context);

// Empty when a GL call failed.
std::vector<GLubyte> drawAndReadBack(int width, int height);

} // namespace BareGLES1Frame
