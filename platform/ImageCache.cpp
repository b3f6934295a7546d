#include "ImageCache.h"

#include <QImageReader>
#include <algorithm>
#include <cstring>

namespace {

// R, G, B, A becomes A, R, G, B in every pixel.
void moveAlphaFirst(std::vector<std::uint8_t>& bytes) {
    for (std::size_t i = 0; i + 4 <= bytes.size(); i += 4) {
        const std::uint8_t alpha = bytes[i + 3];
        bytes[i + 3] = bytes[i + 2];
        bytes[i + 2] = bytes[i + 1];
        bytes[i + 1] = bytes[i];
        bytes[i] = alpha;
    }
}

std::shared_ptr<const DecodedImage> premultipliedBytes(const QImage& image, PixelLayout layout) {
    // RGBA8888 keeps its bytes in R, G, B, A order in memory on every endianness.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    auto decoded = std::make_shared<DecodedImage>();
    decoded->width = rgba.width();
    decoded->height = rgba.height();
    const std::size_t rowBytes = static_cast<std::size_t>(rgba.width()) * 4;
    decoded->bytes.resize(rowBytes * static_cast<std::size_t>(rgba.height()));
    for (int y = 0; y < rgba.height(); ++y)
        std::memcpy(decoded->bytes.data() + rowBytes * static_cast<std::size_t>(y),
                    rgba.constScanLine(y), rowBytes);
    if (layout == PixelLayout::PremultipliedFirst)
        moveAlphaFirst(decoded->bytes);
    return decoded;
}

} // namespace

ImageCache::ImageCache(Bundle bundle) : bundle_(std::move(bundle)) {}

void ImageCache::setMaximumDimension(int pixels) {
    maximumDimension_ = std::max(pixels, 1);
}

std::shared_ptr<const DecodedImage> ImageCache::imageNamed(const QString& fileName,
                                                           PixelLayout layout) {
    const auto key = std::make_pair(fileName, layout);
    if (const auto cached = decoded_.find(key); cached != decoded_.end()) {
        const DecodedImage& image = *cached->second;
        return fitsLimit(image.width, image.height) ? cached->second : nullptr;
    }
    const QImage image = decode(fileName);
    if (image.isNull())
        return nullptr;
    auto decoded = premultipliedBytes(image, layout);
    decoded_.emplace(key, decoded);
    return decoded;
}

QImage ImageCache::imageForView(const QString& fileName) {
    if (const auto cached = viewImages_.constFind(fileName); cached != viewImages_.constEnd())
        return fitsLimit(cached->width(), cached->height()) ? *cached : QImage();
    QImage image = decode(fileName);
    if (!image.isNull())
        viewImages_.insert(fileName, image);
    return image;
}

bool ImageCache::fitsLimit(int width, int height) const {
    return width > 0 && height > 0 && width <= maximumDimension_ && height <= maximumDimension_;
}

QImage ImageCache::decode(const QString& fileName) const {
    const auto path = bundle_.pathForResource(fileName);
    if (!path)
        return {};
    QImageReader reader(*path);
    // The bundle's pictures are PNGs: named so, they go straight to Qt's own PNG decoder, without
    // asking every image plugin first (loading each, while the start loads the GL driver).
    if (path->endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        reader.setFormat("png");
        reader.setAutoDetectImageFormat(false);
    }
    // The header's size bounds the memory a decode takes; a file that does not tell is refused.
    const QSize size = reader.size();
    if (!fitsLimit(size.width(), size.height()))
        return {};
    QImage image;
    // A truncated file can leave a partial image behind, so the result of read() decides.
    if (!reader.read(&image) || !fitsLimit(image.width(), image.height()))
        return {};
    return image;
}
