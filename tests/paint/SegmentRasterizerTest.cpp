/*
 * Checks how a line segment becomes a row of sprites one board unit apart, how far segments are
 * cut to the visible area, and how the buffers holding the sprites grow and are shared. The
 * drawing tests set up a probe, let the board draw, and read the lit pixels back as board
 * positions; the probe must come before the drawing, because it sets the projection and clears the
 * picture. The buffer tests lay segments out in a SpriteBuffer and look at its points directly.
 * The last test counts presents to tell the two drawing entry points apart.
 */
#include "BoardFixture.h"
#include "SegmentClipper.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Draws sprites as single plain pixels so that each sprite's position can be read back from the
// framebuffer: `pixelsPerUnit` pixels per board unit, offset by half a pixel so that every
// position lands inside one pixel rather than on a pixel edge.
class SpriteProbe {
public:
    // Maps the 320 x 480 framebuffer to a window of the board. With 10 pixels per unit and a left
    // edge of -2.05, a sprite at x = 0 falls at 20.5, the centre of pixel 20, and reads back as 0.
    // The GL state is not restored afterwards, so later drawing in the same context still sees it.
    SpriteProbe(float pixelsPerUnit, float left, float bottom)
        : scale_(pixelsPerUnit), left_(left), bottom_(bottom) {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrthof(left_, left_ + 320 / scale_, bottom_, bottom_ + 480 / scale_, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        // With texture, blending, point sprites and smoothing off, a point of size 1 writes plain
        // white to one pixel. Otherwise a sprite could spread over its neighbours or be too faint
        // to count.
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        glDisable(GL_POINT_SPRITE_OES);
        glDisable(GL_POINT_SMOOTH);
        glEnableClientState(GL_VERTEX_ARRAY);
        glPointSize(1);
        glColor4f(1, 1, 1, 1);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // Gives the centre of each lit pixel in board units. Two sprites in one pixel count once, so
    // the scale must be large enough to keep them apart.
    std::vector<Point> litPositions() const {
        const auto pixels = readFramebuffer(320, 480);
        std::vector<Point> positions;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 320; ++x)
                if (pixels[y * 320 + x].r > 0)
                    positions.push_back({left_ + (static_cast<float>(x) + 0.5f) / scale_,
                                         bottom_ + (static_cast<float>(y) + 0.5f) / scale_});
        return positions;
    }

private:
    float scale_;
    float left_;
    float bottom_;
};

bool near(Point a, Point b, float tolerance) {
    // The tolerance applies to each axis on its own, not to the distance.
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance;
}

std::string describe(const std::vector<Point>& points) {
    std::ostringstream text;
    for (const Point& p : points)
        text << '(' << p.x << ", " << p.y << ") ";
    return text.str();
}

class SegmentRasterizer : public BoardFixture {};

} // namespace

