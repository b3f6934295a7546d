#pragma once

// A growable array of sprite positions. Starts unallocated with a recorded capacity of 64
// points, is allocated on first use and only ever grows, by doubling.

#include "Point.h"

#include <cstddef>
#include <limits>
#include <vector>

class SpriteBuffer {
public:
    static constexpr std::size_t kInitialCapacity = 64;

    bool isAllocated() const { return allocated_; }
    std::size_t capacity() const { return capacity_; }
    const Point* data() const { return points_.data(); }

    // Lays the sprites of the segment from start to end into the buffer and returns their count:
    // one per unit of length, the end point itself left out. A segment with a non-finite
    // coordinate gives none; one reaching beyond the board grown by half the largest sprite is
    // cut to that area first, so that the work stays bounded by what can be seen. At most limit
    // sprites are laid out, the ones nearest start.
    std::size_t layOutSegment(Point start, Point end,
                              std::size_t limit = std::numeric_limits<std::size_t>::max());

private:
    void ensureAllocated();
    std::size_t laySprites(Point start, Point end, std::size_t limit);

    std::vector<Point> points_;
    std::size_t capacity_ = kInitialCapacity;
    bool allocated_ = false;
};
