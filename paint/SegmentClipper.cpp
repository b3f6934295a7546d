#include "SegmentClipper.h"

#include <algorithm>

std::optional<std::pair<Point, Point>> clipSegment(Point start, Point end, const ClipArea& area) {
    // Work in double so that segments of enormous length still clip without overflow.
    const double x0 = start.x, y0 = start.y;
    const double dx = double(end.x) - x0, dy = double(end.y) - y0;
    double enter = 0.0, leave = 1.0;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - area.left, area.right - x0, y0 - area.bottom, area.top - y0};
    for (int edge = 0; edge < 4; ++edge) {
        if (p[edge] == 0.0) {
            if (q[edge] < 0.0)
                return std::nullopt; // parallel to this edge and outside it
            continue;
        }
        const double t = q[edge] / p[edge];
        if (p[edge] < 0.0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        if (enter > leave)
            return std::nullopt;
    }
    const auto at = [&](double t) {
        return Point{static_cast<float>(x0 + dx * t), static_cast<float>(y0 + dy * t)};
    };
    return std::pair{at(enter), at(leave)};
}
