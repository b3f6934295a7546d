#pragma once

// One touch as a view sees it: where it is now and where it was at the event before, in the
// view's points with y running down, as the platform reports positions.

#include <QPointF>

struct Touch {
    QPointF location;
    QPointF previousLocation;
};
