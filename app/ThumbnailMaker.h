#pragma once

// Makes the picture of one drawing for the gallery, at a size in device pixels. Called on worker
// threads, several at once, so an implementation changes no state of its own.

#include <QImage>
#include <QSize>
#include <filesystem>

class ThumbnailMaker {
public:
    virtual ~ThumbnailMaker() = default;

    // The picture of the pair in folder; a null image when the drawing cannot be shown. A folder
    // without a stroke file holds an empty drawing: a black picture.
    virtual QImage thumbnail(const std::filesystem::path& folder, QSize pixels) const = 0;
};
