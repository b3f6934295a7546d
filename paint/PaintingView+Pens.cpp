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

// A brush loader sets the recipe's filters and blending with the brush.
void PaintingView::loadBrush(const BrushRecipe& recipe) {
    if (!bindBrush(recipe))
        return;
    setBrushFilters(recipe.minFilter, recipe.magFilter);
    setBlendAdditive(recipe.additive);
}

// Decodes and binds the recipe's image as the brush, nothing else; false when it is missing or
// unusable, which leaves the previous brush and all GL state as they were.
bool PaintingView::bindBrush(const BrushRecipe& recipe) {
    isEraser_ = false;
    if (!environment_.images)
        return false;
    const auto image = environment_.images->imageNamed(recipe.imageName, recipe.layout);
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
bool PaintingView::uploadBrushTexture(int width, int height, const std::uint8_t* bytes) {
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

void PaintingView::setBrushFilters(GLint minFilter, GLint magFilter) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
}

void PaintingView::setBlendAdditive(bool additive) {
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
}

void PaintingView::setPen(std::int32_t pen) {
    penIndex_ = pen;
    const auto look = penLook(pen);
    if (!look)
        return;
    // The white pen leaves a running colour cycle to override its colour.
    if (pen != kWhitePen)
        stopColorFantasyTimer();
    if (pen == kEraserPen)
        applyEraserLook(*look);
    else
        applyPenLook(*look);
}

void PaintingView::applyPenLook(const PenLook& look) {
    currentR_ = look.red;
    currentG_ = look.green;
    currentB_ = look.blue;
    currentA_ = look.alpha;
    glColor4f(currentR_, currentG_, currentB_, currentA_);
    setSpriteSize(look.spriteSize);
    // During a replay the glow passes load their own brushes.
    if (!isReplaying_)
        loadBrush(look.brush);
    isEraser_ = false;
}

// Opaque black over what is there: ordinary alpha blending whatever the brush's recipe says; the
// eraser loads its brush even during a replay. The pen's colour fields stay the user's pen's.
void PaintingView::applyEraserLook(const PenLook& look) {
    const BrushRecipe recipe = BrushRecipe::forBrush(look.brush);
    if (bindBrush(recipe))
        setBrushFilters(recipe.minFilter, recipe.magFilter);
    setBlendAdditive(false);
    setSpriteSize(look.spriteSize);
    glColor4f(look.red, look.green, look.blue, look.alpha);
    isEraser_ = true;
}

void PaintingView::setGlow(std::int32_t pass) {
    const auto look = glowLook(pass);
    if (!look)
        return;
    applyGlowLook(*look);
}

// A pass smooths its brush both ways and blends its own way, whatever the brush's recipe says.
void PaintingView::applyGlowLook(const GlowLook& look) {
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
    currentA_ = penIndex_ == kBluePen ? look.alphaForBluePen : look.alphaForOtherPens;
    glColor4f(currentR_, currentG_, currentB_, currentA_);
}

void PaintingView::setBoardColorWithIndex(std::int32_t index) {
    clearColorIndex_ = index;
    if (index == 0 || index == 1) {
        const float* colour = kClearColours[index];
        glClearColor(colour[0], colour[1], colour[2], colour[3]);
    }
}

void PaintingView::erase() {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    setWholeSurfaceChanged();
    swapBuffers();
}

void PaintingView::startColorFantasyTimer() {
    if (colorFantasyTimer_ || !environment_.runLoop)
        return;
    rollingColor_ = RollingColor{1.0f, 0.0f, 0.0f};
    cyclicFreq_ = static_cast<float>(kColorFantasyFrequency);
    colorFantasyTimeInterval_ = 1.0 / cyclicFreq_;
    colorFantasyTimer_ = environment_.runLoop->scheduleRepeatingTimer(
        colorFantasyTimeInterval_, [this] { colorFantasyFunc(); });
}

void PaintingView::stopColorFantasyTimer() {
    if (!colorFantasyTimer_)
        return;
    environment_.runLoop->invalidateTimer(*colorFantasyTimer_);
    colorFantasyTimer_.reset();
}

void PaintingView::colorFantasyFunc() {
    advanceRollingColor(rollingColor_);
    glColor4f(rollingColor_.red, rollingColor_.green, rollingColor_.blue, currentA_);
}
