/*
 * Makes a gallery thumbnail by replaying a folder's strokes in an offscreen renderer. The sketch
 * maker steps in when there is no stroke file or no renderer can be created, and a null image
 * means the strokes could not be loaded or the picture is no longer wanted.
 */
#include "GlowThumbnailMaker.h"

#include "DrawingFiles.h"
#include "DrawingSnapshot.h"
#include "Log.h"
#include "OffscreenRenderer.h"
#include "StrokeRecord.h"

#include <sys/stat.h>
#include <utility>

namespace {

// lstat does not follow links, so even a dangling link counts as a stroke file; loading then
// decides.
bool hasStrokeFile(const std::filesystem::path& folder) {
    struct stat status {};
    return !folder.empty() &&
           ::lstat((folder / DrawingFiles::kDrawingFileName).c_str(), &status) == 0;
}

} // namespace

GlowThumbnailMaker::GlowThumbnailMaker(Bundle bundle) : bundle_(std::move(bundle)) {}

QImage GlowThumbnailMaker::thumbnail(const std::filesystem::path& folder, QSize pixels,
                                     const std::atomic<bool>& wanted) const {
    if (pixels.isEmpty() || !hasStrokeFile(folder))
        return sketch_.thumbnail(folder, pixels, wanted); // nothing to draw: a black picture
    StrokeRecord record;
    DrawingFiles([folder] {
        return std::optional(folder);
    }).loadDrawingFromFile(record, DrawingFiles::kDrawingFileName);
    if (!record.newPathArray)
        return {};
    std::string error;
    const std::unique_ptr<OffscreenRenderer> renderer =
        OffscreenRenderer::create(pixels, bundle_, error);
    if (!renderer) {
        logLine("Thumbnail drawn as a sketch: " + error);
        return sketch_.thumbnail(folder, pixels, wanted);
    }
    renderer->beginReplay(DrawingSnapshot(record));
    // The flag is looked at before each stroke, so a long drawing can be given up midway. Relaxed
    // order is enough because the flag guards no other data.
    while (wanted.load(std::memory_order_relaxed) && renderer->drawNextStroke()) {
    }
    return wanted.load(std::memory_order_relaxed) ? renderer->picture() : QImage();
}
