#pragma once

// Draws a stroke through a board's touch handlers, as a finger would: down at the first
// position, a move to each further one, up at the last. Positions are in view points. And reads
// back the newest stroke the board recorded, in board units, oldest point first.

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

inline std::vector<Point> newestStroke(const PaintingView& board) {
    std::vector<Point> points;
    const StrokeBytes& stroke = board.record().newPathArray->front();
    for (std::size_t i = 0; i < stroke.pointCount(); ++i)
        points.push_back(stroke.pointAt(i));
    return points;
}
