#pragma once

// The strokes undo took back, newest first, so that redo puts them back in the order they left:
// each with the colour entry it had and, while the board has not been redrawn since, the pixels
// its eraser painted over. It lives in memory only; the pixels it keeps are bounded in bytes,
// the oldest undone strokes giving theirs up first (those are then drawn again instead).

#include "ErasedPixels.h"
#include "StrokeBytes.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

struct UndoneStroke {
    StrokeBytes stroke;
    std::optional<std::int32_t> pen; // the colour entry that left the record with it, if any
    ErasedPixels pixels;             // empty: the stroke is drawn again
};

class RedoList {
public:
    static constexpr std::size_t kMaxPixelBytes = std::size_t{32} << 20;

    explicit RedoList(std::size_t maxPixelBytes = kMaxPixelBytes) : maxPixelBytes_(maxPixelBytes) {}

    void push(UndoneStroke undone);
    // The stroke undone last, taken off the list; nothing when it is empty.
    std::optional<UndoneStroke> takeNewest();
    void clear();
    // The board was redrawn: no kept pixels show what is under the trails any more.
    void forgetPixels();

    bool isEmpty() const { return strokes_.empty(); }
    std::size_t size() const { return strokes_.size(); }
    // Newest first.
    const std::deque<UndoneStroke>& strokes() const { return strokes_; }
    std::size_t pixelBytes() const { return pixelBytes_; }

private:
    std::size_t maxPixelBytes_;
    std::deque<UndoneStroke> strokes_;
    std::size_t pixelBytes_ = 0;
    // How many of the oldest have given their pixels up: none of them is looked at again.
    std::size_t withoutPixels_ = 0;
};
