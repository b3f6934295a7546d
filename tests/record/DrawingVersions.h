#pragma once

// The numbered drawings the crash-safety test saves and checks. Drawing k holds k strokes; each
// one adds a stroke in front of the one before, as a drawing grows under the user's finger, and
// the numbers run round from kLast back to 1 so that the files stay a bounded size. The pens of
// all strokes change from one drawing to the next, so a colour file of one drawing fits the
// stroke file of no other. Every number stands for the same content in the saving process and in
// the test, so the test can tell which drawing each file holds.

#include "StrokeRecord.h"

#include <cstdint>
#include <vector>

struct DrawingVersions {
    static constexpr int kLast = 600;

    // The drawing saved after k; 0 (nothing saved yet) is followed by 1.
    static int next(int k) { return k % kLast + 1; }

    // The stroke added by drawing number n + 1: a few points, distinct per stroke.
    static StrokeBytes stroke(int n) {
        std::vector<Point> points;
        const int count = 2 + (n * 5) % 13;
        for (int i = 0; i < count; ++i)
            points.push_back(
                {static_cast<float>((n * 37 + i * 11) % 320) + 0.25f * static_cast<float>(i),
                 static_cast<float>((n * 53 + i * 7) % 480) + 1.0f / static_cast<float>(n + 1)});
        return StrokeBytes::fromPoints(points);
    }
    // The pen of stroke n in drawing k.
    static std::int32_t pen(int n, int k) {
        constexpr std::int32_t kPens[] = {1, 2, 3, 4, 6, 7, 8};
        return kPens[(n + k) % 7];
    }

    static PathList paths(int k) {
        PathList list;
        for (int n = 0; n < k; ++n)
            list.push_front(stroke(n));
        return list;
    }
    static ColorList colors(int k) {
        ColorList list;
        for (int n = 0; n < k; ++n)
            list.push_front(pen(n, k));
        return list;
    }
    static StrokeRecord record(int k) {
        StrokeRecord drawing;
        drawing.newPathArray = paths(k);
        drawing.newPathColorArray = colors(k);
        return drawing;
    }
};
