/*
 * Constructing a saver reads the current GL state into its members and pushes three matrix stacks;
 * destroying it pops them and writes the values back, so the drawing it guards must lie within its
 * scope. The same context has to be current at both ends. The active texture unit is not recorded
 * and has to match at both ends too, since the texture binding, environment mode and texture
 * matrix belong to it.
 */
#include "GLStateSaver.h"

namespace {

void setCapability(GLenum capability, GLboolean enabled) {
    if (enabled)
        glEnable(capability);
    else
        glDisable(capability);
}

void setClientArray(GLenum array, GLboolean enabled) {
    if (enabled)
        glEnableClientState(array);
    else
        glDisableClientState(array);
}

} // namespace

GLStateSaver::GLStateSaver() {
    for (std::size_t i = 0; i < kCapabilities.size(); ++i)
        capabilities_[i] = glIsEnabled(kCapabilities[i]);
    for (std::size_t i = 0; i < kClientArrays.size(); ++i)
        clientArrays_[i] = glIsEnabled(kClientArrays[i]);
    glGetIntegerv(GL_VIEWPORT, viewport_.data());
    glGetBooleanv(GL_COLOR_WRITEMASK, colorMask_.data());
    glGetIntegerv(GL_MATRIX_MODE, &matrixMode_);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_);
    glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &textureEnvMode_);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &arrayBuffer_);
    glGetIntegerv(GL_VERTEX_ARRAY_SIZE, &vertices_.size);
    glGetIntegerv(GL_VERTEX_ARRAY_TYPE, &vertices_.type);
    glGetIntegerv(GL_VERTEX_ARRAY_STRIDE, &vertices_.stride);
    glGetPointerv(GL_VERTEX_ARRAY_POINTER, &vertices_.pointer);
    glGetIntegerv(GL_TEXTURE_COORD_ARRAY_SIZE, &texCoords_.size);
    glGetIntegerv(GL_TEXTURE_COORD_ARRAY_TYPE, &texCoords_.type);
    glGetIntegerv(GL_TEXTURE_COORD_ARRAY_STRIDE, &texCoords_.stride);
    glGetPointerv(GL_TEXTURE_COORD_ARRAY_POINTER, &texCoords_.pointer);
    // The matrices are kept on GL's own stacks, so each needs a free level; ES 1.1 promises only
    // two for projection and texture.
    for (const GLenum mode : {GL_PROJECTION, GL_MODELVIEW, GL_TEXTURE}) {
        glMatrixMode(mode);
        glPushMatrix();
    }
}

GLStateSaver::~GLStateSaver() {
    for (const GLenum mode : {GL_PROJECTION, GL_MODELVIEW, GL_TEXTURE}) {
        glMatrixMode(mode);
        glPopMatrix();
    }
    // The loop leaves the texture matrix current, so the saved mode goes back only after the pops.
    glMatrixMode(static_cast<GLenum>(matrixMode_));
    // Bound before the pointers are set, because each pointer call takes the buffer bound at that
    // moment and reads its pointer as an offset into it.
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(arrayBuffer_));
    glVertexPointer(vertices_.size, static_cast<GLenum>(vertices_.type), vertices_.stride,
                    vertices_.pointer);
    glTexCoordPointer(texCoords_.size, static_cast<GLenum>(texCoords_.type), texCoords_.stride,
                      texCoords_.pointer);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, textureEnvMode_);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture_));
    glColorMask(colorMask_[0], colorMask_[1], colorMask_[2], colorMask_[3]);
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    for (std::size_t i = 0; i < kClientArrays.size(); ++i)
        setClientArray(kClientArrays[i], clientArrays_[i]);
    for (std::size_t i = 0; i < kCapabilities.size(); ++i)
        setCapability(kCapabilities[i], capabilities_[i]);
}
