#include "BoardPainter.h"

#include "EAGLContext.h"
#include "ImageCache.h"

#include <GLES/glext.h>
#include <algorithm>
#include <utility>

struct BoardPainter::BrushRecipe {
    const char* imageName;
    PixelLayout layout;
    GLint minFilter;
    GLint magFilter;
    bool additive;

    static BrushRecipe initial() {
        return {"hardBrush64_5.png", PixelLayout::PremultipliedLast, GL_NEAREST, GL_NEAREST, true};
    }
    static BrushRecipe forBrush(Brush brush) {
        switch (brush) {
        case Brush::Pen5px:
            return {"hardBrush64_5.png", PixelLayout::PremultipliedLast, GL_LINEAR, GL_LINEAR,
                    false};
        case Brush::Glow:
            return {"glowspotHD3.png", PixelLayout::PremultipliedFirst, GL_NEAREST, GL_LINEAR,
                    true};
        case Brush::Eraser:
            return {"Particle128Hard.png", PixelLayout::PremultipliedLast, GL_NEAREST, GL_NEAREST,
                    true};
        case Brush::Pen:
        case Brush::Keep:
            break;
        }
        return {"hardBrush64_7.png", PixelLayout::PremultipliedLast, GL_NEAREST, GL_LINEAR, true};
    }
};

BoardPainter::BoardPainter(ImageCache* images, Surface surface)
    : images_(images), surface_(std::move(surface)) {}

BoardPainter::~BoardPainter() {
    EAGLContext* context = surface_.context ? surface_.context() : nullptr;
    if (brushTexture_ == 0 || !context)
        return;
    const auto previous = EAGLContext::Binding::current();
    if (EAGLContext::setCurrentContext(context))
        glDeleteTextures(1, &brushTexture_);
    previous.restore();
}

void BoardPainter::readLimits() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    glGetFloatv(GL_ALIASED_POINT_SIZE_RANGE, pointSizeRange_.data());
}

void BoardPainter::setUpGLState() {
    glDisable(GL_DITHER);
    glMatrixMode(GL_PROJECTION);
    glOrthof(0, kBoardWidth, 0, kBoardHeight, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_TEXTURE_2D);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    // Each point becomes a square sprite covering the whole brush texture.
    glEnable(GL_POINT_SPRITE_OES);
    glTexEnvf(GL_POINT_SPRITE_OES, GL_COORD_REPLACE_OES, GL_TRUE);
}

// The board starts with the 5-pixel spot, nearest filtering and additive blending.
void BoardPainter::loadInitialBrush() {
    loadBrush(BrushRecipe::initial());
}

void BoardPainter::loadBrush(Brush brush) {
    if (brush != Brush::Keep)
        loadBrush(BrushRecipe::forBrush(brush));
}

// A brush loader sets the recipe's filters and blending with the brush.
void BoardPainter::loadBrush(const BrushRecipe& recipe) {
    if (!bindBrush(recipe))
        return;
    setBrushFilters(recipe.minFilter, recipe.magFilter);
    setBlendAdditive(recipe.additive);
}

// Decodes and binds the recipe's image as the brush, nothing else; false when it is missing or
// unusable, which leaves the previous brush and all GL state as they were.
bool BoardPainter::bindBrush(const BrushRecipe& recipe) {
    isEraser_ = false;
    if (!images_)
        return false;
    const auto image = images_->imageNamed(recipe.imageName, recipe.layout);
    if (!image || image->width > maxTextureSize_ || image->height > maxTextureSize_)
        return false;
    if (!uploadBrushTexture(image->width, image->height, image->bytes.data()))
        return false;
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    return true;
}

// Makes a new texture of the bytes and binds it; the previous brush is deleted once the new one
// is bound, so one brush texture exists at a time. On failure the old brush stays bound.
bool BoardPainter::uploadBrushTexture(int width, int height, const std::uint8_t* bytes) {
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, brushTexture_);
        return false;
    }
    if (brushTexture_ != 0)
        glDeleteTextures(1, &brushTexture_);
    brushTexture_ = texture;
    return true;
}

void BoardPainter::setBrushFilters(GLint minFilter, GLint magFilter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
}

