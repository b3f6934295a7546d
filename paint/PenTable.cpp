/*
 * Maps a pen or pass number to a fixed row, returned by value with no state kept; an empty result
 * lets a caller such as setGlow leave the GL state untouched.
 */
#include "PenTable.h"

std::optional<PenLook> penLook(std::int32_t pen) {
    switch (pen) {
    case 1:
        return PenLook{0.9f, 0.9f, 0.9f, 0.3f, 32, Brush::Pen};
    case 2:
        return PenLook{0.9f, 0.9f, 0.0f, 0.3f, 32, Brush::Pen};
    case 3:
        return PenLook{0.9f, 0.0f, 0.0f, 0.3f, 32, Brush::Pen};
    case 4:
        return PenLook{0.0f, 0.0f, 0.9f, 0.3f, 32, Brush::Pen};
    case 5:
        // PaintingView::eraserArea dereferences this row unchecked, so it must exist. Half its
        // size pads the stroke's bounds: 8 / 2 = 4 units on each side.
        return PenLook{0.0f, 0.0f, 0.0f, 1.0f, 8, Brush::Eraser};
    case 6:
        return PenLook{0.0f, 0.9f, 0.0f, 0.3f, 32, Brush::Pen};
    case 7:
        return PenLook{0.86f, 0.544f, 0.677f, 1.0f, 32, Brush::Pen5px};
    case 8:
        return PenLook{0.8f, 0.52f, 0.01f, 1.0f, 32, Brush::Pen5px};
    default:
        return std::nullopt;
    }
}

std::optional<GlowLook> glowLook(std::int32_t pass) {
    switch (pass) {
    case 9:
        return GlowLook{Brush::Glow, true, 64, 0.08f, 0.05f, true};
    case 10:
        return GlowLook{Brush::Pen, false, 32, 0.25f, 0.2f, true};
    case 11:
        return GlowLook{Brush::Keep, false, 16, 0.0f, 0.0f, false};
    default:
        return std::nullopt;
    }
}
