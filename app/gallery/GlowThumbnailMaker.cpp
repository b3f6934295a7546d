#include "GlowThumbnailMaker.h"

#include "DrawingFiles.h"
#include "DrawingSnapshot.h"
#include "Log.h"
#include "OffscreenRenderer.h"
#include "StrokeRecord.h"

#include <utility>

GlowThumbnailMaker::GlowThumbnailMaker(Bundle bundle) : bundle_(std::move(bundle)) {}

QImage GlowThumbnailMaker::thumbnail(const std::filesystem::path& folder, QSize pixels,
                                     const std::atomic<bool>& wanted) const {
    if (pixels.isEmpty() || !hasStrokeFile(folder))
        return sketch_.thumbnail(folder, pixels, wanted); // nothing to draw: a black picture
    const std::optional<StrokeRecord> drawing = readDrawing(folder);
    if (!drawing)
        return {};
    std::string error;
    const std::unique_ptr<OffscreenRenderer> renderer =
        OffscreenRenderer::create(pixels, bundle_, error);
    if (!renderer) {
        logLine("Thumbnail drawn as a sketch: " + error);
        return sketch_.thumbnail(folder, pixels, wanted);
    }
    renderer->beginReplay(DrawingSnapshot(*drawing));
    while (wanted.load(std::memory_order_relaxed) && renderer->drawNextStroke()) {
    }
    return wanted.load(std::memory_order_relaxed) ? renderer->picture() : QImage();
}
