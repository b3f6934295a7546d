#pragma once

// The board's GL drawing, for whichever framebuffer its context has bound: brushes, pen and glow
// looks, sprite sizes at the pixel scale (squares where the GL's points cannot be that size), and
// the sprites of segments and of the glow passes over recorded strokes. The board and the
// offscreen renderer each own one, so that both draw with the same code.

#include "Geometry.h"
#include "PenTable.h"
#include "Point.h"
#include "SpriteBuffer.h"
#include "SpriteQuads.h"
#include "StrokeRecord.h"

#include <GLES/gl.h>
#include <QSize>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>

class EAGLContext;
class ImageCache;

// Whether a pen look loads its own brush; a replay leaves that to the glow passes.
enum class PenBrush { Load, Keep };

class BoardPainter {
public:
    static constexpr float kBoardWidth = 320.0f;
    static constexpr float kBoardHeight = 480.0f;
    // The most sprites one pass over a recorded stroke lays out; every segment counts as one at
    // least, so the points looked at are bounded too. A stroke read from a file can hold millions
    // of board-crossing segments; a finger would have to travel some 68 board heights in one
    // touch to reach it.
    static constexpr std::size_t kMaxSpritesPerStrokePass = 32768;

    // What the painter draws into, asked when needed: the GL context (made current to delete
    // the brush when the painter goes), the framebuffer's size in pixels, its pixels per board
    // unit, and (may be empty) who hears of each area drawn, in board units.
    struct Surface {
        std::function<EAGLContext*()> context;
        std::function<QSize()> drawablePixels;
        std::function<double()> pixelsPerUnit;
        std::function<void(const Rect&)> didDraw;
    };

    // The images are not owned.
    BoardPainter(ImageCache* images, Surface surface);
    ~BoardPainter();
    BoardPainter(const BoardPainter&) = delete;
    BoardPainter& operator=(const BoardPainter&) = delete;

    // Reads the GL's texture and point-size limits; needs the context current, as every call
    // below does.
    void readLimits();
    // The board's fixed state: the 320 x 480 projection, point sprites, blending.
    void setUpGLState();

    // Brushes with their recipe's filters and blending; the initial one is the board's first.
    void loadInitialBrush();
    void loadBrush(Brush brush);

    // The pen's look, the eraser's for pen 5; false, changing nothing, for a number that is no
    // pen.
    bool applyPen(std::int32_t pen, PenBrush brush);
    // Each look sets every GL state it relies on, each in one place.
    void applyPenLook(const PenLook& look, PenBrush brush);
    // Opaque black over what is there, with ordinary alpha blending; always loads its brush.
    void applyEraserLook(const PenLook& look);
    // Halo and body take the pen's colour at the pass's alpha (another for the blue pen).
    void applyGlowLook(const GlowLook& look, bool bluePen);
    // The pen of a replayed stroke: its colour list entry at the stroke's index, or nothing when
    // the list is absent or has no entry there (the stroke then keeps the current pen).
    static std::optional<std::int32_t> penOfStroke(const std::optional<ColorList>& colours,
                                                   std::size_t index);

    // Black board: clear colour black, colour buffer cleared.
    void clearToBlack();

    // Draws at most limit sprites of the segment and returns how many it drew.
    std::size_t drawSprites(SpriteBuffer& buffer, Point start, Point end,
                            std::size_t limit = std::numeric_limits<std::size_t>::max());
    // Every segment of the stroke in the current look, within the pass's sprite budget.
    void drawStrokeSegments(const StrokeBytes& stroke, SpriteBuffer& buffer);
    // The three glow passes over the stroke, halo, body and core, each with its look.
    void drawGlowPasses(const StrokeBytes& stroke, SpriteBuffer& buffer, bool bluePen);

    // Sprite sizes are in board units; GL gets them in pixels, at the surface's pixel scale.
    void setSpriteSize(float units);
    // Sets the size again after the surface's pixel scale changed.
    void refreshSpriteSize() { setSpriteSize(spriteSize_); }
    float spriteSize() const { return spriteSize_; }
    float spritePixels() const;
    bool spritesAsQuads() const { return spritesAsQuads_; }
    const std::array<GLfloat, 2>& pointSizeRange() const { return pointSizeRange_; }

    float currentR() const { return currentR_; }
    float currentG() const { return currentG_; }
    float currentB() const { return currentB_; }
    float currentA() const { return currentA_; }
    bool isEraser() const { return isEraser_; }
    GLuint brushTexture() const { return brushTexture_; }
    GLint maxTextureSize() const { return maxTextureSize_; }

private:
    struct BrushRecipe;

    void loadBrush(const BrushRecipe& recipe);
    bool bindBrush(const BrushRecipe& recipe);
    bool uploadBrushTexture(int width, int height, const std::uint8_t* bytes);
    void setBlendAdditive(bool additive);
    void setBrushFilters(GLint minFilter, GLint magFilter);
    void drawSpriteQuads(const Point* centres, std::size_t count);
    Rect spriteBounds(const Point* centres, std::size_t count) const;

    ImageCache* images_;
    Surface surface_;
    GLint maxTextureSize_ = 0;
    std::array<GLfloat, 2> pointSizeRange_{1.0f, 1.0f};
    float spriteSize_ = 1.0f;
    // True while the sprites' size in pixels is outside what the GL draws as points.
    bool spritesAsQuads_ = false;
    SpriteQuads quads_;
    float currentR_ = 0.0f, currentG_ = 0.0f, currentB_ = 0.0f, currentA_ = 0.0f;
    bool isEraser_ = false;
    GLuint brushTexture_ = 0;
};
