#pragma once

// Turns Qt's touch and mouse events (pens arrive as mouse events synthesised from tablet ones)
// into the phases of one followed touch. Further fingers are ignored until the followed one
// lifts, so they neither start, break nor add to a stroke.

#include "Touch.h"

#include <QEvent>
#include <optional>

class QMouseEvent;
class QTouchEvent;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

struct TouchChange {
    TouchPhase phase;
    Touch touch;
};

class TouchTracker {
public:
    // Positions come out multiplied by scale, mapping widget pixels to view points.
    std::optional<TouchChange> handle(QEvent* event, qreal scale);
    bool isTracking() const { return source_ != Source::None; }
    // Ends the followed touch where it last was, as if it had lifted there; the rest of that
    // touch (its further moves and its lift) is ignored. Nothing when no touch is followed.
    std::optional<TouchChange> end(qreal scale);

private:
    enum class Source { None, Mouse, TouchPoint };

    std::optional<TouchChange> handleMouse(QMouseEvent* event, qreal scale);
    std::optional<TouchChange> handleTouch(QTouchEvent* event, qreal scale);
    std::optional<TouchChange> cancel(qreal scale);
    TouchChange change(TouchPhase phase, QPointF position, qreal scale);

    Source source_ = Source::None;
    int pointId_ = -1;
    QPointF lastPosition_;
};
