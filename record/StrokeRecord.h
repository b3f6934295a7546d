#pragma once

// What the board remembers of a drawing: the finished strokes, the pen of each, and the stroke
// being drawn. Index 0 of every list is the newest entry. Holds no pixels.

#include "Point.h"
#include "StrokeBytes.h"

#include <cstdint>
#include <deque>
#include <optional>

using PathList = std::deque<StrokeBytes>;
using ColorList = std::deque<std::int32_t>;

class StrokeRecord {
public:
    // The lists may be absent, which is not the same as empty.
    std::optional<PathList> newPathArray;
    std::optional<ColorList> newPathColorArray;
    std::deque<Point> currentStrokeArray;

    // Touch-down: the pen of the new stroke goes in front of the colour list.
    void beginStroke(std::int32_t pen);
    // A position goes in front of the current stroke.
    void addPoint(Point point);
    // Touch-up: the current stroke is packed oldest first and put in front of the path list.
    void finishStroke();
    // A touch the system took back: keeps what was drawn so far as a stroke, ending at
    // lastPosition, or withdraws the colour entry of a stroke that never moved, so that every
    // recorded stroke keeps exactly one colour entry.
    void cancelStroke(Point lastPosition);
    // Undo: drops the newest stroke and its colour entry.
    void removeNewest();
    // Redo: puts a stroke back in front of the path list, and its colour entry, when it had one,
    // in front of the colour list.
    void restoreNewest(StrokeBytes stroke, std::optional<std::int32_t> pen);
    // Makes the path list absent; the colour list and the current stroke stay.
    void resetnewPathArray();
    // A separate list of the same strokes in the same order.
    PathList copyForReplay() const;
    // From the beginning of a stroke until it is finished or cancelled.
    bool isStrokeOpen() const { return strokeOpen_; }

private:
    bool strokeOpen_ = false;
};
