#pragma once

// Draws a drawing's glow replay away from the screen, with the board's own painter, into an 8-bit
// RGBA framebuffer of the export's size in an EGL context of its own (surfaceless, headless). It
// is made on and used from one thread, any thread, and never touches a board: it works on a
// snapshot. Strokes are drawn one at a time, oldest first, so that a caller can read the pixels
// back after each, or only at the end for the finished picture.

#include "BoardPainter.h"
#include "DrawingSnapshot.h"
#include "EAGLContext.h"
#include "Expected.h"
#include "ImageCache.h"
#include "PenTable.h"
#include "SpriteBuffer.h"

#include <QImage>
#include <QSize>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class Bundle;

class OffscreenRenderer {
    struct Key {
        explicit Key() = default;
    };

public:
    // Why not, when no GL context can be made, the GL cannot draw a framebuffer of that size, or
    // the brush images cannot be read from the bundle. The size is not checked against the
    // export's rules (ExportSize does that).
    static Expected<std::unique_ptr<OffscreenRenderer>> create(QSize pixels, const Bundle& bundle);
    OffscreenRenderer(Key, QSize pixels, const Bundle& bundle,
                      std::unique_ptr<EAGLContext> context);
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    QSize size() const { return size_; }
    // Pixels per board unit: the width over the board's 320. Sprite sizes scale with it.
    double pixelScale() const;

    // Wipes the framebuffer to black and queues the snapshot's strokes, oldest first, as the
    // board's replay does. A stroke whose colour list has no entry for it keeps the pen before
    // it; startPen is the pen before the first (the board has its user's pen there).
    void beginReplay(const DrawingSnapshot& snapshot, std::int32_t startPen = kWhitePen);
    // Draws the next stroke with its pen and three glow passes; false when none is left. Each
    // pass is held to the board's sprite budget, so a stroke takes bounded time.
    bool drawNextStroke();
    std::size_t strokeCount() const { return strokes_.size(); }
    std::size_t strokesDrawn() const { return drawn_; }

    // The framebuffer as tightly packed RGBA8888, bottom row first as GL reads it; false on a GL
    // error.
    bool readPixels(std::vector<std::uint8_t>& rgbaBottomUp);
    // The framebuffer as an opaque picture, top row first: what the board shows over its black.
    // Null when the GL fails or the memory for it cannot be had.
    QImage picture();

    // The painter, for reading back the looks it set.
    const BoardPainter& painter() const { return painter_; }

private:
    std::optional<Failure> setUp();
    std::optional<Failure> makeFramebuffer();
    std::optional<Failure> hasBrushImages();
    void applyPen(std::int32_t pen, PenBrush brush);

    QSize size_;
    std::unique_ptr<EAGLContext> context_;
    // Its own cache, decoded on this renderer's thread: the board's is the UI thread's.
    ImageCache images_;
    GLuint renderbuffer_ = 0;
    GLuint framebuffer_ = 0;
    // Declared after the context, so that its brush is deleted while the context still lives.
    BoardPainter painter_;
    SpriteBuffer sprites_;
    PathList strokes_;
    std::optional<ColorList> colours_;
    std::size_t drawn_ = 0;
    std::int32_t penIndex_ = kWhitePen;
};
