/*
 * Passes the drawing and its settings to FinishedPicture::render() and turns its three possible
 * results, a failure, no picture or a picture, into the job's outcome.
 */
#include "PictureRenderJob.h"

#include "FinishedPicture.h"

PictureRenderJob::PictureRenderJob(DrawingSnapshot drawing, QSize pixels, std::int32_t startPen,
                                   Bundle bundle, std::shared_ptr<QImage> picture)
    : drawing_(std::move(drawing)), pixels_(pixels), startPen_(startPen),
      bundle_(std::move(bundle)), picture_(std::move(picture)) {}

ExportJob::Outcome PictureRenderJob::run(const Progress& progress,
                                         const std::atomic<bool>& cancelled) {
    FinishedPicture::Options options;
    options.startPen = startPen_;
    options.cancel = &cancelled;
    options.progress = strokeProgress(progress);
    Expected<FinishedPicture::Drawn> drawn =
        FinishedPicture::render(drawing_, pixels_, bundle_, options);
    if (drawn.failed())
        return *drawn.error();
    // An empty value without a failure means the render was cancelled. The shared slot is then
    // left untouched; it is filled only just before Done is returned.
    std::optional<QImage> picture = std::move(drawn).value();
    if (!picture)
        return Ended::Cancelled;
    *picture_ = std::move(*picture);
    return Ended::Done;
}
