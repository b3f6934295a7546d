#include "ErasedPixels.h"

#include <GLES/glext.h>
#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr double kBoardWidth = 320.0;
constexpr double kBoardHeight = 480.0;
constexpr std::size_t kBytesPerPixel = 4;

// A pixel edge within 0..limit; anything not a number falls on 0.
int pixelEdge(double pixels, int limit) {
    if (!(pixels > 0.0))
        return 0;
    return pixels >= limit ? limit : static_cast<int>(pixels);
}

// GL ES 1 textures need sides that are powers of two.
GLint powerOfTwoAbove(int side) {
    GLint power = 1;
    while (power < side && power < (1 << 30))
        power *= 2;
    return power;
}

// Saves and restores the GL state drawing the pixels back changes.
class SavedState {
public:
    SavedState() {
        glGetFloatv(GL_CURRENT_COLOR, colour_.data());
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture_);
        blend_ = glIsEnabled(GL_BLEND);
        sprites_ = glIsEnabled(GL_POINT_SPRITE_OES);
        texturing_ = glIsEnabled(GL_TEXTURE_2D);
    }
    ~SavedState() {
        glColor4f(colour_[0], colour_[1], colour_[2], colour_[3]);
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture_));
        setEnabled(GL_BLEND, blend_);
        setEnabled(GL_POINT_SPRITE_OES, sprites_);
        setEnabled(GL_TEXTURE_2D, texturing_);
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    static void setEnabled(GLenum capability, GLboolean enabled) {
        if (enabled)
            glEnable(capability);
        else
            glDisable(capability);
    }

    std::array<GLfloat, 4> colour_{};
    GLint texture_ = 0;
    GLboolean blend_ = GL_FALSE;
    GLboolean sprites_ = GL_FALSE;
    GLboolean texturing_ = GL_FALSE;
};

} // namespace

ErasedPixels ErasedPixels::read(const Rect& area, QSize drawablePixels, GLint maxTextureSize) {
    ErasedPixels taken;
    if (drawablePixels.isEmpty())
        return taken;
    const double perUnitX = drawablePixels.width() / kBoardWidth;
    const double perUnitY = drawablePixels.height() / kBoardHeight;
    // A sprite's soft edge may reach into the pixel beside the one its square ends in.
    const int left = pixelEdge(std::floor(area.x * perUnitX) - 1.0, drawablePixels.width());
    const int bottom = pixelEdge(std::floor(area.y * perUnitY) - 1.0, drawablePixels.height());
    const int right =
        pixelEdge(std::ceil((area.x + area.width) * perUnitX) + 1.0, drawablePixels.width());
    const int top =
        pixelEdge(std::ceil((area.y + area.height) * perUnitY) + 1.0, drawablePixels.height());
    const int width = right - left;
    const int height = top - bottom;
    if (width <= 0 || height <= 0 || powerOfTwoAbove(width) > maxTextureSize ||
        powerOfTwoAbove(height) > maxTextureSize)
        return taken;
    taken.rect_ = QRect(left, bottom, width, height);
    taken.drawable_ = drawablePixels;
    taken.pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                         kBytesPerPixel);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, taken.pixels_.data());
    return taken;
}

Rect ErasedPixels::put() const {
    if (isEmpty())
        return {};
    const SavedState saved;
    const GLint textureWidth = powerOfTwoAbove(rect_.width());
    const GLint textureHeight = powerOfTwoAbove(rect_.height());
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // One texel a pixel, taken as it is: nearest, white modulation, no blending.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, textureWidth, textureHeight, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, rect_.width(), rect_.height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels_.data());
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    // Mesa replaces every primitive's texture coordinates while point sprites are on.
    glDisable(GL_POINT_SPRITE_OES);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);

    const auto unitsX = [this](int pixel) {
        return static_cast<float>(pixel * kBoardWidth / drawable_.width());
    };
    const auto unitsY = [this](int pixel) {
        return static_cast<float>(pixel * kBoardHeight / drawable_.height());
    };
    const float left = unitsX(rect_.x());
    const float right = unitsX(rect_.x() + rect_.width());
    const float bottom = unitsY(rect_.y());
    const float top = unitsY(rect_.y() + rect_.height());
    const std::array<GLfloat, 8> vertices{left, bottom, right, bottom, left, top, right, top};
    const GLfloat s = static_cast<GLfloat>(rect_.width()) / static_cast<GLfloat>(textureWidth);
    const GLfloat t = static_cast<GLfloat>(rect_.height()) / static_cast<GLfloat>(textureHeight);
    const std::array<GLfloat, 8> texCoords{0.0f, 0.0f, s, 0.0f, 0.0f, t, s, t};
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, vertices.data());
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords.data());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDeleteTextures(1, &texture);
    return {left, bottom, right - left, top - bottom};
}
