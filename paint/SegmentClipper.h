#pragma once

// Cuts a segment to an axis-aligned rectangle (Liang-Barsky). Used to keep the sprites of a
// segment read from a file, whose points can be anywhere, to the part of it that can be seen.

#include "Point.h"

#include <optional>
#include <utility>

struct ClipArea {
    float left;
    float bottom;
    float right;
    float top;

    bool contains(Point point) const {
        return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
    }
};

// The board (320 x 480) grown by 32 units, half of the largest sprite, on every side.
inline constexpr ClipArea kVisibleSpriteArea{-32.0f, -32.0f, 352.0f, 512.0f};

// The part of the segment inside area (its ends always in it), or nothing when none of it is or
// an end is not finite.
std::optional<std::pair<Point, Point>> clipSegment(Point start, Point end, const ClipArea& area);
