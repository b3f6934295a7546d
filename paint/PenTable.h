#pragma once

// The looks of the board's pens and glow passes as data: colour, sprite size, brush. The board
// turns a row into GL state in one place, so each look can be read back from GL in tests.

#include <cstdint>
#include <optional>

enum class Brush { Pen, Pen5px, Glow, Eraser, Keep };

struct PenLook {
    float red, green, blue, alpha;
    float spriteSize;
    Brush brush;
};

// Pens 1 to 8 (5 is the eraser); nothing for any other number.
std::optional<PenLook> penLook(std::int32_t pen);

inline constexpr std::int32_t kEraserPen = 5;
inline constexpr std::int32_t kWhitePen = 1;
inline constexpr std::int32_t kBluePen = 4;

enum class GlowPass : std::int32_t { Halo = 9, Body = 10, Core = 11 };

struct GlowLook {
    Brush brush;
    bool additive; // (SRC_ALPHA, ONE) rather than (SRC_ALPHA, ONE_MINUS_SRC_ALPHA)
    float spriteSize;
    float alphaForBluePen;
    float alphaForOtherPens;
    bool keepsPenColour; // false: the core's fixed near-white colour
};

// Passes 9, 10 and 11; nothing for any other number.
std::optional<GlowLook> glowLook(std::int32_t pass);

inline constexpr float kCoreColour = 0.9f;
