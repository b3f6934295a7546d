#pragma once

// One picture for the video encoder, as glReadPixels gives it: RGBA8888 rows, tightly packed
// (width × 4 bytes each, no padding), the bottom row first.

#include <cstdint>
#include <vector>

struct VideoFrame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};
