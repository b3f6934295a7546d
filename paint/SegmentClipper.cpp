#include "SegmentClipper.h"

#include <algorithm>
#include <cmath>

namespace {

// An end of the clipped part: where along the segment it lies, and the edge it lies on (an
// index of the edges in clipSegment's order, or -1 for an end of the segment itself).
struct Cut {
    double t;
    int edge;
};

float farness(Point point) {
    return std::max(std::abs(point.x), std::abs(point.y));
}

std::optional<std::pair<Point, Point>> clipFromNearerEnd(Point start, Point end,
                                                         const ClipArea& area) {
    // Work in double so that segments of enormous length still clip without overflow.
    const double x0 = start.x, y0 = start.y;
    const double dx = double(end.x) - x0, dy = double(end.y) - y0;
    Cut enter{0.0, -1}, leave{1.0, -1};
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x0 - area.left, area.right - x0, y0 - area.bottom, area.top - y0};
    for (int edge = 0; edge < 4; ++edge) {
        if (p[edge] == 0.0) {
            if (q[edge] < 0.0)
                return std::nullopt; // parallel to this edge and outside it
            continue;
        }
        const double t = q[edge] / p[edge];
        if (p[edge] < 0.0 && t > enter.t)
            enter = {t, edge};
        else if (p[edge] > 0.0 && t < leave.t)
            leave = {t, edge};
        if (enter.t > leave.t)
            return std::nullopt;
    }
    // x0 + dx * t cancels when an end is far (1e28 leaves an error of 2^42), so an end on an edge
    // takes that edge's coordinate exactly, and the other coordinate is kept to the area.
    const double edges[4] = {area.left, area.right, area.bottom, area.top};
    const auto at = [&](Cut cut) {
        double x = std::clamp(x0 + dx * cut.t, double(area.left), double(area.right));
        double y = std::clamp(y0 + dy * cut.t, double(area.bottom), double(area.top));
        if (cut.edge == 0 || cut.edge == 1)
            x = edges[cut.edge];
        else if (cut.edge >= 2)
            y = edges[cut.edge];
        return Point{static_cast<float>(x), static_cast<float>(y)};
    };
    return std::pair{at(enter), at(leave)};
}

} // namespace

std::optional<std::pair<Point, Point>> clipSegment(Point start, Point end, const ClipArea& area) {
    if (!std::isfinite(start.x) || !std::isfinite(start.y) || !std::isfinite(end.x) ||
        !std::isfinite(end.y))
        return std::nullopt;
    // Measured from a far start, the crossings of the area all lie at t within rounding of 1 and
    // may seem to leave before they enter; measured from the nearer end they stay apart.
    if (farness(start) > farness(end)) {
        const auto reversed = clipFromNearerEnd(end, start, area);
        if (!reversed)
            return std::nullopt;
        return std::pair{reversed->second, reversed->first};
    }
    return clipFromNearerEnd(start, end, area);
}
