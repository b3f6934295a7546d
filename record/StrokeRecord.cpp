/*
 * Turns the loose points of a stroke into packed bytes and updates the path and colour lists as
 * strokes begin, end, are undone or redone. The colour entry goes in when a stroke begins, the
 * path entry only when it finishes with points; between the two, the front colour has no stroke
 * yet.
 */
#include "StrokeRecord.h"

#include <utility>
#include <vector>

void StrokeRecord::beginStroke(std::int32_t pen) {
    if (!newPathColorArray)
        newPathColorArray.emplace();
    newPathColorArray->push_front(pen);
    strokeOpen_ = true;
}

void StrokeRecord::addPoint(Point point) {
    currentStrokeArray.push_front(point);
}

void StrokeRecord::finishStroke() {
    strokeOpen_ = false;
    if (currentStrokeArray.empty())
        return;
    // The current stroke is newest first; stroke bytes are oldest first.
    const std::vector<Point> drawingOrder(currentStrokeArray.rbegin(), currentStrokeArray.rend());
    if (!newPathArray)
        newPathArray.emplace();
    newPathArray->push_front(StrokeBytes::fromPoints(drawingOrder));
    currentStrokeArray.clear();
}

// Does nothing once finishStroke has run, so a late cancel cannot add a second stroke.
void StrokeRecord::cancelStroke(Point lastPosition) {
    if (!strokeOpen_)
        return;
    if (currentStrokeArray.empty()) {
        strokeOpen_ = false;
        if (newPathColorArray && !newPathColorArray->empty())
            newPathColorArray->pop_front();
        return;
    }
    // With P1 and P2 recorded, a cancel at P3 leaves one stroke P1, P2, P3.
    addPoint(lastPosition);
    finishStroke();
}

void StrokeRecord::removeNewest() {
    if (!newPathArray || newPathArray->empty())
        return;
    newPathArray->pop_front();
    if (newPathColorArray && !newPathColorArray->empty())
        newPathColorArray->pop_front();
}

void StrokeRecord::restoreNewest(StrokeBytes stroke, std::optional<std::int32_t> pen) {
    if (!newPathArray)
        newPathArray.emplace();
    newPathArray->push_front(std::move(stroke));
    // Without a pen the colour list is untouched, and stays absent if it was.
    if (!pen)
        return;
    if (!newPathColorArray)
        newPathColorArray.emplace();
    newPathColorArray->push_front(*pen);
}

void StrokeRecord::resetnewPathArray() {
    newPathArray.reset();
}

// An absent list gives an empty one.
PathList StrokeRecord::copyForReplay() const {
    return newPathArray ? *newPathArray : PathList{};
}
