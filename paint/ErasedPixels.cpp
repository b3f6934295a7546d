/*
 * Copies a rectangle of the framebuffer into memory and later paints it back as a textured quad.
 * read turns board units into whole pixels, clamps them to the drawable and fills the buffer; put
 * uploads that buffer to a temporary texture, draws it over the same rectangle and deletes it. The
 * rectangle and drawable size stored by read let drawQuad convert the pixels back to board units,
 * so put needs a current context whose matrices map those units.
 */
#include "ErasedPixels.h"

#include "GLStateSaver.h"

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
    // The test is negated because NaN fails every comparison and would slip past pixels <= 0.
    if (!(pixels > 0.0))
        return 0;
    // Comparing before the cast keeps values too large for an int from being converted, which is
    // undefined.
    return pixels >= limit ? limit : static_cast<int>(pixels);
}

// GL ES 1 textures need sides that are powers of two.
GLint powerOfTwoAbove(int side) {
    GLint power = 1;
    // The bound stops the doubling before it overflows an int; a side of 12 gives 16, a side of 16
    // stays 16.
    while (power < side && power < (1 << 30))
        power *= 2;
    return power;
}

} // namespace

ErasedPixels ErasedPixels::read(const Rect& area, QSize drawablePixels, GLint maxTextureSize) {
    ErasedPixels taken;
    if (drawablePixels.isEmpty())
        return taken;
    // On a 640 x 960 drawable both scales are 2, so an area at x 10, 5 wide, spans pixels 20 to 30
    // and widens to 19 to 31, 12 pixels.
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
    // An area wholly off the board has both edges clamped to the same limit, which leaves no width
    // or height.
    if (width <= 0 || height <= 0 || powerOfTwoAbove(width) > maxTextureSize ||
        powerOfTwoAbove(height) > maxTextureSize)
        return taken;
    taken.rect_ = QRect(left, bottom, width, height);
    taken.drawable_ = drawablePixels;
    taken.pixels_.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                         kBytesPerPixel);
    // RGBA rows are multiples of 4 bytes, so this alignment adds no padding and the buffer's size
    // matches exactly.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, taken.pixels_.data());
    return taken;
}

Rect ErasedPixels::put() const {
    if (isEmpty())
        return {};
    const GLStateSaver saved;
    const GLboolean sprites = glIsEnabled(GL_POINT_SPRITE_OES);
    const QSize textureSize(powerOfTwoAbove(rect_.width()), powerOfTwoAbove(rect_.height()));
    const GLuint texture = upload(textureSize);
    // With replace and no blending, the texels overwrite the framebuffer unmixed with the current
    // colour or what is there.
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glEnable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    // Mesa replaces every primitive's texture coordinates while point sprites are on.
    glDisable(GL_POINT_SPRITE_OES);
    const Rect area = drawQuad(textureSize);
    glDeleteTextures(1, &texture);
    if (sprites)
        glEnable(GL_POINT_SPRITE_OES);
    return area;
}

// A texture of textureSize, bound, with the pixels in its bottom-left corner, one texel a pixel.
GLuint ErasedPixels::upload(QSize textureSize) const {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps; with only level 0 loaded, the texture would be
    // incomplete and not applied.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // This only allocates storage; texels outside the copied corner stay undefined, so drawQuad's
    // coordinates must stop at the corner's edge.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, textureSize.width(), textureSize.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, rect_.width(), rect_.height(), GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels_.data());
    return texture;
}

// The bound texture's pixels over the rectangle they were read from, in the board's units.
Rect ErasedPixels::drawQuad(QSize textureSize) const {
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
    // For 12 pixels in a 16 texel side this is 0.75, which maps one texel to one pixel.
    const GLfloat s =
        static_cast<GLfloat>(rect_.width()) / static_cast<GLfloat>(textureSize.width());
    const GLfloat t =
        static_cast<GLfloat>(rect_.height()) / static_cast<GLfloat>(textureSize.height());
    const std::array<GLfloat, 8> texCoords{0.0f, 0.0f, s, 0.0f, 0.0f, t, s, t};
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, vertices.data());
    glTexCoordPointer(2, GL_FLOAT, 0, texCoords.data());
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    return {left, bottom, right - left, top - bottom};
}
