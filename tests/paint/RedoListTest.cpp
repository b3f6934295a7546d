// The undone strokes a board keeps for redo, and the pixels read under an eraser's trail: read
// from and put back into a real board's framebuffer.

#include "RedoList.h"

#include "BoardFixture.h"
#include "TouchStrokes.h"

#include <cmath>
#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// A level stroke of two points; its height tells it apart from the others in a list.
StrokeBytes strokeAt(float y) {
    const Point points[] = {{60, y}, {200, y}};
    return StrokeBytes::fromPoints(points);
}

} // namespace

class RedoListTest : public BoardFixture {
protected:
    std::vector<Rgba> pixels() {
        board->setCurrentContext();
        return readFramebuffer(board->drawableSize().width(), board->drawableSize().height());
    }
    // The area is in board units with y counted from the bottom. The texture limit is a parameter
    // so that a test can pretend to a smaller one than GL has.
    ErasedPixels readUnder(const Rect& area, GLint maxTexture = 4096) {
        board->setCurrentContext();
        return ErasedPixels::read(area, board->drawableSize(), maxTexture);
    }
};

TEST_F(RedoListTest, PixelsPutBackAreThePixelsReadWhateverWasDrawnMeanwhile) {
    board->setPen(3);
    drawThroughTouches(*board, {{40, 100}, {160, 140}, {280, 100}});
    const std::vector<Rgba> before = pixels();
    // Touches count y from the top: 100 to 140 there is 340 to 380 here, and with 16 units of
    // sprite around it the stroke lies within 300 to 400. The eraser's trail at 360 does too, so
    // putting this area back restores the whole board.
    const ErasedPixels kept = readUnder({20, 300, 280, 100});
    ASSERT_FALSE(kept.isEmpty());
    board->setPen(kEraserPen);
    drawThroughTouches(*board, {{60, 120}, {260, 120}});
    ASSERT_NE(pixels(), before);
    const Rect put = kept.put();
    EXPECT_EQ(pixels(), before);
    // The rectangle put back may be larger than the one asked for, but not smaller.
    EXPECT_LE(put.x, 20.0f);
    EXPECT_GE(put.x + put.width, 300.0f);
}

TEST_F(RedoListTest, AreasOffTheBoardOrTooLargeForATextureReadNothing) {
    struct Row {
        const char* name;
        Rect area;
        GLint maxTexture;
        bool read;
    };
    // The board is 320 x 480. The last area is cut to the 20 x 10 units that lie on it and is
    // still read, while one that misses the board altogether gives nothing.
    const Row rows[] = {
        {"on the board", {10, 10, 20, 20}, 4096, true},
        {"left of the board", {-100, 10, 50, 20}, 4096, false},
        {"above the board", {10, 600, 20, 20}, 4096, false},
        {"not a number", {kNaN, kNaN, kNaN, kNaN}, 4096, false},
        {"infinite", {-INFINITY, -INFINITY, INFINITY, INFINITY}, 4096, false},
        {"the whole board in a small texture", {0, 0, 320, 480}, 256, false},
        {"reaching past the board, clipped", {300, 470, 100, 100}, 4096, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(!readUnder(row.area, row.maxTexture).isEmpty(), row.read);
    }
}

TEST_F(RedoListTest, GivesBackTheNewestFirstAndTheOldestGiveUpTheirPixelsFirst) {
    const ErasedPixels sample = readUnder({0, 0, 40, 40});
    // Room for two and a half samples: the third push goes over the budget and costs the oldest
    // stroke its pixels, though not its place in the list.
    RedoList list(sample.byteCount() * 2 + sample.byteCount() / 2);
    for (int i = 0; i < 3; ++i)
        list.push(
            {strokeAt(100.0f + 50.0f * static_cast<float>(i)), 3 + i, readUnder({0, 0, 40, 40})});
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.pixelBytes(), sample.byteCount() * 2);
    EXPECT_TRUE(list.strokes().back().pixels.isEmpty()) << "the oldest undone gave its up";
    EXPECT_FALSE(list.strokes().front().pixels.isEmpty());

    const auto newest = list.takeNewest();
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->stroke, strokeAt(200.0f));
    EXPECT_EQ(newest->pen, 5);
    // Taking a stroke out also gives its bytes back to the budget.
    EXPECT_EQ(list.pixelBytes(), sample.byteCount());
    // The two strokes left lose their pixels but can still be taken, with their pens.
    list.forgetPixels();
    EXPECT_EQ(list.pixelBytes(), 0u);
    EXPECT_TRUE(list.strokes().front().pixels.isEmpty());
    EXPECT_EQ(list.takeNewest()->pen, 4);
    EXPECT_EQ(list.takeNewest()->pen, 3);
    EXPECT_FALSE(list.takeNewest());
}

TEST_F(RedoListTest, ALongListKeepsOnlyTheNewestPixelsWithinItsBudget) {
    const ErasedPixels sample = readUnder({0, 0, 40, 40});
    RedoList list(sample.byteCount() * 3);
    for (int i = 0; i < 2000; ++i) {
        list.push({strokeAt(100.0f), 2, readUnder({0, 0, 40, 40})});
        // The last take is at i = 1995. Four pushes follow it, enough to fill the budget of three
        // again, so exactly the three newest strokes end with pixels.
        if (i % 7 == 0)
            list.takeNewest();
    }
    EXPECT_EQ(list.pixelBytes(), sample.byteCount() * 3);
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list.strokes()[i].pixels.isEmpty(), i >= 3) << i;
}

TEST_F(RedoListTest, AStrokeWhosePointsAreNotNumbersIsUndoneAndRedoneWholeBoard) {
    // With a point that is not a number the stroke has no usable bounds, so undo keeps the pixels
    // of the whole board: 320 * 480 * 4 = 614400 bytes at scale 1.
    const Point points[] = {{60, 100}, {kNaN, 200}, {200, 100}};
    board->record().newPathArray = PathList{StrokeBytes::fromPoints(points)};
    board->record().newPathColorArray = ColorList{3};
    board->storeUserPenIndex(2);
    board->undoLastStroke();
    ASSERT_EQ(board->redoList().size(), 1u);
    EXPECT_EQ(board->redoList().pixelBytes(),
              static_cast<std::size_t>(board->drawableSize().width()) *
                  static_cast<std::size_t>(board->drawableSize().height()) * 4);
    board->redoLastUndo();
    EXPECT_EQ(board->record().newPathArray->size(), 1u);
    EXPECT_EQ(board->record().newPathColorArray, (ColorList{3}));
    EXPECT_TRUE(board->redoList().isEmpty());
}