TEST_F(SegmentRasterizer, LaysOneSpritePerUnitAndLeavesTheEndPointOut) {
    struct Row {
        const char* name;
        Point start, end;
        std::vector<Point> sprites;
    };
    // The number of sprites is the length rounded up, and at least one: 0 gives 1, 0.5 gives 1, 2
    // gives 2. The segment to (3, 4) has length 5 and steps of (0.6, 0.8), so its fifth and last
    // sprite is at (2.4, 3.2), one step before the end.
    const Row rows[] = {
        {"zero length", {10, 10}, {10, 10}, {{10, 10}}},
        {"three-four-five",
         {0, 0},
         {3, 4},
         {{0, 0}, {0.6f, 0.8f}, {1.2f, 1.6f}, {1.8f, 2.4f}, {2.4f, 3.2f}}},
        {"shorter than a unit", {0, 0}, {0.5f, 0}, {{0, 0}}},
        {"backwards", {2, 1}, {0, 1}, {{2, 1}, {1, 1}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SpriteProbe probe(10, -2.05f, -2.05f);
        board->renderLineFromPointToPoint(row.start, row.end);
        const auto drawn = probe.litPositions();
        // The count is checked first: the loop below only looks for expected sprites and would not
        // notice an extra one.
        ASSERT_EQ(drawn.size(), row.sprites.size()) << describe(drawn);
        for (const Point& expected : row.sprites) {
            // A pixel is 0.1 units wide here, so 0.051 is half a pixel and a little room for
            // rounding.
            const bool found = std::any_of(drawn.begin(), drawn.end(),
                                           [&](Point p) { return near(p, expected, 0.051f); });
            EXPECT_TRUE(found) << expected.x << ", " << expected.y << " in " << describe(drawn);
        }
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

TEST_F(SegmentRasterizer, BadAndFarSegmentsAreBoundedByWhatCanBeSeen) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* name;
        Point start, end;
        std::size_t litInRow240; // pixels lit on the board's row y = 240
        std::size_t litElsewhere;
    };
    // Segments with a NaN or infinite end draw nothing. The far one is cut to x = -32 to 352, and
    // of its sprites those at 0 to 319 are on the board, which makes 320; starting from x = 100
    // leaves 220.
    const Row rows[] = {
        {"NaN start", {nan, 240}, {100, 240}, 0, 0},
        {"infinite end", {0, 240}, {inf, 240}, 0, 0},
        {"across the whole board from far away", {-1e9f, 240}, {1e9f, 240}, 320, 0},
        {"wholly outside", {-1e6f, -1e6f}, {-1e6f, 1e6f}, 0, 0},
        {"from inside to far outside", {100, 240}, {1e30f, 240}, 220, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // One pixel per unit, shifted by half, puts whole board coordinates at pixel centres.
        SpriteProbe probe(1, -0.5f, -0.5f);
        board->renderLineFromPointToPoint(row.start, row.end);
        std::size_t inRow = 0, elsewhere = 0;
        for (const Point& p : probe.litPositions())
            (std::abs(p.y - 240) < 0.5f ? inRow : elsewhere) += 1;
        EXPECT_EQ(inRow, row.litInRow240);
        EXPECT_EQ(elsewhere, row.litElsewhere);
        // The visible area is 384 x 544 units, so its diagonal needs about 666 sprites, and
        // doubling from 64 reaches 1024. A larger buffer would mean that a far segment was laid
        // out before it was cut.
        EXPECT_LE(PaintingView::renderLineBuffer().capacity(), 1024u);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }
}

// Ends far off the area: the clipped ends lie on the area's edges, exactly where the segment
// crosses them, however far the ends were (x0 + dx * t alone rounds 1e28 to a multiple of 2^42).
TEST(SegmentClipper, FarEndsAreCutAtTheEdgesTheSegmentCrosses) {
    struct Row {
        const char* name;
        Point start, end;
        std::optional<std::pair<Point, Point>> clipped; // nothing: only "inside the area"
    };
    const Row rows[] = {
        {"vertical, 1e28 above to 1e31 below",
         {100, 3.3e28f},
         {100, -3.3e31f},
         std::pair{Point{100, 512}, Point{100, -32}}},
        {"horizontal, far left to far right",
         {-1e30f, 240},
         {1e30f, 240},
         std::pair{Point{-32, 240}, Point{352, 240}}},
        {"the replay fuzzer's",
         {7.47986916849186e-09f, 3.3232199634318404e+28f},
         {7.479698638235277e-09f, -3.2627805331051353e+31f},
         std::nullopt},
        {"diagonal, far corner to far corner", {-1e30f, -1.5e30f}, {1e30f, 1.5e30f}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto clipped = clipSegment(row.start, row.end, kVisibleSpriteArea);
        ASSERT_TRUE(clipped);
        EXPECT_TRUE(kVisibleSpriteArea.contains(clipped->first))
            << clipped->first.x << "," << clipped->first.y;
        EXPECT_TRUE(kVisibleSpriteArea.contains(clipped->second))
            << clipped->second.x << "," << clipped->second.y;
        // Exact ends are compared only where the crossing is a whole number; the other rows only
        // have to stay inside the area.
        if (row.clipped) {
            EXPECT_EQ(clipped->first, row.clipped->first);
            EXPECT_EQ(clipped->second, row.clipped->second);
        }
    }
}

TEST_F(SegmentRasterizer, ClippingKeepsPositionsOfSegmentsInsideTheVisibleArea) {
    // Both ends in the margin around the board: not clipped, so exactly 384 sprites.
    SpriteBuffer buffer;
    EXPECT_EQ(buffer.layOutSegment({-32, 0}, {352, 0}), 384u);
    // Sprite 383 is at -32 + 383 = 351, one unit before the end point.
    EXPECT_EQ(buffer.data()[383].x, 351.0f);
}

TEST_F(SegmentRasterizer, ALimitKeepsTheSpritesNearestTheStartAtTheirPlaces) {
    SpriteBuffer buffer;
    EXPECT_EQ(buffer.layOutSegment({0, 100}, {100, 100}, 10), 10u);
    EXPECT_EQ(buffer.data()[9].x, 9.0f);
    // A limit above the need changes nothing: 100 units still give 100 sprites.
    EXPECT_EQ(buffer.layOutSegment({0, 100}, {100, 100}, 1000), 100u);
    EXPECT_EQ(buffer.layOutSegment({0, 100}, {100, 100}, 0), 0u);
    EXPECT_EQ(buffer.layOutSegment({-500, 100}, {100, 100}, 40), 40u);
    EXPECT_EQ(buffer.data()[0].x, -32.0f) << "the limit counts from the clipped start";
}

TEST_F(SegmentRasterizer, BuffersGrowByDoublingAndAreReused) {
    SpriteBuffer buffer;
    EXPECT_FALSE(buffer.isAllocated());
    // The capacity reads 64 before any memory is taken; the first layout allocates it.
    EXPECT_EQ(buffer.capacity(), 64u);
    EXPECT_EQ(buffer.layOutSegment({0, 0}, {10, 0}), 10u);
    EXPECT_TRUE(buffer.isAllocated());
    EXPECT_EQ(buffer.capacity(), 64u);
    // 200 sprites do not fit in 64, so the capacity doubles twice, to 128 and then 256.
    EXPECT_EQ(buffer.layOutSegment({10, 100}, {210, 100}), 200u);
    EXPECT_EQ(buffer.capacity(), 256u);
    const Point* storage = buffer.data();
    EXPECT_EQ(buffer.layOutSegment({0, 0}, {10, 0}), 10u);
    EXPECT_EQ(buffer.capacity(), 256u);
    // The same address shows that the shorter segment reused the storage instead of allocating or
    // shrinking it.
    EXPECT_EQ(buffer.data(), storage);

    // The board's draw-only entry point has its own process-wide buffer.
    SpriteProbe probe(1, -0.5f, -0.5f);
    board->renderLineFromPointToPoint({10, 100}, {210, 100});
    EXPECT_EQ(probe.litPositions().size(), 200u);
    // At least, not exactly, 256: the buffer lives as long as the process, and an earlier test may
    // have grown it further.
    EXPECT_GE(PaintingView::renderLineBuffer().capacity(), 256u);
    const Point* shared = PaintingView::renderLineBuffer().data();
    board->renderLineFromPointToPoint({0, 0}, {10, 0});
    EXPECT_EQ(PaintingView::renderLineBuffer().data(), shared);
}

TEST_F(SegmentRasterizer, BuffersAreSharedByEveryBoard) {
    board->renderSketchLineFromPointToPoint({0, 0}, {300, 0});
    auto second = makeBoard(bundle);
    ASSERT_TRUE(second);
    const Point* shared = PaintingView::renderSketchLineBuffer().data();
    // This segment is shorter than the first board's, so the buffer has no need to grow, and a
    // changed address could only mean separate buffers.
    second->renderSketchLineFromPointToPoint({0, 0}, {100, 0});
    EXPECT_EQ(PaintingView::renderSketchLineBuffer().data(), shared);
}

TEST_F(SegmentRasterizer, OnlyTheSketchEntryPointPresents) {
    const auto before = board->layer().presentCount();
    board->renderLineFromPointToPoint({0, 0}, {50, 50});
    EXPECT_EQ(board->layer().presentCount(), before);
    board->renderSketchLineFromPointToPoint({0, 0}, {50, 50});
    EXPECT_EQ(board->layer().presentCount(), before + 1);
    // Even a segment of zero length is presented, once per call.
    board->renderSketchLineFromPointToPoint({5, 5}, {5, 5});
    EXPECT_EQ(board->layer().presentCount(), before + 2);
}
