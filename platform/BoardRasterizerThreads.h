#pragma once

// Gives the board's EGL display few llvmpipe rasterizer threads, so that a move's tiny draw and
// read-back wakes two threads instead of one per processor, while the exports, replay videos and
// thumbnails keep the driver's default on a display of their own. llvmpipe reads its thread count
// from the environment when a display is initialised, so this runs at the start of main while the
// process has one thread: it sets the count, initialises the board's display, and takes the
// variable away again before any other thread can read the environment.

class BoardRasterizerThreads {
public:
    static constexpr const char* kVariable = "LP_NUM_THREADS";
    static constexpr const char* kBoardThreads = "2";

    // Does it only where llvmpipe draws (no GPU device), the user has not set the count, and this
    // is the process's only thread; true when the board's display now has its own count.
    static bool apply();
    // Whether the calling process runs one thread only (false when that cannot be read).
    static bool isSingleThreaded();
};
