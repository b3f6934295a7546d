// The glow replay, undo and the drawing files of the board.

#include "PaintingView.h"

#include <GLES/gl.h>
#include <algorithm>

namespace {

constexpr double kFirstStrokeDelay = 0.2;
constexpr double kNextStrokeDelay = 0.02;

} // namespace

void PaintingView::redrawNewPath() {
    if (!record_.newPathArray)
        return;
    cancelReplay();
    if (record_.newPathArray->empty())
        return;
    if (mainAppDelegate_)
        mainAppDelegate_->showProgressView();
    // Nothing is presented: the screen keeps its old picture until the replay ends (with the
    // last moves that were still on their way to it).
    presentPending();
    glClear(GL_COLOR_BUFFER_BIT);
    setWholeSurfaceChanged();
    boardWasRedrawn();
    replayPathArray_ = record_.copyForReplay();
    isReplaying_ = true;
    scheduleNextPlayback(kFirstStrokeDelay);
}

void PaintingView::scheduleNextPlayback(double delay) {
    environment_.runLoop->performAfterDelay(this, delay, [this] { playback(replayPathArray_); });
}

void PaintingView::playback(PathList& list) {
    if (list.empty())
        return;
    const StrokeBytes stroke = list.back();
    const std::size_t index = list.size() - 1;
    // A stroke without a colour entry (its colour file was missing) keeps the current pen.
    if (const auto pen = BoardPainter::penOfStroke(record_.newPathColorArray, index))
        setPen(*pen);
    playTickSound();
    painter_.drawGlowPasses(stroke, renderLineBuffer_, penIndex_ == kBluePen);
    // The driver starts on this stroke now: held back until the present at the end, a long
    // drawing's queued sprites, and the brush textures they use, would pile up in memory.
    glFlush();
    list.pop_back();
    if (!list.empty()) {
        scheduleNextPlayback(kNextStrokeDelay);
        return;
    }
    // The finished picture is shown and the pen is back before the host hears of the end, so
    // that what it does then (a photo waiting for the replay) sees the finished board.
    isReplaying_ = false;
    setWholeSurfaceChanged();
    swapBuffers();
    setPen(storedPenIndex_);
    if (mainAppDelegate_)
        mainAppDelegate_->hideProgressView();
}

void PaintingView::cancelReplay() {
    if (!isReplaying_)
        return;
    environment_.runLoop->cancelPreviousPerformRequestsWithTarget(this);
    isReplaying_ = false;
}

// Erasing over a half-replayed picture would leave the rest of the replay drawing the undone
// stroke; instead the replay starts again without it.
void PaintingView::undoDuringReplay() {
    cancelReplay();
    if (record_.newPathArray && !record_.newPathArray->empty())
        redoList_.push({record_.newPathArray->front(),
                        BoardPainter::penOfStroke(record_.newPathColorArray, 0), ErasedPixels()});
    record_.removeNewest();
    if (mainAppDelegate_)
        mainAppDelegate_->drawingDidChange();
    if (record_.newPathArray && !record_.newPathArray->empty()) {
        redrawNewPath();
        return;
    }
    erase();
    setPen(storedPenIndex_);
    if (mainAppDelegate_)
        mainAppDelegate_->hideProgressView();
}

void PaintingView::undoLastStroke() {
    if (isReplaying_) {
        undoDuringReplay();
        return;
    }
    if (canUndoClear()) {
        undoClear();
        return;
    }
    if (record_.newPathArray && !record_.newPathArray->empty())
        eraseNewestStroke();
    setPen(storedPenIndex_);
}

void PaintingView::eraseNewestStroke() {
    const StrokeBytes stroke = record_.newPathArray->front();
    // What the eraser paints over is read first, so that a redo can show it again.
    UndoneStroke undone{
        stroke, BoardPainter::penOfStroke(record_.newPathColorArray, 0),
        ErasedPixels::read(eraserArea(stroke), drawableSize(), painter_.maxTextureSize())};
    setPen(kEraserPen);
    std::size_t budget = kMaxSpritesPerStrokePass;
    const std::size_t count = stroke.pointCount();
    std::size_t segments = 0;
    for (std::size_t i = 0; i + 1 < count && budget > 0; ++i, ++segments) {
        previousLocation_ = stroke.pointAt(i);
        location_ = stroke.pointAt(i + 1);
        budget -= std::max<std::size_t>(
            1, painter_.drawSprites(renderSketchLineBuffer_, previousLocation_, location_, budget));
        // Each segment is presented as it is erased; past the first few hundred (only a stroke
        // read from a file has that many) the rest are presented together at the end.
        if (segments < kMaxPresentsPerUndo)
            swapBuffers();
    }
    if (segments > kMaxPresentsPerUndo)
        swapBuffers();
    record_.removeNewest();
    redoList_.push(std::move(undone));
    if (mainAppDelegate_)
        mainAppDelegate_->drawingDidChange();
}

bool PaintingView::writeApplicationDataToFile(const PathList& list, std::string_view fileName) {
    return files_.writeApplicationDataToFile(list, fileName);
}

bool PaintingView::writeApplicationDataToFile(const ColorList& list, std::string_view fileName) {
    return files_.writeApplicationDataToFile(list, fileName);
}

SaveResult PaintingView::saveDrawingToFile(std::string_view fileName) {
    return files_.saveDrawingToFile(record_, fileName);
}

DrawingSnapshot PaintingView::drawingSnapshot() const {
    // A stroke still being drawn has its colour entry but not yet its points: the files never
    // hold the one without the other.
    std::optional<ColorList> colours = record_.newPathColorArray;
    if (record_.isStrokeOpen() && colours && !colours->empty())
        colours->pop_front();
    return DrawingSnapshot(record_.newPathArray, std::move(colours));
}

void PaintingView::resetnewPathArray() {
    replacedPaths_ = std::move(record_.newPathArray);
    record_.resetnewPathArray();
}

void PaintingView::loadDrawingFromFile(std::string_view fileName) {
    const std::optional<ColorList> colours = record_.newPathColorArray;
    files_.loadDrawingFromFile(record_, fileName);
    // Only a reload that gives back the drawing the board held keeps what undo took from it.
    const bool sameDrawing = record_.newPathArray && record_.newPathArray == replacedPaths_ &&
                             record_.newPathColorArray == colours;
    replacedPaths_.reset();
    if (!sameDrawing)
        redoList_.clear();
    // The board holds a drawing again: a clear before is final.
    if (record_.newPathArray)
        clearedDrawing_.reset();
}
