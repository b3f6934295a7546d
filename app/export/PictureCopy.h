#pragma once

// Puts a drawing's finished glow picture on the clipboard at twice the board's size, as PNG
// (image/png) and as Qt's image, so any program takes it. The picture is drawn on a worker
// thread; one copy runs at a time, and the clipboard changes only when it is done.

#include "Bundle.h"
#include "DrawingSnapshot.h"
#include "ExportJob.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <cstdint>
#include <memory>

class ExportRunner;
class QMimeData;

class PictureCopy : public QObject {
    Q_OBJECT

public:
    static constexpr QSize kSize{640, 960};

    PictureCopy(Bundle bundle, QObject* parent = nullptr);
    ~PictureCopy() override;

    // Starts a copy of the drawing; ignored while one runs.
    void copy(DrawingSnapshot drawing, std::int32_t startPen);
    bool isCopying() const;

    // What the clipboard is given for a picture.
    static std::unique_ptr<QMimeData> mimeDataFor(const QImage& picture);

signals:
    void copyingChanged(bool copying);
    // A sentence saying why the copy was not made.
    void failed(const QString& why);

private:
    void finish(const ExportJob::Outcome& outcome);

    Bundle bundle_;
    std::shared_ptr<QImage> picture_;
    std::unique_ptr<ExportRunner> runner_;
};
