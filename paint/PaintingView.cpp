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
      files_(environment_.documentsDirectory), painter_(environment_.images, paintSurface()) {}

PaintingView::~PaintingView() {
    if (environment_.runLoop) {
        environment_.runLoop->cancelPreviousPerformRequestsWithTarget(this);
        stopColorFantasyTimer();
    }
}

// The painter draws into this view's renderbuffer at its pixel scale and marks what it drew.
BoardPainter::Surface PaintingView::paintSurface() {
    return {[this] { return context(); }, [this] { return drawableSize(); },
            [this] { return surfacePixelScale(); },
            [this](const Rect& drawn) { addChangedRect(drawn); }};
}

std::unique_ptr<PaintingView> PaintingView::initWithCoder(BoardEnvironment environment,
                                                          QWidget* parent) {
    auto view = std::make_unique<PaintingView>(Key{}, parent, std::move(environment));
    if (!view->setUp())
        return {};
    return view;
}

bool PaintingView::setUp() {
    // Taken by the surface's first creation (within the GL's largest renderbuffer), so a start at
    // another scale makes the blank board at it once instead of scaling it.
    setPixelScale(environment_.pixelScale);
    // The frame stored with the interface is ignored: the board is always 320 x 480.
    if (!initWithFramePixelFormatDepthFormatPreserveBackbuffer(kBoardFrame, GL_RGB565_OES, 0, true))
        return false;
    setCurrentContext();
    painter_.readLimits();
    canDraw_ = true;
    painter_.loadInitialBrush();
    painter_.setUpGLState();
    loadPenBrush();
    setPen(kStartPen);
    clearColorIndex_ = 0;
    // Shown with the first paint: nothing sees the blank board before it.
    eraseAtNextFrame();
    isReplaying_ = false;
    resetnewPathArray();
    loadSounds();
    record_.currentStrokeArray.clear();
    return true;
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
    // A new stroke makes the undone strokes and a clear before it final.
    forgetUndoHistory();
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

void PaintingView::surfacePixelScaleDidChange() {
    painter_.refreshSpriteSize();
    // The picture was scaled to the new pixels: no kept pixels match it.
    boardWasRedrawn();
}

void PaintingView::renderLineFromPointToPoint(Point start, Point end) {
    painter_.drawSprites(renderLineBuffer_, start, end);
}

void PaintingView::renderSketchLineFromPointToPoint(Point start, Point end) {
    painter_.drawSprites(renderSketchLineBuffer_, start, end);
    // Moves faster than the screen share one present a frame; each is drawn and recorded now.
    swapBuffersAtNextFrame();
}
