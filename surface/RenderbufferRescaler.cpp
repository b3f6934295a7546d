/*
 * Moves a picture between two renderbuffers by way of a temporary texture. copyScaled reads the
 * old pixels while the old renderbuffer is still attached, then attaches the new one and either
 * draws the texture over it or, when there is none, clears it. Each step puts back its own state:
 * copyIntoTexture the texture binding, drawTexture through a GLStateSaver, clearToBlack the clear
 * colour and scissor test.
 */
#include "RenderbufferRescaler.h"

#include "GLStateSaver.h"

#include <array>

namespace {

// ES 1.1 textures need power-of-two sides; the old pixels take the bottom-left part.
GLsizei powerOfTwoAtLeast(int value) {
    // Doubles from 1: 480 gives 512, 512 stays 512, and anything below 1 gives 1.
    GLsizei power = 1;
    while (power < value)
        power *= 2;
    return power;
}

void clearErrors() {
    // GL may hold several error flags and each call returns and resets one, so it is asked until
    // none is left.
    while (glGetError() != GL_NO_ERROR) {
    }
}

} // namespace

bool RenderbufferRescaler::copyScaled(const OESFramebufferFunctions& gl, GLuint framebuffer,
                                      QSize fromSize, GLuint to, QSize toSize) {
    GLint maxTexture = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTexture);
    const QSize textureSize(powerOfTwoAtLeast(fromSize.width()),
                            powerOfTwoAtLeast(fromSize.height()));
    GLuint texture = 0;
    // Must come before the attachment changes below, because the copy reads the framebuffer's
    // present colour buffer. A side beyond the limit leaves texture at 0.
    if (textureSize.width() <= maxTexture && textureSize.height() <= maxTexture)
        texture = copyIntoTexture(fromSize, textureSize);
    gl.glBindFramebufferOES(GL_FRAMEBUFFER_OES, framebuffer);
    gl.glFramebufferRenderbufferOES(GL_FRAMEBUFFER_OES, GL_COLOR_ATTACHMENT0_OES,
                                    GL_RENDERBUFFER_OES, to);
    if (texture == 0) {
        clearToBlack();
        return false;
    }
    drawTexture(texture, fromSize, textureSize, toSize);
    glDeleteTextures(1, &texture);
    return true;
}

// A texture holding the bound framebuffer's pixels, or 0 when GL refuses one.
GLuint RenderbufferRescaler::copyIntoTexture(QSize fromSize, QSize textureSize) {
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    // Errors left by earlier drawing would otherwise make the check after the copy reject a good
    // texture.
    clearErrors();
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, textureSize.width(), textureSize.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, fromSize.width(), fromSize.height());
    const bool ok = glGetError() == GL_NO_ERROR;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    if (!ok) {
        glDeleteTextures(1, &texture);
        return 0;
    }
    return texture;
}

void RenderbufferRescaler::drawTexture(GLuint texture, QSize fromSize, QSize textureSize,
                                       QSize toSize) {
    // Restores the state on leaving the function, after the quad is drawn.
    const GLStateSaver saved;
    for (const GLenum capability :
         {GL_BLEND, GL_SCISSOR_TEST, GL_ALPHA_TEST, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_CULL_FACE,
          GL_LIGHTING, GL_FOG, GL_COLOR_LOGIC_OP, GL_POINT_SPRITE_OES})
        glDisable(capability);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glViewport(0, 0, toSize.width(), toSize.height());
    for (const GLenum mode : {GL_PROJECTION, GL_MODELVIEW, GL_TEXTURE}) {
        glMatrixMode(mode);
        glLoadIdentity();
    }
    // With no buffer bound, the pointers below are addresses in client memory; the two arrays stay
    // alive until glDrawArrays has read them.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    // Only the part holding the old pixels is sampled: 480 by 800 in a 512 by 1024 texture gives s
    // = 0.9375 and t = 0.78125.
    const GLfloat s = GLfloat(fromSize.width()) / GLfloat(textureSize.width());
    const GLfloat t = GLfloat(fromSize.height()) / GLfloat(textureSize.height());
    // The whole viewport in normalised coordinates, as a strip of two triangles.
    const std::array<GLfloat, 8> corners{-1, -1, 1, -1, -1, 1, 1, 1};
    const std::array<GLfloat, 8> texCoords{0, 0, s, 0, 0, t, s, t};
    glVertexPointer(2, GL_FLOAT, 0, corners.data());
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords.data());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void RenderbufferRescaler::clearToBlack() {
    std::array<GLfloat, 4> clearColour{};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColour.data());
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    // glClear obeys the scissor box, so a test left on would keep the clear from the pixels
    // outside it.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(clearColour[0], clearColour[1], clearColour[2], clearColour[3]);
    if (scissor)
        glEnable(GL_SCISSOR_TEST);
}
