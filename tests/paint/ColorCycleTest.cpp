/*
 * Checks the colour that rolls round the hue wheel, first by stepping the function by hand and
 * then on a board whose timer runs on the fixture's manual run loop. On the board, time passes
 * only when a test advances that loop, so a test can name the tick it expects, and both ways must
 * give the same colours at the same ticks.
 */
#include "BoardFixture.h"

namespace {

constexpr double kTick = 0.05;

// Steps of 0.05 have no exact binary form and their error adds up over the ticks, hence the
// tolerance.
void expectRolling(const PaintingView& board, RollingColor expected) {
    EXPECT_NEAR(board.rollingColor().red, expected.red, 1e-5f);
    EXPECT_NEAR(board.rollingColor().green, expected.green, 1e-5f);
    EXPECT_NEAR(board.rollingColor().blue, expected.blue, 1e-5f);
}

} // namespace

TEST(RollingColor, RunsRoundTheHueWheelIn118Steps) {
    struct Row {
        int tick;
        RollingColor colour;
    };
    // Keep the rows in rising tick order, as one colour is carried through them. Red to green
    // takes 39 ticks, not 40: on tick 20 green reaches 1 and red already drops to 0.95. Green to
    // blue takes 39 too, and blue to red 20 up and 20 down, so 118 in all.
    const Row rows[] = {
        {19, {1, 0.95f, 0}}, {20, {0.95f, 1, 0}}, {39, {0, 1, 0}},
        {78, {0, 0, 1}},     {98, {1, 0, 1}},     {118, {1, 0, 0}},
    };
    RollingColor colour;
    int tick = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tick);
        while (tick < row.tick) {
            advanceRollingColor(colour);
            ++tick;
        }
        EXPECT_NEAR(colour.red, row.colour.red, 1e-5f);
        EXPECT_NEAR(colour.green, row.colour.green, 1e-5f);
        EXPECT_NEAR(colour.blue, row.colour.blue, 1e-5f);
    }
    // And the period repeats exactly.
    RollingColor again = colour;
    for (int i = 0; i < 118; ++i)
        advanceRollingColor(again);
    // Tick 236 against tick 118 without a tolerance, so rounding must not drift from lap to lap.
    EXPECT_EQ(again, colour);
}

class ColorCycle : public BoardFixture {};

TEST_F(ColorCycle, TicksAtTwentyHertzOnTheRunLoopKeepingThePenAlpha) {
    board->setPen(1);
    board->startColorFantasyTimer();
    EXPECT_DOUBLE_EQ(board->colorFantasyTimeInterval(), 0.05);
    EXPECT_FLOAT_EQ(board->cyclicFreq(), 20.0f);
    runLoop.advanceBy(19 * kTick);
    expectRolling(*board, {1, 0.95f, 0});
    runLoop.advanceBy(kTick);
    expectRolling(*board, {0.95f, 1, 0});
    const auto colour = glFloats4(GL_CURRENT_COLOR);
    EXPECT_NEAR(colour[0], 0.95f, 1e-5f);
    EXPECT_NEAR(colour[1], 1.0f, 1e-5f);
    // A tick replaces the three colour channels in GL's current colour but must leave the pen's
    // alpha.
    EXPECT_NEAR(colour[3], 0.3f, 1e-6f);
    runLoop.advanceBy(19 * kTick);
    expectRolling(*board, {0, 1, 0});
    runLoop.advanceBy(39 * kTick);
    expectRolling(*board, {0, 0, 1});
}

TEST_F(ColorCycle, StartingTwiceKeepsOneTimerAndTheColour) {
    board->startColorFantasyTimer();
    runLoop.advanceBy(5 * kTick);
    const RollingColor colour = board->rollingColor();
    board->startColorFantasyTimer();
    EXPECT_EQ(runLoop.timerCount(), 1u);
    EXPECT_EQ(board->rollingColor(), colour);
}

TEST_F(ColorCycle, WhiteKeepsItRunningAndEveryOtherPenStopsIt) {
    // Each turn has to start the timer again, because the pen before it stopped it.
    for (const std::int32_t pen : {2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(pen);
        board->startColorFantasyTimer();
        board->setPen(1);
        EXPECT_TRUE(board->isColorFantasyRunning());
        board->setPen(pen);
        EXPECT_FALSE(board->isColorFantasyRunning());
        EXPECT_EQ(runLoop.timerCount(), 0u);
    }
    board->startColorFantasyTimer();
    board->setPen(11); // no pen: nothing changes
    EXPECT_TRUE(board->isColorFantasyRunning());
}

TEST_F(ColorCycle, StoppingTwiceIsHarmlessAndStopsTheTicks) {
    board->startColorFantasyTimer();
    runLoop.advanceBy(3 * kTick);
    board->stopColorFantasyTimer();
    board->stopColorFantasyTimer();
    const RollingColor colour = board->rollingColor();
    runLoop.advanceBy(10 * kTick);
    EXPECT_EQ(board->rollingColor(), colour);
}
