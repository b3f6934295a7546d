#pragma once

// The endless drawing of the session-end probe, stroke by stroke, so that a test can tell which
// strokes a killed probe's files hold: where stroke n runs, in view points, and its pen.

#include "MurvaleAppDelegate.h"

#include <QPointF>
#include <array>
#include <cstdint>
#include <vector>

struct DrawnStrokes {
    static constexpr std::array<std::int32_t, 7> kPens{1, 2, 3, 4, 6, 7, 8};

    static float row(int n) { return 40.0f + static_cast<float>((n * 29) % 400); }
    static std::vector<QPointF> viewPoints(int n) {
        return {{80, row(n)}, {120, row(n)}, {160, row(n)}, {200, row(n)}};
    }
    static std::int32_t pen(int n) { return kPens[static_cast<std::size_t>(n) % kPens.size()]; }
    // The board records the position before each move first: the stroke's first point.
    static Point firstRecordedPoint(int n) { return {80.0f, 480.0f - row(n)}; }

    // Through the pen buttons' own actions.
    static void choosePen(MurvaleAppDelegate& controller, int n) {
        switch (pen(n)) {
        case 1:
            return controller.colorWhiteButton();
        case 2:
            return controller.colorYellowButton();
        case 3:
            return controller.colorRedButton();
        case 4:
            return controller.colorBlueButton();
        case 6:
            return controller.colorGreenButton();
        case 7:
            return controller.colorPinkButton();
        default:
            return controller.colorOrangeButton();
        }
    }
};
