/*
 * Turns a segment into evenly spaced sprite positions, after cutting it to the visible area. Each
 * layout overwrites the buffer from its start, so the points must be used before the next call,
 * which may also move the storage.
 */
#include "SpriteBuffer.h"

#include "SaturatingCast.h"
#include "SegmentClipper.h"

#include <algorithm>
#include <cmath>

void SpriteBuffer::ensureAllocated() {
    if (!allocated_) {
        points_.resize(capacity_);
        allocated_ = true;
    }
}

std::size_t SpriteBuffer::layOutSegment(Point start, Point end, std::size_t limit) {
    ensureAllocated();
    if (limit == 0 || !std::isfinite(start.x) || !std::isfinite(start.y) || !std::isfinite(end.x) ||
        !std::isfinite(end.y))
        return 0;
    if (kVisibleSpriteArea.contains(start) && kVisibleSpriteArea.contains(end))
        return laySprites(start, end, limit);
    const auto visible = clipSegment(start, end, kVisibleSpriteArea);
    return visible ? laySprites(visible->first, visible->second, limit) : 0;
}

std::size_t SpriteBuffer::laySprites(Point start, Point end, std::size_t limit) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float length = std::ceil(std::sqrt(dx * dx + dy * dy));
    // Rounding up keeps the spacing at one unit or less: a length of 2.5 gives 3 sprites. A
    // segment of no length still gives one, at start.
    const std::size_t count = length > 1.0f ? saturatingCast<std::size_t>(length) : 1;
    // The spacing stays that of the whole segment; a limit only leaves out its far part.
    const std::size_t laid = std::min(count, limit);
    for (std::size_t i = 0; i < laid; ++i) {
        // Here i points are already laid; resize keeps them while 64 becomes 128.
        if (i == capacity_) {
            capacity_ = 2 * i;
            points_.resize(capacity_);
        }
        const float t = static_cast<float>(i) / static_cast<float>(count);
        points_[i] = {dx * t + start.x, start.y + dy * t};
    }
    return laid;
}
