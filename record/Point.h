#pragma once

// A position in board units: origin at the bottom left, y upwards, 320 x 480 across the board.
struct Point {
    float x = 0.0f;
    float y = 0.0f;

    friend bool operator==(const Point&, const Point&) = default;
};
