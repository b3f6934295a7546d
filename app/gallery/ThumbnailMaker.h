#pragma once

// Makes the picture of one drawing for the gallery, at a size in device pixels. Called on worker
// threads, several at once, so an implementation changes no state of its own. A picture no
// longer wanted is given up between strokes, so a hostile drawing of millions of strokes never
// holds a worker (or the program's end) for long.

#include "StrokeRecord.h"

#include <QImage>
#include <QSize>
#include <atomic>
#include <filesystem>
#include <optional>

class ThumbnailMaker {
public:
    virtual ~ThumbnailMaker() = default;

    // The picture of the pair in folder; a null image when the drawing cannot be shown, or when
    // wanted turned false before it was done. A folder without a stroke file holds an empty
    // drawing: a black picture.
    virtual QImage thumbnail(const std::filesystem::path& folder, QSize pixels,
                             const std::atomic<bool>& wanted) const = 0;

protected:
    // Whether the folder holds a stroke file; one without holds an empty drawing.
    static bool hasStrokeFile(const std::filesystem::path& folder);
    // The folder's pair read with the board's guards; nothing when it cannot be read.
    static std::optional<StrokeRecord> readDrawing(const std::filesystem::path& folder);
};
