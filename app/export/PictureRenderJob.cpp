#include "PictureRenderJob.h"

#include "FinishedPicture.h"

#include <QCoreApplication>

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
    FinishedPicture::Result result = FinishedPicture::render(drawing_, pixels_, bundle_, options);
    switch (result.outcome) {
    case FinishedPicture::Outcome::Drawn:
        *picture_ = std::move(result.picture);
        return Outcome::done();
    case FinishedPicture::Outcome::Cancelled:
        return Outcome::cancelled();
    case FinishedPicture::Outcome::Failed:
        break;
    }
    const QString why = QString::fromStdString(result.error);
    return Outcome::failed(
        result.errorIsSentence
            ? why
            : QCoreApplication::translate("PictureRenderJob", "The picture cannot be made: %1.")
                  .arg(why));
}
