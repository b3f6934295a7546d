#include "FinishedPicture.h"

#include "OffscreenRenderer.h"

#include <QCoreApplication>

namespace {

bool isCancelled(const FinishedPicture::Options& options) {
    return options.cancel && options.cancel->load(std::memory_order_relaxed);
}

// Draws every stroke; false when cancelled between two of them.
bool drawAll(OffscreenRenderer& renderer, const FinishedPicture::Options& options) {
    while (!isCancelled(options) && renderer.drawNextStroke())
        if (options.progress)
            options.progress(renderer.strokesDrawn(), renderer.strokeCount());
    return !isCancelled(options);
}

FinishedPicture::Result failed(std::string error, bool isSentence = false) {
    return {FinishedPicture::Outcome::Failed, {}, std::move(error), isSentence};
}

} // namespace

FinishedPicture::Result FinishedPicture::render(const DrawingSnapshot& snapshot, QSize pixels,
                                                const Bundle& bundle, const Options& options) {
    std::string error;
    auto renderer = OffscreenRenderer::create(pixels, bundle, error);
    if (!renderer)
        return failed(error, true);
    renderer->beginReplay(snapshot, options.startPen);
    if (!drawAll(*renderer, options))
        return {Outcome::Cancelled, {}, {}, false};
    // A stroke left out would make a picture that is not the drawing's.
    if (renderer->strokesDrawn() != renderer->strokeCount())
        return failed(
            QCoreApplication::translate("PictureExport", "the drawing could not be drawn whole")
                .toStdString());
    QImage picture = renderer->picture();
    if (picture.isNull())
        return failed(QCoreApplication::translate("PictureExport",
                                                  "the finished picture could not be read back")
                          .toStdString());
    return {Outcome::Drawn, std::move(picture), {}, false};
}
