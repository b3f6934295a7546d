/*
 * Draws a thumbnail by replaying a drawing's strokes in an offscreen renderer, and hands over to
 * the sketch maker when there are no strokes to draw or no renderer can be made.
 */
#include "GlowThumbnailMaker.h"

#include "DrawingFiles.h"
#include "DrawingSnapshot.h"
#include "Log.h"
#include "OffscreenRenderer.h"
#include "StrokeRecord.h"

#include <string>
#include <utility>

GlowThumbnailMaker::GlowThumbnailMaker(Bundle bundle) : bundle_(std::move(bundle)) {}

QImage GlowThumbnailMaker::thumbnail(const std::filesystem::path& folder, QSize pixels,
                                     const std::atomic<bool>& wanted) const {
    if (pixels.isEmpty() || !hasStrokeFile(folder))
        return sketch_.thumbnail(folder, pixels, wanted); // nothing to draw: a black picture
    const std::optional<StrokeRecord> drawing = readDrawing(folder);
    if (!drawing)
        return {};
    Expected<std::unique_ptr<OffscreenRenderer>> made = OffscreenRenderer::create(pixels, bundle_);
    if (made.failed()) {
        // For developers: the user sees the sketch, which is a thumbnail all the same.
        logLine("Thumbnail drawn as a sketch: no offscreen renderer (reason " +
                std::to_string(static_cast<int>(made.error()->reason())) + ")");
        return sketch_.thumbnail(folder, pixels, wanted);
    }
    const std::unique_ptr<OffscreenRenderer> renderer = std::move(made).value();
    renderer->beginReplay(DrawingSnapshot(*drawing));
    while (wanted.load(std::memory_order_relaxed) && renderer->drawNextStroke()) {
    }
    // The loop also ends when wanted turns false, so the flag is read again: ThumbnailCache may
    // store any picture that is not null, and a half-drawn one would be kept as current.
    return wanted.load(std::memory_order_relaxed) ? renderer->picture() : QImage();
}
