/*
 * Runs a picture export as a job that owns its drawing and bundle, and maps the writer's result to
 * a job outcome.
 */
#include "PictureExportJob.h"

PictureExportJob::PictureExportJob(DrawingSnapshot drawing, std::filesystem::path target,
                                   PictureExport::Options options, Bundle bundle)
    : drawing_(std::move(drawing)), target_(std::move(target)), options_(std::move(options)),
      bundle_(std::move(bundle)) {}

ExportJob::Outcome PictureExportJob::run(const Progress& progress,
                                         const std::atomic<bool>& cancelled) {
    // A copy, because the cancel flag and progress callback belong to this call and must not stay
    // behind in options_.
    PictureExport::Options options = options_;
    options.cancel = &cancelled;
    options.progress = strokeProgress(progress);
    const Expected<PictureExport::Ended> written =
        PictureExport::write(drawing_, target_, bundle_, options);
    if (written.failed())
        return *written.error();
    return written.is(PictureExport::Ended::Written) ? Ended::Done : Ended::Cancelled;
}
