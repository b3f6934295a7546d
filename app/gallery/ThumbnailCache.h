#pragma once

// Thumbnails kept on disk beside their drawing, one PNG per size in device pixels. Each carries
// the drawing's change time as its own, so a drawing changed since (or put back with another
// time) reads as having no thumbnail and gets a new one. Safe to use from any thread.

#include "ThumbnailMaker.h"

#include <QImage>
#include <QSize>
#include <filesystem>
#include <optional>

class ThumbnailCache {
public:
    // Where the thumbnail of the drawing in folder at that size is kept.
    static std::filesystem::path fileFor(const std::filesystem::path& folder, QSize pixels);
    // The later change of the drawing's two files; absent without a stroke file.
    static std::optional<std::filesystem::file_time_type>
    drawingTime(const std::filesystem::path& folder);

    // The kept thumbnail, when it was made from the drawing as it is now.
    static std::optional<QImage> cached(const std::filesystem::path& folder, QSize pixels);
    // The kept thumbnail when there is one that is current, otherwise one made by maker and kept
    // (written whole or not at all). Null when the drawing cannot be shown or when wanted turned
    // false before the picture was done.
    static QImage thumbnail(const ThumbnailMaker& maker, const std::filesystem::path& folder,
                            QSize pixels, const std::atomic<bool>& wanted);
};
