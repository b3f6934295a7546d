#pragma once

// Copies what one colour renderbuffer holds into another of a different size, scaled smoothly:
// the old pixels go into a texture (glCopyTexSubImage2D) and are drawn over the whole new
// renderbuffer as one quad with linear filtering. Used when the surface's pixel scale changes.

#include "EAGLContext.h"

#include <QSize>

class RenderbufferRescaler {
public:
    // The framebuffer is bound with from attached as its colour buffer; it is left bound with to
    // attached instead. GL state other than that attachment is as before. When no texture can
    // hold the old pixels (beyond GL_MAX_TEXTURE_SIZE), to is cleared to opaque black and false
    // is returned.
    static bool copyScaled(const OESFramebufferFunctions& gl, GLuint framebuffer, QSize fromSize,
                           GLuint to, QSize toSize);

private:
    static GLuint copyIntoTexture(QSize fromSize, QSize textureSize);
    static void drawTexture(GLuint texture, QSize fromSize, QSize textureSize, QSize toSize);
    static void clearToBlack();
};
