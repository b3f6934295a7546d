#pragma once

// A drawing's finished glow picture (what the board shows after a replay) drawn offscreen at a
// pixel size on the calling thread, as an image: the one rendering the picture export, the copy
// and the print share. Progress counts strokes drawn; a cancel is looked at between strokes.

#include "DrawingSnapshot.h"
#include "Expected.h"
#include "PenTable.h"

#include <QImage>
#include <QSize>
#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>

class Bundle;

class FinishedPicture {
public:
    // The picture, or nothing when the drawing was cancelled.
    using Drawn = std::optional<QImage>;

    struct Options {
        // The pen strokes without a colour entry start from (the board's is its user's pen).
        std::int32_t startPen = kWhitePen;
        // Told after each stroke: strokes drawn, strokes in all. May be empty.
        std::function<void(std::size_t, std::size_t)> progress;
        // Looked at between strokes; when it becomes true the drawing stops. May be null.
        const std::atomic<bool>* cancel = nullptr;
    };

    // The size is not checked against any export's rules; one the GL cannot draw fails with the
    // renderer's reason; NotDrawnWhole and NotReadBack when the picture would not be the drawing's.
    static Expected<Drawn> render(const DrawingSnapshot& snapshot, QSize pixels,
                                  const Bundle& bundle, const Options& options);
};
