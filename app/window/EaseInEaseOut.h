#pragma once

// The curve the view animations run on.

#include <QEasingCurve>

// The view system's default curve: ease in, ease out, the cubic Bezier (0.42, 0) (0.58, 1).
inline QEasingCurve easeInEaseOut() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0));
    return curve;
}
