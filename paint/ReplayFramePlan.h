#pragma once

// Which picture each frame of a replay video shows, at 30 frames a second: the black board first,
// then each stroke appearing, oldest first, one a frame (a drawing of fewer than 60 strokes gives
// each stroke ceil(60 / strokes) frames, so the replay lasts at least 2 s), then the finished
// picture held for 2 s.

#include <cstdint>

class ReplayFramePlan {
public:
    static constexpr int kFramesPerSecond = 30;
    // The replay's strokes last at least this many frames, and the end is held as many.
    static constexpr std::int64_t kShortestReplayFrames = 60;
    static constexpr std::int64_t kHoldFrames = 60;

    explicit ReplayFramePlan(std::int64_t strokeCount);

    std::int64_t strokeCount() const { return strokeCount_; }
    std::int64_t framesPerStroke() const { return framesPerStroke_; }
    std::int64_t frameCount() const { return 1 + strokeCount_ * framesPerStroke_ + kHoldFrames; }
    // How many strokes, oldest first, the frame shows: 0 in the first, all in the held end.
    std::int64_t strokesShownIn(std::int64_t frame) const;

private:
    std::int64_t strokeCount_;
    std::int64_t framesPerStroke_;
};
