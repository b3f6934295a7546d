#pragma once

// Small helpers for tests that assert GL state and pixels by reading them back from GL.

#include <GLES/gl.h>
#include <GLES/glext.h>
#include <array>
#include <cstdint>
#include <vector>

inline GLint glInteger(GLenum name) {
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

inline std::array<GLint, 4> glIntegers4(GLenum name) {
    std::array<GLint, 4> values{};
    glGetIntegerv(name, values.data());
    return values;
}

inline std::array<GLfloat, 4> glFloats4(GLenum name) {
    std::array<GLfloat, 4> values{};
    glGetFloatv(name, values.data());
    return values;
}

inline GLfloat glFloat(GLenum name) {
    GLfloat value = 0;
    glGetFloatv(name, &value);
    return value;
}

struct Rgba {
    std::uint8_t r, g, b, a;
    friend bool operator==(const Rgba&, const Rgba&) = default;
};

// The bound framebuffer's pixels, bottom row first, as GL reports them.
inline std::vector<Rgba> readFramebuffer(int width, int height) {
    std::vector<Rgba> pixels(static_cast<std::size_t>(width) * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

inline Rgba readPixel(int x, int y) {
    Rgba pixel{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}
