#pragma once

// The finished glow picture of a drawing drawn into an image (FinishedPicture), run as an export
// job on the runner's thread: what the copy and the print make before they hand it on. The
// picture is left in a slot the caller keeps, read once the runner says the job is done.

#include "Bundle.h"
#include "DrawingSnapshot.h"
#include "ExportJob.h"

#include <QImage>
#include <QSize>
#include <cstdint>
#include <memory>

class PictureRenderJob : public ExportJob {
public:
    PictureRenderJob(DrawingSnapshot drawing, QSize pixels, std::int32_t startPen, Bundle bundle,
                     std::shared_ptr<QImage> picture);

    Outcome run(const Progress& progress, const std::atomic<bool>& cancelled) override;

private:
    DrawingSnapshot drawing_;
    QSize pixels_;
    std::int32_t startPen_;
    Bundle bundle_;
    std::shared_ptr<QImage> picture_;
};
