#include "RedoList.h"

#include <utility>

void RedoList::push(UndoneStroke undone) {
    pixelBytes_ += undone.pixels.byteCount();
    strokes_.push_front(std::move(undone));
    // The strokes redone last give up their pixels first, so that every redo that still puts
    // pixels back comes before any that draws.
    for (auto oldest = strokes_.rbegin(); pixelBytes_ > maxPixelBytes_ && oldest != strokes_.rend();
         ++oldest) {
        pixelBytes_ -= oldest->pixels.byteCount();
        oldest->pixels = ErasedPixels();
    }
}

std::optional<UndoneStroke> RedoList::takeNewest() {
    if (strokes_.empty())
        return std::nullopt;
    UndoneStroke newest = std::move(strokes_.front());
    strokes_.pop_front();
    pixelBytes_ -= newest.pixels.byteCount();
    return newest;
}

void RedoList::clear() {
    strokes_.clear();
    pixelBytes_ = 0;
}

void RedoList::forgetPixels() {
    if (pixelBytes_ == 0)
        return;
    for (UndoneStroke& undone : strokes_)
        undone.pixels = ErasedPixels();
    pixelBytes_ = 0;
}
