#pragma once

// Float-to-integer conversions that are defined for every input: a value beyond the integer
// type's range becomes its nearest bound and NaN becomes zero. Coordinates, sizes and counts
// that a file can reach pass through here, since a plain conversion of such a value is undefined.

#include <concepts>
#include <limits>

template <std::integral Integer, std::floating_point Float>
constexpr Integer saturatingCast(Float value) {
    if (!(value == value))
        return Integer{0};
    // The bounds as Float may round away from zero (2^31 - 1 becomes 2^31 as a float), so the
    // comparison keeps to the side of the bound that converts exactly.
    constexpr auto lowest = static_cast<Float>(std::numeric_limits<Integer>::lowest());
    constexpr auto highest = static_cast<Float>(std::numeric_limits<Integer>::max());
    if (value <= lowest)
        return std::numeric_limits<Integer>::lowest();
    if (value >= highest)
        return std::numeric_limits<Integer>::max();
    return static_cast<Integer>(value);
}
