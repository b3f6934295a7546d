#include "ReplayFramePlan.h"

#include <algorithm>

ReplayFramePlan::ReplayFramePlan(std::int64_t strokeCount)
    : strokeCount_(std::max<std::int64_t>(strokeCount, 0)),
      framesPerStroke_(strokeCount_ > 0 && strokeCount_ < kShortestReplayFrames
                           ? (kShortestReplayFrames + strokeCount_ - 1) / strokeCount_
                           : 1) {}

std::int64_t ReplayFramePlan::strokesShownIn(std::int64_t frame) const {
    if (frame <= 0)
        return 0;
    // Frame 1 + s * k is the first of stroke s's k frames.
    return std::min(strokeCount_, (frame - 1) / framesPerStroke_ + 1);
}