void BoardPainter::setBlendAdditive(bool additive) {
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

bool BoardPainter::applyPen(std::int32_t pen, PenBrush brush) {
    const auto look = penLook(pen);
    if (!look)
        return false;
    if (pen == kEraserPen)
        applyEraserLook(*look);
    else
        applyPenLook(*look, brush);
    return true;
}

void BoardPainter::applyPenLook(const PenLook& look, PenBrush brush) {
    currentR_ = look.red;
    currentG_ = look.green;
    currentB_ = look.blue;
    currentA_ = look.alpha;
    glColor4f(currentR_, currentG_, currentB_, currentA_);
    setSpriteSize(look.spriteSize);
    if (brush == PenBrush::Load)
        loadBrush(look.brush);
    isEraser_ = false;
}

// Ordinary alpha blending whatever the brush's recipe says; the pen's colour fields stay the
// user's pen's.
void BoardPainter::applyEraserLook(const PenLook& look) {
    const BrushRecipe recipe = BrushRecipe::forBrush(look.brush);
    if (bindBrush(recipe))
        setBrushFilters(recipe.minFilter, recipe.magFilter);
    setBlendAdditive(false);
    setSpriteSize(look.spriteSize);
    glColor4f(look.red, look.green, look.blue, look.alpha);
    isEraser_ = true;
}

// A pass smooths its brush both ways and blends its own way, whatever the brush's recipe says.
void BoardPainter::applyGlowLook(const GlowLook& look, bool bluePen) {
    if (look.brush != Brush::Keep)
        bindBrush(BrushRecipe::forBrush(look.brush));
    setBrushFilters(GL_LINEAR, GL_LINEAR);
    setBlendAdditive(look.additive);
    setSpriteSize(look.spriteSize);
    isEraser_ = false;
    if (!look.keepsPenColour) {
        glColor4f(kCoreColour, kCoreColour, kCoreColour, kCoreColour);
        return;
    }
    currentA_ = bluePen ? look.alphaForBluePen : look.alphaForOtherPens;
    glColor4f(currentR_, currentG_, currentB_, currentA_);
}

std::optional<std::int32_t> BoardPainter::penOfStroke(const std::optional<ColorList>& colours,
                                                      std::size_t index) {
    if (colours && index < colours->size())
        return (*colours)[index];
    return std::nullopt;
}

void BoardPainter::clearToBlack() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

std::size_t BoardPainter::drawSprites(SpriteBuffer& buffer, Point start, Point end,
                                      std::size_t limit) {
    const std::size_t count = buffer.layOutSegment(start, end, limit);
    if (count == 0)
        return 0;
    if (surface_.didDraw)
        surface_.didDraw(spriteBounds(buffer.data(), count));
    if (spritesAsQuads_) {
        drawSpriteQuads(buffer.data(), count);
        return count;
    }
    glVertexPointer(2, GL_FLOAT, 0, buffer.data());
    glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(count));
    return count;
}

void BoardPainter::drawStrokeSegments(const StrokeBytes& stroke, SpriteBuffer& buffer) {
    std::size_t budget = kMaxSpritesPerStrokePass;
    const std::size_t count = stroke.pointCount();
    for (std::size_t i = 0; i + 1 < count && budget > 0; ++i)
        budget -= std::max<std::size_t>(
            1, drawSprites(buffer, stroke.pointAt(i), stroke.pointAt(i + 1), budget));
}

void BoardPainter::drawGlowPasses(const StrokeBytes& stroke, SpriteBuffer& buffer, bool bluePen) {
    for (const auto pass : {GlowPass::Halo, GlowPass::Body, GlowPass::Core}) {
        applyGlowLook(*glowLook(static_cast<std::int32_t>(pass)), bluePen);
        drawStrokeSegments(stroke, buffer);
    }
}

// The squares the sprites cover, in board units.
Rect BoardPainter::spriteBounds(const Point* centres, std::size_t count) const {
    float left = centres[0].x, right = left, bottom = centres[0].y, top = bottom;
    for (std::size_t i = 1; i < count; ++i) {
        left = std::min(left, centres[i].x);
        right = std::max(right, centres[i].x);
        bottom = std::min(bottom, centres[i].y);
        top = std::max(top, centres[i].y);
    }
    const float half = spriteSize_ / 2.0f;
    return {left - half, bottom - half, right - left + spriteSize_, top - bottom + spriteSize_};
}

// The same texture, colour and blending as the points would have, over the same squares.
void BoardPainter::drawSpriteQuads(const Point* centres, std::size_t count) {
    const QSize pixels = surface_.drawablePixels();
    const float half = spritePixels() / 2.0f;
    quads_.build(centres, count, half * kBoardWidth / static_cast<float>(pixels.width()),
                 half * kBoardHeight / static_cast<float>(pixels.height()));
    // Mesa replaces every primitive's texture coordinates while point sprites are on.
    glDisable(GL_POINT_SPRITE_OES);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, quads_.vertices());
    glTexCoordPointer(2, GL_FLOAT, 0, quads_.texCoords());
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quads_.vertexCount()));
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnable(GL_POINT_SPRITE_OES);
}

float BoardPainter::spritePixels() const {
    return spriteSize_ * static_cast<float>(surface_.pixelsPerUnit());
}

// Where the pixels fall outside the GL's point sizes, points would be drawn at a clamped, wrong
// size: those sprites become squares of two triangles instead.
void BoardPainter::setSpriteSize(float units) {
    spriteSize_ = units;
    const float pixels = spritePixels();
    glPointSize(pixels);
    spritesAsQuads_ = pixels < pointSizeRange_[0] || pixels > pointSizeRange_[1];
}
