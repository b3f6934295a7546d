#pragma once

// The board: a GL surface on which touches become live marks and recorded strokes. It owns the
// stroke record, the brush and pen state, the glow replay, undo and the colour cycle.

#include "EAGLView.h"
#include "MainAppDelegate.h"
#include "Point.h"
#include "SpriteBuffer.h"
#include "StrokeRecord.h"

#include <memory>

class PaintingView : public EAGLView {
    Q_OBJECT

public:
    using EAGLView::EAGLView;

    // The board is always 320 x 480 units; empty when its GL surface cannot be made.
    static std::unique_ptr<PaintingView> create(QWidget* parent = nullptr);

    // Draws the sprites of a segment with whatever pen is set; nothing is presented.
    void renderLineFromPointToPoint(Point start, Point end);
    // The same with its own buffer, then presents the frame.
    void renderSketchLineFromPointToPoint(Point start, Point end);

    // The two process-wide vertex buffers, one per entry point.
    static const SpriteBuffer& renderLineBuffer() { return renderLineBuffer_; }
    static const SpriteBuffer& renderSketchLineBuffer() { return renderSketchLineBuffer_; }

    // Wipes the board to black and presents it; the clear colour is black afterwards.
    void erase();

    StrokeRecord& record() { return record_; }
    const StrokeRecord& record() const { return record_; }

private:
    static void drawSprites(SpriteBuffer& buffer, Point start, Point end);

    static SpriteBuffer renderLineBuffer_;
    static SpriteBuffer renderSketchLineBuffer_;

    StrokeRecord record_;
};
