/*
 * Encodes the picture to PNG once, in memory, and offers those same bytes as a file's URL and as
 * image/png, beside the unencoded image.
 */
#include "TileDrag.h"

#include "DragFiles.h"

#include <QBuffer>
#include <QMimeData>
#include <QUrl>

std::unique_ptr<QMimeData> TileDrag::mimeData(const QImage& picture, const QString& name) {
    if (picture.isNull())
        return {};
    QByteArray png;
    // The buffer writes straight into png, which must therefore outlive it and is complete once
    // save() returns.
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return {};
    auto data = std::make_unique<QMimeData>();
    if (const std::optional<QString> file = DragFiles::write(name, png))
        data->setUrls({QUrl::fromLocalFile(*file)});
    data->setData(QStringLiteral("image/png"), png);
    data->setImageData(picture);
    return data;
}
