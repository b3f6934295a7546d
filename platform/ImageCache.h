#pragma once

// Decodes the bundle's images once and keeps them: as 8-bit premultiplied bytes in the byte order
// a texture upload asks for, or as QImages for buttons and image views. UI thread only.

#include "Bundle.h"

#include <QHash>
#include <QImage>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

// The order of the four bytes of each decoded pixel in memory, whatever the machine's endianness.
enum class PixelLayout {
    PremultipliedLast,  // R, G, B, A
    PremultipliedFirst, // A, R, G, B
};

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes; // width * height * 4, rows top first, no padding
};

class ImageCache {
public:
    static constexpr int kDefaultMaximumDimension = 4096;

    explicit ImageCache(Bundle bundle);

    // Images wider or taller than this are refused before they are decoded, and cached ones
    // larger than a lowered limit are no longer handed out. Values below 1 count as 1.
    void setMaximumDimension(int pixels);
    int maximumDimension() const { return maximumDimension_; }

    // Null for a file the bundle lacks, one that cannot be decoded or one over the limit. A
    // failure is not remembered, so a later call tries again.
    std::shared_ptr<const DecodedImage> imageNamed(const QString& fileName, PixelLayout layout);

    // The image for a view; null in the same cases as imageNamed.
    QImage imageForView(const QString& fileName);
    // Whether the image for a view has been decoded and is kept.
    bool holdsImageForView(const QString& fileName) const { return viewImages_.contains(fileName); }

private:
    bool fitsLimit(int width, int height) const;
    QImage decode(const QString& fileName) const;

    Bundle bundle_;
    int maximumDimension_ = kDefaultMaximumDimension;
    std::map<std::pair<QString, PixelLayout>, std::shared_ptr<const DecodedImage>> decoded_;
    QHash<QString, QImage> viewImages_;
};
