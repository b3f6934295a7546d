#pragma once

// One step of the colour cycle's rolling colour around the hue wheel, red -> yellow -> green ->
// cyan -> blue -> magenta -> red, 118 steps a turn. Steps are taken in double and stored back
// as float, so the sequence is reproducible exactly.

struct RollingColor {
    float red = 1.0f;
    float green = 0.0f;
    float blue = 0.0f;

    friend bool operator==(const RollingColor&, const RollingColor&) = default;
};

void advanceRollingColor(RollingColor& color);
