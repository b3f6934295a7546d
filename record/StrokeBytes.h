#pragma once

// The points of one finished stroke, packed oldest first as little-endian float pairs (x, y),
// 8 bytes a point. Immutable once made and shared by reference between lists.

#include "Point.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

class StrokeBytes {
public:
    static constexpr std::size_t kBytesPerPoint = 8;

    StrokeBytes();
    explicit StrokeBytes(std::vector<std::uint8_t> bytes);

    // Packs points given in drawing order (oldest first).
    static StrokeBytes fromPoints(std::span<const Point> drawingOrder);

    std::span<const std::uint8_t> bytes() const { return *bytes_; }
    std::size_t byteCount() const { return bytes_->size(); }
    // Trailing bytes that do not make a whole point are ignored.
    std::size_t pointCount() const { return bytes_->size() / kBytesPerPoint; }
    Point pointAt(std::size_t index) const;

    friend bool operator==(const StrokeBytes& a, const StrokeBytes& b);

private:
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
};
