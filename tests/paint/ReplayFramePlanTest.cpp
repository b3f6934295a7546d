// The frames of a replay video: a black first frame, every stroke in order for at least 2 s in
// all, and the finished picture held for 2 s.

#include "ReplayFramePlan.h"

#include <gtest/gtest.h>

namespace {

struct Row {
    const char* name;
    std::int64_t strokes;
    std::int64_t framesPerStroke;
    std::int64_t frames;
};

const Row kRows[] = {
    {"no strokes: black, then held", 0, 1, 61},     {"one stroke lasts 2 s", 1, 60, 121},
    {"seven strokes round up", 7, 9, 124},          {"59 strokes take two frames each", 59, 2, 179},
    {"60 strokes take one frame each", 60, 1, 121}, {"300 strokes play in 10 s", 300, 1, 361},
};

TEST(ReplayFramePlanTest, FramesFollowTheStrokes) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.name);
        const ReplayFramePlan plan(row.strokes);
        EXPECT_EQ(plan.framesPerStroke(), row.framesPerStroke);
        ASSERT_EQ(plan.frameCount(), row.frames);
        EXPECT_EQ(plan.strokesShownIn(0), 0);
        // Each stroke appears once, in order, and stays for exactly its frames.
        std::int64_t previous = 0;
        std::int64_t framesOfStroke = 0;
        for (std::int64_t frame = 1; frame < plan.frameCount() - ReplayFramePlan::kHoldFrames;
             ++frame) {
            const std::int64_t shown = plan.strokesShownIn(frame);
            if (shown != previous) {
                EXPECT_EQ(shown, previous + 1);
                EXPECT_TRUE(previous == 0 || framesOfStroke == row.framesPerStroke);
                framesOfStroke = 0;
            }
            previous = shown;
            ++framesOfStroke;
        }
        EXPECT_EQ(previous, row.strokes);
        for (std::int64_t frame = plan.frameCount() - ReplayFramePlan::kHoldFrames;
             frame < plan.frameCount(); ++frame)
            EXPECT_EQ(plan.strokesShownIn(frame), row.strokes);
        const std::int64_t replayFrames = row.strokes * row.framesPerStroke;
        EXPECT_TRUE(row.strokes == 0 || replayFrames >= ReplayFramePlan::kShortestReplayFrames);
    }
}

TEST(ReplayFramePlanTest, ANegativeCountIsNoStrokes) {
    EXPECT_EQ(ReplayFramePlan(-5).frameCount(), ReplayFramePlan(0).frameCount());
}

} // namespace
