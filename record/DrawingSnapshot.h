#pragma once

// What a save writes, taken from a stroke record at one moment: its path list and colour list,
// either of which may be absent. The strokes are shared with the record, not copied (they are
// immutable), so taking one costs a list of references; it never changes afterwards and may be
// handed to another thread while the record goes on changing.

#include "StrokeRecord.h"

#include <optional>
#include <utility>

class DrawingSnapshot {
public:
    DrawingSnapshot() = default;
    explicit DrawingSnapshot(const StrokeRecord& record)
        : newPathArray_(record.newPathArray), newPathColorArray_(record.newPathColorArray) {}
    DrawingSnapshot(std::optional<PathList> paths, std::optional<ColorList> colors)
        : newPathArray_(std::move(paths)), newPathColorArray_(std::move(colors)) {}

    const std::optional<PathList>& newPathArray() const { return newPathArray_; }
    const std::optional<ColorList>& newPathColorArray() const { return newPathColorArray_; }

private:
    std::optional<PathList> newPathArray_;
    std::optional<ColorList> newPathColorArray_;
};
