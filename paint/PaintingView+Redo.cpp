// Redo of undone strokes and the undo of a clear on the board.

#include "PaintingView.h"

#include <algorithm>
#include <cmath>
#include <limits>

void PaintingView::redoLastUndo() {
    // A stroke being drawn owns the front of the colour list; nothing may come before it.
    if (record_.isStrokeOpen())
        return;
    std::optional<UndoneStroke> redone = redoList_.takeNewest();
    if (!redone)
        return;
    record_.restoreNewest(redone->stroke, redone->pen);
    if (mainAppDelegate_)
        mainAppDelegate_->drawingDidChange();
    // As with undo, a half-replayed picture is not drawn into: the replay starts again.
    if (isReplaying_) {
        redrawNewPath();
        return;
    }
    showRedoneStroke(*redone);
}

// Putting pixels back leaves the pen's GL state as it was, so a running colour cycle goes on.
void PaintingView::showRedoneStroke(const UndoneStroke& redone) {
    if (!redone.pixels.isEmpty() && redone.pixels.fits(drawableSize())) {
        addChangedRect(redone.pixels.put());
        swapBuffers();
        return;
    }
    // The board was redrawn since the undo: the stroke is drawn again with its pen's live look
    // over what is there now.
    setPen(redone.pen.value_or(storedPenIndex_));
    painter_.drawStrokeSegments(redone.stroke, renderSketchLineBuffer_);
    swapBuffers();
    setPen(storedPenIndex_);
}

void PaintingView::clearDrawing() {
    // A clear of an empty board keeps the drawing an earlier clear took.
    if (record_.newPathArray && !record_.newPathArray->empty())
        clearedDrawing_ = drawingSnapshot();
    redoList_.clear();
    record_.resetnewPathArray();
}

void PaintingView::forgetUndoHistory() {
    redoList_.clear();
    clearedDrawing_.reset();
}

// The cleared drawing comes back whole, so it is shown as a replay shows a drawing.
void PaintingView::undoClear() {
    record_.newPathArray = clearedDrawing_->newPathArray();
    record_.newPathColorArray = clearedDrawing_->newPathColorArray();
    clearedDrawing_.reset();
    if (mainAppDelegate_) {
        mainAppDelegate_->clearWasUndone();
        mainAppDelegate_->drawingDidChange();
    }
    redrawNewPath();
}

// The squares the eraser's sprites cover along the points it visits, in board units; the whole
// board for a stroke whose points are not all numbers.
Rect PaintingView::eraserArea(const StrokeBytes& stroke) const {
    // Every segment costs one sprite of the pass's budget at least.
    const std::size_t count = std::min(stroke.pointCount(), kMaxSpritesPerStrokePass + 1);
    if (count == 0)
        return {};
    float left = std::numeric_limits<float>::max();
    float bottom = left;
    float right = std::numeric_limits<float>::lowest();
    float top = right;
    for (std::size_t i = 0; i < count; ++i) {
        const Point point = stroke.pointAt(i);
        if (!std::isfinite(point.x) || !std::isfinite(point.y))
            return {0.0f, 0.0f, kBoardWidth, kBoardHeight};
        left = std::min(left, point.x);
        right = std::max(right, point.x);
        bottom = std::min(bottom, point.y);
        top = std::max(top, point.y);
    }
    const float half = penLook(kEraserPen)->spriteSize / 2.0f;
    return {left - half, bottom - half, right - left + 2.0f * half, top - bottom + 2.0f * half};
}
