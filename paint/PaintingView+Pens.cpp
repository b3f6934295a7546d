// Brushes, pens, glow passes, board colour and the colour cycle of the board.

#include "PaintingView.h"

#include <GLES/gl.h>

namespace {

constexpr float kClearColours[2][4] = {{0.0f, 0.0f, 0.0f, 1.0f}, {0.15f, 0.25f, 0.15f, 1.0f}};
constexpr double kColorFantasyFrequency = 20.0;

} // namespace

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
    painter_.loadBrush(brush);
}

void PaintingView::setPen(std::int32_t pen) {
    // Set before applyPen, so it holds the number even when that returns false. storedPenIndex_ is
    // left alone, which lets replay and undo go back to that pen afterwards.
    penIndex_ = pen;
    // During a replay the glow passes load their own brushes.
    if (!painter_.applyPen(pen, isReplaying_ ? PenBrush::Keep : PenBrush::Load))
        return;
    // The white pen leaves a running colour cycle to override its colour.
    if (pen != kWhitePen)
        stopColorFantasyTimer();
}

void PaintingView::setGlow(std::int32_t pass) {
    const auto look = glowLook(pass);
    if (!look)
        return;
    painter_.applyGlowLook(*look, penIndex_ == kBluePen);
}

void PaintingView::setBoardColorWithIndex(std::int32_t index) {
    clearColorIndex_ = index;
    // Any other index is remembered but leaves GL's clear colour as it was; the check also keeps
    // the lookup inside the two rows.
    if (index == 0 || index == 1) {
        const float* colour = kClearColours[index];
        glClearColor(colour[0], colour[1], colour[2], colour[3]);
    }
}

void PaintingView::erase() {
    clearBoard();
    swapBuffers();
}

void PaintingView::eraseAtNextFrame() {
    clearBoard();
    swapBuffersAtNextFrame();
}

// Presents nothing itself: erase does so at once, eraseAtNextFrame later. Undone strokes lose
// their kept pixels here, so a redo draws them afresh.
void PaintingView::clearBoard() {
    painter_.clearToBlack();
    setWholeSurfaceChanged();
    boardWasRedrawn();
}

void PaintingView::startColorFantasyTimer() {
    // A start while the cycle runs does not send it back to red. A fresh one ticks every 1 / 20 =
    // 0.05 seconds.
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
    // A timer exists only if startColorFantasyTimer found a run loop, so the pointer needs no
    // check.
    environment_.runLoop->invalidateTimer(*colorFantasyTimer_);
    colorFantasyTimer_.reset();
}

void PaintingView::colorFantasyFunc() {
    advanceRollingColor(rollingColor_);
    // Marks already on the board keep their colour; only what is drawn after this tick can take
    // the new one.
    glColor4f(rollingColor_.red, rollingColor_.green, rollingColor_.blue, painter_.currentA());
}
