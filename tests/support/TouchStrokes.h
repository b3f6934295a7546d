#pragma once

// Draws a stroke through a board's touch handlers, as a finger would: down at the first
// position, a move to each further one, up at the last. Positions are in view points.

#include "PaintingView.h"

#include <QPointF>
#include <vector>

inline void drawThroughTouches(PaintingView& board, const std::vector<QPointF>& points) {
    board.touchesBeganWithEvent({points.front(), points.front()});
    for (std::size_t i = 1; i < points.size(); ++i)
        board.touchesMovedWithEvent({points[i], points[i - 1]});
    const QPointF previous = points.size() > 1 ? points[points.size() - 2] : points.back();
    board.touchesEndedWithEvent({points.back(), previous});
}
