/*
 * Packs points into bytes and reads them back, one 32-bit float at a time. fromPoints fills a
 * fresh vector and hands it to the vector constructor, which puts it behind a shared pointer to
 * const, so copying a stroke copies only the pointer.
 */
#include "StrokeBytes.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace {

// Shifts put the low byte first whatever the machine's own byte order: 1.0f, bits 0x3F800000,
// becomes 00 00 80 3F.
void writeFloat(std::uint8_t* out, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

float readFloat(const std::uint8_t* in) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i)
        bits |= static_cast<std::uint32_t>(in[i]) << (8 * i);
    return std::bit_cast<float>(bits);
}

const std::shared_ptr<const std::vector<std::uint8_t>>& emptyBytes() {
    static const auto empty = std::make_shared<const std::vector<std::uint8_t>>();
    return empty;
}

} // namespace

StrokeBytes::StrokeBytes() : bytes_(emptyBytes()) {}

StrokeBytes::StrokeBytes(std::vector<std::uint8_t> bytes)
    : bytes_(std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes))) {}

StrokeBytes StrokeBytes::fromPoints(std::span<const Point> drawingOrder) {
    std::vector<std::uint8_t> bytes(drawingOrder.size() * kBytesPerPoint);
    for (std::size_t i = 0; i < drawingOrder.size(); ++i) {
        writeFloat(&bytes[i * kBytesPerPoint], drawingOrder[i].x);
        writeFloat(&bytes[i * kBytesPerPoint + 4], drawingOrder[i].y);
    }
    return StrokeBytes(std::move(bytes));
}

Point StrokeBytes::pointAt(std::size_t index) const {
    assert(index < pointCount()); // callers iterate up to pointCount()
    // Point 2 starts at byte 16: x in bytes 16 to 19, y in 20 to 23.
    const std::uint8_t* at = bytes_->data() + index * kBytesPerPoint;
    return {readFloat(at), readFloat(at + 4)};
}

// Compares bytes, not floats: 0.0 and -0.0 differ, and trailing bytes count.
bool operator==(const StrokeBytes& a, const StrokeBytes& b) {
    return std::ranges::equal(a.bytes(), b.bytes());
}
