#include "PaintingView.h"

#include "Bundle.h"

#include <GLES/gl.h>
#include <GLES/glext.h>
#include <algorithm>

SpriteBuffer PaintingView::renderLineBuffer_;
SpriteBuffer PaintingView::renderSketchLineBuffer_;

namespace {

constexpr Rect kBoardFrame{0.0f, 0.0f, PaintingView::kBoardWidth, PaintingView::kBoardHeight};
// The board starts on this number, which selects no pen and so changes no drawing state.
constexpr std::int32_t kStartPen = 11;

} // namespace

PaintingView::PaintingView(Key key, QWidget* parent, BoardEnvironment environment)
    : EAGLView(key, parent), environment_(std::move(environment)),
      files_(environment_.documentsDirectory) {}

PaintingView::~PaintingView() {
    if (environment_.runLoop) {
        environment_.runLoop->cancelPreviousPerformRequestsWithTarget(this);
        stopColorFantasyTimer();
    }
    if (brushTexture_ != 0 && context()) {
        const auto previous = EAGLContext::Binding::current();
        if (EAGLContext::setCurrentContext(context()))
            glDeleteTextures(1, &brushTexture_);
        previous.restore();
    }
}

std::unique_ptr<PaintingView> PaintingView::initWithCoder(BoardEnvironment environment,
                                                          QWidget* parent) {
    auto view = std::make_unique<PaintingView>(Key{}, parent, std::move(environment));
    if (!view->setUp())
        return {};
    return view;
}

bool PaintingView::setUp() {
    // The frame stored with the interface is ignored: the board is always 320 x 480.
    if (!initWithFramePixelFormatDepthFormatPreserveBackbuffer(kBoardFrame, GL_RGB565_OES, 0, true))
        return false;
    setCurrentContext();
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    glGetFloatv(GL_ALIASED_POINT_SIZE_RANGE, pointSizeRange_.data());
    canDraw_ = true;
    isEraser_ = false;
    loadInitialBrush();
    setUpGLState();
    loadPenBrush();
    setPen(kStartPen);
    clearColorIndex_ = 0;
    erase();
    isReplaying_ = false;
    resetnewPathArray();
    loadSounds();
    record_.currentStrokeArray.clear();
    return true;
}

void PaintingView::setUpGLState() {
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

void PaintingView::loadSounds() {
    tickSound_ = loadSound("chalk2");
    eraseSound_ = loadSound("erase3");
    pickChalkSound_ = loadSound("pickupChalk5");
    pickEraserSound_ = loadSound("puckupDuster");
}

std::unique_ptr<Sound> PaintingView::loadSound(const char* name) {
    if (!environment_.loadSound)
        return {};
    std::optional<QString> path;
    if (environment_.bundle)
        path = environment_.bundle->pathForResourceOfType(name, "wav");
    return environment_.loadSound(path.value_or(QString()));
}

void PaintingView::playTickSound() {
    if (tickSound_)
        tickSound_->play();
}

void PaintingView::playPickChalkSound() {
    if (pickChalkSound_)
        pickChalkSound_->play();
}

// Touch positions come with y running down the view; the board's y runs up.
Point PaintingView::boardPoint(QPointF viewPoint) const {
    const float h = bounds().height;
    return {static_cast<float>(viewPoint.x()), h - static_cast<float>(viewPoint.y())};
}

void PaintingView::touchesBeganWithEvent(const Touch& touch) {
    if (mainAppDelegate_)
        mainAppDelegate_->hidePanel();
    // A replay's half-finished picture is never drawn into, nor its pens taken for a stroke.
    if (!canDraw_ || isReplaying_)
        return;
    firstTouch_ = true;
    location_ = boardPoint(touch.location);
    record_.beginStroke(penIndex_);
    playTickSound();
}

void PaintingView::touchesMovedWithEvent(const Touch& touch) {
    if (!canDraw_ || !record_.isStrokeOpen())
        return;
    location_ = boardPoint(touch.location);
    previousLocation_ = boardPoint(touch.previousLocation);
    renderSketchLineFromPointToPoint(previousLocation_, location_);
    record_.addPoint(previousLocation_);
    firstTouch_ = false;
}

void PaintingView::touchesEndedWithEvent(const Touch& touch) {
    if (canDraw_ && record_.isStrokeOpen()) {
        if (firstTouch_) {
            // A tap: show a short mark between the reported previous position and the touch.
            firstTouch_ = false;
            previousLocation_ = boardPoint(touch.previousLocation);
            renderSketchLineFromPointToPoint(previousLocation_, location_);
            record_.addPoint(previousLocation_);
        }
        record_.addPoint(location_);
        record_.finishStroke();
        if (mainAppDelegate_)
            mainAppDelegate_->drawingDidChange();
    }
    if (mainAppDelegate_)
        mainAppDelegate_->showPanel();
}

void PaintingView::touchesCancelledWithEvent(const Touch&) {
    // What was drawn before the platform took the touch back is kept as a stroke.
    const bool wasOpen = record_.isStrokeOpen();
    record_.cancelStroke(location_);
    if (mainAppDelegate_) {
        if (wasOpen)
            mainAppDelegate_->drawingDidChange();
        mainAppDelegate_->showPanel();
    }
}

std::size_t PaintingView::drawSprites(SpriteBuffer& buffer, Point start, Point end,
                                      std::size_t limit) {
    const std::size_t count = buffer.layOutSegment(start, end, limit);
    if (count == 0)
        return 0;
    addChangedRect(spriteBounds(buffer.data(), count));
    if (spritesAsQuads_) {
        drawSpriteQuads(buffer.data(), count);
        return count;
    }
    glVertexPointer(2, GL_FLOAT, 0, buffer.data());
    glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(count));
    return count;
}

// The squares the sprites cover, in board units.
Rect PaintingView::spriteBounds(const Point* centres, std::size_t count) const {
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
void PaintingView::drawSpriteQuads(const Point* centres, std::size_t count) {
    const QSize pixels = drawableSize();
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

float PaintingView::spritePixels() const {
    return spriteSize_ * static_cast<float>(surfacePixelScale());
}

// Where the pixels fall outside the GL's point sizes, points would be drawn at a clamped, wrong
// size: those sprites become squares of two triangles instead.
void PaintingView::setSpriteSize(float units) {
    spriteSize_ = units;
    const float pixels = spritePixels();
    glPointSize(pixels);
    spritesAsQuads_ = pixels < pointSizeRange_[0] || pixels > pointSizeRange_[1];
}

void PaintingView::surfacePixelScaleDidChange() {
    setSpriteSize(spriteSize_);
}

void PaintingView::renderLineFromPointToPoint(Point start, Point end) {
    drawSprites(renderLineBuffer_, start, end);
}

void PaintingView::renderSketchLineFromPointToPoint(Point start, Point end) {
    drawSprites(renderSketchLineBuffer_, start, end);
    swapBuffers();
}
