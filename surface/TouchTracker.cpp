/*
 * Events are sorted by type in handle, while source_ records whether a mouse or a touch point is
 * being followed; as long as it is set, no other press can begin a touch. Changes of position go
 * through change, which pairs each position with the one before, and an event that alters nothing
 * gives an empty result. Every ending resets source_ to None, so later moves and lifts match no
 * branch until a new press.
 */
#include "TouchTracker.h"

#include <QMouseEvent>
#include <QTouchEvent>

std::optional<TouchChange> TouchTracker::handle(QEvent* event, qreal scale) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return handleMouse(static_cast<QMouseEvent*>(event), scale);
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return handleTouch(static_cast<QTouchEvent*>(event), scale);
    case QEvent::TouchCancel:
        return cancel(scale);
    default:
        return std::nullopt;
    }
}

TouchChange TouchTracker::change(TouchPhase phase, QPointF position, qreal scale) {
    // lastPosition_ stays in unscaled event coordinates and is replaced only after serving as the
    // previous location: from (10, 20) to (14, 20) at scale 0.5 gives location (7, 10) and
    // previous (5, 10).
    TouchChange result{phase, {position * scale, lastPosition_ * scale}};
    lastPosition_ = position;
    return result;
}

std::optional<TouchChange> TouchTracker::handleMouse(QMouseEvent* event, qreal scale) {
    const QPointF position = event->position();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (source_ != Source::None || event->button() != Qt::LeftButton)
            return std::nullopt;
        source_ = Source::Mouse;
        // Set first so that Began reports the same previous and current location.
        lastPosition_ = position;
        return change(TouchPhase::Began, position, scale);
    case QEvent::MouseMove:
        if (source_ != Source::Mouse || position == lastPosition_)
            return std::nullopt;
        return change(TouchPhase::Moved, position, scale);
    default:
        // Releasing another button while the left one is held does not end the touch.
        if (source_ != Source::Mouse || event->button() != Qt::LeftButton)
            return std::nullopt;
        source_ = Source::None;
        return change(TouchPhase::Ended, position, scale);
    }
}

std::optional<TouchChange> TouchTracker::handleTouch(QTouchEvent* event, qreal scale) {
    for (const QEventPoint& point : event->points()) {
        if (source_ == Source::None && point.state() == QEventPoint::Pressed) {
            source_ = Source::TouchPoint;
            pointId_ = point.id();
            lastPosition_ = point.position();
            return change(TouchPhase::Began, point.position(), scale);
        }
        if (source_ != Source::TouchPoint || point.id() != pointId_)
            continue;
        if (point.state() == QEventPoint::Released) {
            source_ = Source::None;
            return change(TouchPhase::Ended, point.position(), scale);
        }
        if (point.state() == QEventPoint::Updated && point.position() != lastPosition_)
            return change(TouchPhase::Moved, point.position(), scale);
        // The followed point was found but has not moved, so the remaining points need no look.
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<TouchChange> TouchTracker::cancel(qreal scale) {
    if (source_ == Source::None)
        return std::nullopt;
    source_ = Source::None;
    return TouchChange{TouchPhase::Cancelled, {lastPosition_ * scale, lastPosition_ * scale}};
}

std::optional<TouchChange> TouchTracker::end(qreal scale) {
    if (source_ == Source::None)
        return std::nullopt;
    // Forgetting the source is what makes the rest of this touch ignored, though the button or
    // finger may still be down.
    source_ = Source::None;
    return change(TouchPhase::Ended, lastPosition_, scale);
}
