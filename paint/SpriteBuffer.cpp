#include "SpriteBuffer.h"

#include "SegmentClipper.h"

#include <cmath>

void SpriteBuffer::ensureAllocated() {
    if (!allocated_) {
        points_.resize(capacity_);
        allocated_ = true;
    }
}

std::size_t SpriteBuffer::layOutSegment(Point start, Point end) {
    ensureAllocated();
    if (!std::isfinite(start.x) || !std::isfinite(start.y) || !std::isfinite(end.x) ||
        !std::isfinite(end.y))
        return 0;
    if (kVisibleSpriteArea.contains(start) && kVisibleSpriteArea.contains(end))
        return laySprites(start, end);
    const auto visible = clipSegment(start, end, kVisibleSpriteArea);
    return visible ? laySprites(visible->first, visible->second) : 0;
}

std::size_t SpriteBuffer::laySprites(Point start, Point end) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    const float length = std::ceil(std::sqrt(dx * dx + dy * dy));
    const std::size_t count = length > 1.0f ? static_cast<std::size_t>(length) : 1;
    for (std::size_t i = 0; i < count; ++i) {
        if (i == capacity_) {
            capacity_ = 2 * i;
            points_.resize(capacity_);
        }
        const float t = static_cast<float>(i) / static_cast<float>(count);
        points_[i] = {dx * t + start.x, start.y + dy * t};
    }
    return count;
}
