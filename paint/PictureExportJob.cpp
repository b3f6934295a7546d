#include "PictureExportJob.h"

PictureExportJob::PictureExportJob(DrawingSnapshot drawing, std::filesystem::path target,
                                   PictureExport::Options options, Bundle bundle)
    : drawing_(std::move(drawing)), target_(std::move(target)), options_(std::move(options)),
      bundle_(std::move(bundle)) {}

ExportJob::Outcome PictureExportJob::run(const Progress& progress,
                                         const std::atomic<bool>& cancelled) {
    PictureExport::Options options = options_;
    options.cancel = &cancelled;
    options.progress = strokeProgress(progress);
    const PictureExport::Result result = PictureExport::write(drawing_, target_, bundle_, options);
    switch (result.outcome) {
    case PictureExport::Outcome::Written:
        return Outcome::done();
    case PictureExport::Outcome::Cancelled:
        return Outcome::cancelled();
    case PictureExport::Outcome::Failed:
        break;
    }
    return Outcome::failed(QString::fromStdString(result.error));
}
