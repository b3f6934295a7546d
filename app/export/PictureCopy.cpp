/*
 * Runs a render job on an ExportRunner and, when its outcome arrives, hands the image to the
 * clipboard or emits a sentence saying why not. The image lives in a slot shared with the job and
 * is read only after the outcome says Done.
 */
#include "PictureCopy.h"

#include "ExportRunner.h"
#include "FailureText.h"
#include "PictureRenderJob.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

PictureCopy::PictureCopy(Bundle bundle, QObject* parent)
    : QObject(parent), bundle_(std::move(bundle)) {}

PictureCopy::~PictureCopy() = default;

bool PictureCopy::isCopying() const {
    return runner_ && runner_->isRunning();
}

void PictureCopy::copy(DrawingSnapshot drawing, std::int32_t startPen) {
    if (isCopying())
        return;
    picture_ = std::make_shared<QImage>();
    // Replacing the runner destroys the previous one, which the check above has found idle. The
    // signal is connected before start() so that no outcome is missed.
    runner_ = std::make_unique<ExportRunner>(
        std::make_unique<PictureRenderJob>(std::move(drawing), kSize, startPen, bundle_, picture_));
    connect(runner_.get(), &ExportRunner::finished, this, &PictureCopy::finish);
    runner_->start();
    emit copyingChanged(true);
}

std::unique_ptr<QMimeData> PictureCopy::mimeDataFor(const QImage& picture) {
    auto data = std::make_unique<QMimeData>();
    QByteArray png;
    QBuffer buffer(&png);
    // If the PNG cannot be written, the image is still offered in Qt's own form.
    if (buffer.open(QIODevice::WriteOnly) && picture.save(&buffer, "PNG"))
        data->setData(QStringLiteral("image/png"), png);
    data->setImageData(picture);
    return data;
}

// An outcome that is not Done and carries no failure leaves the clipboard alone and emits no
// failed().
void PictureCopy::finish(const ExportJob::Outcome& outcome) {
    if (outcome.is(ExportJob::Ended::Done)) {
        // The clipboard owns what it is given.
        QGuiApplication::clipboard()->setMimeData(mimeDataFor(*picture_).release());
    } else if (const std::optional<Failure> failure = outcome.error()) {
        emit failed(FailureText::sentence(*failure));
    }
    picture_.reset();
    emit copyingChanged(false);
}
