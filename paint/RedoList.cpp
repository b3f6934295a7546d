#include "RedoList.h"

#include <algorithm>
#include <utility>

void RedoList::push(UndoneStroke undone) {
    pixelBytes_ += undone.pixels.byteCount();
    strokes_.push_front(std::move(undone));
    // The strokes redone last give up their pixels first, so that every redo that still puts
    // pixels back comes before any that draws. Those already without pixels are not visited
    // again, so a long list costs no more per undo than a short one.
    while (pixelBytes_ > maxPixelBytes_ && withoutPixels_ < strokes_.size()) {
        UndoneStroke& oldest = strokes_[strokes_.size() - 1 - withoutPixels_];
        pixelBytes_ -= oldest.pixels.byteCount();
        oldest.pixels = ErasedPixels();
        ++withoutPixels_;
    }
}

std::optional<UndoneStroke> RedoList::takeNewest() {
    if (strokes_.empty())
        return std::nullopt;
    UndoneStroke newest = std::move(strokes_.front());
    strokes_.pop_front();
    pixelBytes_ -= newest.pixels.byteCount();
    withoutPixels_ = std::min(withoutPixels_, strokes_.size());
    return newest;
}

void RedoList::clear() {
    strokes_.clear();
    pixelBytes_ = 0;
    withoutPixels_ = 0;
}

void RedoList::forgetPixels() {
    if (pixelBytes_ == 0)
        return;
    for (UndoneStroke& undone : strokes_)
        undone.pixels = ErasedPixels();
    pixelBytes_ = 0;
    withoutPixels_ = strokes_.size();
}
