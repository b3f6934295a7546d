/*
 * Replays a snapshot stroke by stroke in an offscreen renderer and reads the result back as one
 * image. The renderer lives only for the call, and its creation failure is passed on unchanged. A
 * cancel is a successful result holding no image, so callers must tell it apart from a failure.
 */
#include "FinishedPicture.h"

#include "OffscreenRenderer.h"

namespace {

bool isCancelled(const FinishedPicture::Options& options) {
    return options.cancel && options.cancel->load(std::memory_order_relaxed);
}

// Draws every stroke; false when cancelled between two of them.
bool drawAll(OffscreenRenderer& renderer, const FinishedPicture::Options& options) {
    // The loop also ends when drawNextStroke cannot draw, so render compares the stroke counts
    // afterwards.
    while (!isCancelled(options) && renderer.drawNextStroke())
        if (options.progress)
            options.progress(renderer.strokesDrawn(), renderer.strokeCount());
    // Looking again makes a cancel during the last stroke count, even though everything was drawn.
    return !isCancelled(options);
}

} // namespace

Expected<FinishedPicture::Drawn> FinishedPicture::render(const DrawingSnapshot& snapshot,
                                                         QSize pixels, const Bundle& bundle,
                                                         const Options& options) {
    Expected<std::unique_ptr<OffscreenRenderer>> made = OffscreenRenderer::create(pixels, bundle);
    if (made.failed())
        return *made.error();
    const std::unique_ptr<OffscreenRenderer> renderer = std::move(made).value();
    renderer->beginReplay(snapshot, options.startPen);
    if (!drawAll(*renderer, options))
        return Drawn();
    // A stroke left out would make a picture that is not the drawing's.
    if (renderer->strokesDrawn() != renderer->strokeCount())
        return Failure::because(Failure::Reason::NotDrawnWhole);
    QImage picture = renderer->picture();
    if (picture.isNull())
        return Failure::because(Failure::Reason::NotReadBack);
    return Drawn(std::move(picture));
}
