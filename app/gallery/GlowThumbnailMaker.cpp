#include "GlowThumbnailMaker.h"

#include "DrawingFiles.h"
#include "DrawingSnapshot.h"
#include "Log.h"
#include "OffscreenRenderer.h"
#include "StrokeRecord.h"

#include <string>
#include <utility>

namespace {

// At a tile's size a stroke is a few hundred pixels: the driver's work per hand-over, not the
// drawing, would cost the most if each went alone. A cancel is still seen within one batch.
constexpr std::size_t kStrokesPerBatch = 64;

} // namespace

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
    while (wanted.load(std::memory_order_relaxed) &&
           renderer->drawNextStrokes(kStrokesPerBatch) > 0) {
    }
    return wanted.load(std::memory_order_relaxed) ? renderer->picture() : QImage();
}
