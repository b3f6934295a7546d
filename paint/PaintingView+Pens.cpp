// Brushes, pens, glow passes, board colour and the colour cycle of the board.

#include "ImageCache.h"
#include "PaintingView.h"

#include <GLES/gl.h>

struct PaintingView::BrushRecipe {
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

namespace {

constexpr float kClearColours[2][4] = {{0.0f, 0.0f, 0.0f, 1.0f}, {0.15f, 0.25f, 0.15f, 1.0f}};
constexpr double kColorFantasyFrequency = 20.0;

} // namespace

// The board starts with the 5-pixel spot, nearest filtering and additive blending.
void PaintingView::loadInitialBrush() {
    loadBrush(BrushRecipe::initial());
}

void PaintingView::loadPenBrush() {
    loadBrush(Brush::Pen);
}
void PaintingView::loadPenBrush5px() {
    loadBrush(Brush::Pen5px);
}
void PaintingView::loadGlowBrush() {
    loadBrush(Brush::Glow);
}
void PaintingView::loadEraserBrush() {
    loadBrush(Brush::Eraser);
}

void PaintingView::loadBrush(Brush brush) {
    if (brush != Brush::Keep)
        loadBrush(BrushRecipe::forBrush(brush));
}

void PaintingView::loadBrush(const BrushRecipe& recipe) {
    isEraser = false;
    if (!environment_.images)
        return;
    const auto image = environment_.images->imageNamed(recipe.imageName, recipe.layout);
    // A missing or unusable image leaves the previous brush and all GL state as they were.
    if (!image || image->width > maxTextureSize_ || image->height > maxTextureSize_)
        return;
    if (!uploadBrushTexture(image->width, image->height, image->bytes.data()))
        return;
    setBrushFilters(recipe.minFilter, recipe.magFilter);
    glEnable(GL_TEXTURE_2D);
    setBlendAdditive(recipe.additive);
    glEnable(GL_BLEND);
}

// Makes a new texture of the bytes and binds it; the previous brush is deleted once the new one
// is bound, so one brush texture exists at a time. On failure the old brush stays bound.
bool PaintingView::uploadBrushTexture(int width, int height, const std::uint8_t* bytes) {
    while (glGetError() != GL_NO_ERROR) {
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, brushTexture);
        return false;
    }
    if (brushTexture != 0)
        glDeleteTextures(1, &brushTexture);
    brushTexture = texture;
    return true;
}

void PaintingView::setBrushFilters(GLint minFilter, GLint magFilter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
}

void PaintingView::setBlendAdditive(bool additive) {
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void PaintingView::setPen(std::int32_t pen) {
    penIndex = pen;
    const auto look = penLook(pen);
    if (!look)
        return;
    // The white pen leaves a running colour cycle to override its colour.
    if (pen != kWhitePen)
        stopColorFantasyTimer();
    if (pen == kEraserPen) {
        loadEraserBrush();
        setBlendAdditive(false);
        glPointSize(look->spriteSize);
        glColor4f(look->red, look->green, look->blue, look->alpha);
        isEraser = true;
        return;
    }
    applyPenLook(*look);
}

void PaintingView::applyPenLook(const PenLook& look) {
    currentR = look.red;
    currentG = look.green;
    currentB = look.blue;
    currentA = look.alpha;
    glColor4f(currentR, currentG, currentB, currentA);
    glPointSize(look.spriteSize);
    // During a replay the glow passes load their own brushes.
    if (!isReplaying)
        loadBrush(look.brush);
    isEraser = false;
}

void PaintingView::setGlow(std::int32_t pass) {
    const auto look = glowLook(pass);
    if (!look)
        return;
    applyGlowLook(*look);
    isEraser = false;
}

void PaintingView::applyGlowLook(const GlowLook& look) {
    loadBrush(look.brush);
    setBrushFilters(GL_LINEAR, GL_LINEAR);
    setBlendAdditive(look.additive);
    glPointSize(look.spriteSize);
    if (!look.keepsPenColour) {
        glColor4f(kCoreColour, kCoreColour, kCoreColour, kCoreColour);
        return;
    }
    currentA = penIndex == kBluePen ? look.alphaForBluePen : look.alphaForOtherPens;
    glColor4f(currentR, currentG, currentB, currentA);
}

void PaintingView::setBoardColorWithIndex(std::int32_t index) {
    clearColorIndex = index;
    if (index == 0 || index == 1) {
        const float* colour = kClearColours[index];
        glClearColor(colour[0], colour[1], colour[2], colour[3]);
    }
}

void PaintingView::erase() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    swapBuffers();
}

void PaintingView::startColorFantasyTimer() {
    if (colorFantasyTimer || !environment_.runLoop)
        return;
    rollingColor = RollingColor{1.0f, 0.0f, 0.0f};
    cyclicFreq = static_cast<float>(kColorFantasyFrequency);
    colorFantasyTimeInterval = 1.0 / cyclicFreq;
    colorFantasyTimer = environment_.runLoop->scheduleRepeatingTimer(
        colorFantasyTimeInterval, [this] { colorFantasyFunc(); });
}

void PaintingView::stopColorFantasyTimer() {
    if (!colorFantasyTimer)
        return;
    environment_.runLoop->invalidateTimer(*colorFantasyTimer);
    colorFantasyTimer.reset();
}

void PaintingView::colorFantasyFunc() {
    advanceRollingColor(rollingColor);
    glColor4f(rollingColor.red, rollingColor.green, rollingColor.blue, currentA);
}
