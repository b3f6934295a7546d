/*
 * Checks how a stroke is packed into bytes and how a record keeps its strokes paired with their
 * pens. Both lists of a record run newest first, and an entry at one index in the paths belongs to
 * the same index in the colours. The pen is entered when a stroke begins but the path only when it
 * ends, so finishing, cancelling, removing and resetting each have to leave the front entries
 * matching. The tests drive the record through beginStroke, addPoint and finishStroke or
 * cancelStroke in that order, then compare both lists.
 */
#include "StrokeRecord.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Unpacks a stroke for comparison with a plain list of points, oldest first. Bytes after the last
// whole point don't show up here.
std::vector<Point> pointsOf(const StrokeBytes& stroke) {
    std::vector<Point> points;
    for (std::size_t i = 0; i < stroke.pointCount(); ++i)
        points.push_back(stroke.pointAt(i));
    return points;
}

// Draws one stroke as the touch handlers do: pen entry first, points newest in front, then
// the stroke is finished.
void drawStroke(StrokeRecord& record, std::int32_t pen, const std::vector<Point>& drawingOrder) {
    record.beginStroke(pen);
    for (const Point& point : drawingOrder)
        record.addPoint(point);
    record.finishStroke();
}

} // namespace

TEST(StrokeBytes, PacksOldestFirstAsLittleEndianFloatPairs) {
    // Two points of two 4-byte floats make the 16 bytes expected below. 1.0 is 0x3f800000, so its
    // lowest byte comes first and 0x3f last.
    const std::vector<Point> points{{1.0f, 2.0f}, {-0.5f, 480.0f}};
    const StrokeBytes stroke = StrokeBytes::fromPoints(points);
    ASSERT_EQ(stroke.byteCount(), 16u);
    const std::vector<std::uint8_t> expected{
        0x00, 0x00, 0x80, 0x3f, 0x00, 0x00, 0x00, 0x40,  // 1.0, 2.0
        0x00, 0x00, 0x00, 0xbf, 0x00, 0x00, 0xf0, 0x43}; // -0.5, 480.0
    EXPECT_EQ(std::vector<std::uint8_t>(stroke.bytes().begin(), stroke.bytes().end()), expected);
    EXPECT_EQ(pointsOf(stroke), points);
}

TEST(StrokeBytes, PointCountRoundsTrailingBytesDown) {
    // A point takes 8 bytes, so lengths of 24 to 31 all hold 3 whole points.
    for (std::size_t extra = 0; extra < 8; ++extra) {
        SCOPED_TRACE("extra bytes " + std::to_string(extra));
        // Parentheses matter: braces would make a vector of two elements, the length and a zero.
        const StrokeBytes stroke(std::vector<std::uint8_t>(3 * 8 + extra, 0));
        EXPECT_EQ(stroke.pointCount(), 3u);
    }
    EXPECT_EQ(StrokeBytes(std::vector<std::uint8_t>(7, 0)).pointCount(), 0u);
    EXPECT_EQ(StrokeBytes().pointCount(), 0u);
}

TEST(StrokeBytes, KeepsNonFiniteValuesBitForBit) {
    // NaN is not equal to itself, so comparing the point lists as the other tests do would fail
    // even for a perfect copy.
    const std::vector<Point> points{{std::nanf(""), INFINITY}};
    const StrokeBytes stroke = StrokeBytes::fromPoints(points);
    EXPECT_TRUE(std::isnan(stroke.pointAt(0).x));
    EXPECT_TRUE(std::isinf(stroke.pointAt(0).y));
}

// An absent list differs from an empty one: the optionals hold nothing until the first entry is
// made.
TEST(StrokeRecord, StartsWithBothListsAbsent) {
    const StrokeRecord record;
    EXPECT_FALSE(record.newPathArray.has_value());
    EXPECT_FALSE(record.newPathColorArray.has_value());
    EXPECT_TRUE(record.currentStrokeArray.empty());
}

TEST(StrokeRecord, FinishedStrokeIsPackedInDrawingOrderAndPairedWithItsPen) {
    StrokeRecord record;
    drawStroke(record, 3, {{1, 1}, {2, 2}, {3, 3}});
    drawStroke(record, 6, {{10, 10}, {20, 20}});

    ASSERT_TRUE(record.newPathArray);
    ASSERT_EQ(record.newPathArray->size(), 2u);
    // Index 0 is the second stroke drawn, while the points inside each stroke keep their drawing
    // order.
    EXPECT_EQ(pointsOf(record.newPathArray->at(0)), (std::vector<Point>{{10, 10}, {20, 20}}));
    EXPECT_EQ(pointsOf(record.newPathArray->at(1)), (std::vector<Point>{{1, 1}, {2, 2}, {3, 3}}));
    EXPECT_EQ(*record.newPathColorArray, (ColorList{6, 3}));
    EXPECT_TRUE(record.currentStrokeArray.empty());
}

// The path list stays absent rather than becoming empty, yet the pen entered by beginStroke
// remains, so the colours are then one longer than the paths.
TEST(StrokeRecord, FinishWithoutPointsAddsNoStroke) {
    StrokeRecord record;
    record.beginStroke(2);
    record.finishStroke();
    EXPECT_FALSE(record.newPathArray.has_value());
    EXPECT_EQ(*record.newPathColorArray, (ColorList{2}));
}

TEST(StrokeRecord, ResetDropsPathsButKeepsColoursAsLeftOvers) {
    StrokeRecord record;
    drawStroke(record, 3, {{1, 1}, {2, 2}});
    drawStroke(record, 4, {{1, 1}, {2, 2}});
    record.resetnewPathArray();
    EXPECT_FALSE(record.newPathArray.has_value());

    // The colours were {4, 3} with no paths. Pen 7 goes in front, so index 0 pairs up again and
    // the left-overs trail behind.
    drawStroke(record, 7, {{5, 5}, {6, 6}});
    ASSERT_EQ(record.newPathArray->size(), 1u);
    EXPECT_EQ(*record.newPathColorArray, (ColorList{7, 4, 3}));
}

TEST(StrokeRecord, RemoveNewest) {
    struct Row {
        const char* name;
        std::optional<PathList> paths;
        std::optional<ColorList> colors;
        // Here nullopt expects an absent list and 0 expects a list that is present but empty.
        std::optional<std::size_t> pathsAfter;
        std::optional<ColorList> colorsAfter;
    };
    const StrokeBytes stroke = StrokeBytes::fromPoints(std::vector<Point>{{1, 1}, {2, 2}});
    // A colour goes only together with a path: with no path to remove, {3} stays. Two strokes with
    // {4, 3} lose the front of each list and leave {3}. Colours that are empty or absent stay as
    // they are.
    const Row rows[] = {
        {"absent paths", std::nullopt, ColorList{3}, std::nullopt, ColorList{3}},
        {"empty paths", PathList{}, ColorList{3}, 0u, ColorList{3}},
        {"one stroke", PathList{stroke}, ColorList{3}, 0u, ColorList{}},
        {"two strokes", PathList{stroke, stroke}, ColorList{4, 3}, 1u, ColorList{3}},
        {"empty colours", PathList{stroke}, ColorList{}, 0u, ColorList{}},
        {"absent colours", PathList{stroke}, std::nullopt, 0u, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StrokeRecord record;
        record.newPathArray = row.paths;
        record.newPathColorArray = row.colors;
        record.removeNewest();
        ASSERT_EQ(record.newPathArray.has_value(), row.pathsAfter.has_value());
        if (row.pathsAfter) {
            EXPECT_EQ(record.newPathArray->size(), *row.pathsAfter);
        }
        // Compares the optionals themselves, so absent and empty colours count as different.
        EXPECT_EQ(record.newPathColorArray, row.colorsAfter);
    }
}

TEST(StrokeRecord, CancelKeepsPairing) {
    struct Row {
        const char* name;
        std::vector<Point> pointsBeforeCancel;
        std::size_t strokesAfter;
        ColorList colorsAfter;
        // Left empty where the cancel is expected to add no stroke, which skips the check of the
        // points.
        std::vector<Point> cancelledStroke;
    };
    // The position handed to cancelStroke. Mid-stroke it becomes the final point, after {4, 4} and
    // {5, 5}; before any move it is dropped along with pen 6.
    const Point last{9, 9};
    const Row rows[] = {
        {"cancelled before any move withdraws its colour", {}, 1, {3}, {}},
        {"cancelled mid-stroke keeps what was drawn",
         {{4, 4}, {5, 5}},
         2,
         {6, 3},
         {{4, 4}, {5, 5}, {9, 9}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StrokeRecord record;
        drawStroke(record, 3, {{1, 1}, {2, 2}});
        record.beginStroke(6);
        for (const Point& point : row.pointsBeforeCancel)
            record.addPoint(point);
        record.cancelStroke(last);

        EXPECT_EQ(record.newPathArray->size(), row.strokesAfter);
        EXPECT_EQ(*record.newPathColorArray, row.colorsAfter);
        EXPECT_TRUE(record.currentStrokeArray.empty());
        if (!row.cancelledStroke.empty()) {
            EXPECT_EQ(pointsOf(record.newPathArray->front()), row.cancelledStroke);
        }

        // The next stroke is recorded on its own, with its own colour entry.
        drawStroke(record, 2, {{7, 7}, {8, 8}});
        EXPECT_EQ(pointsOf(record.newPathArray->front()), (std::vector<Point>{{7, 7}, {8, 8}}));
        EXPECT_EQ(record.newPathColorArray->front(), 2);
        EXPECT_EQ(record.newPathArray->size(), row.strokesAfter + 1);
    }
}

// After a finished stroke the current points are empty, just as after beginStroke alone, so an
// empty list is not enough to decide on withdrawing a colour: pen 3 must survive.
TEST(StrokeRecord, CancelWithoutAStrokeInProgressChangesNothing) {
    StrokeRecord record;
    drawStroke(record, 3, {{1, 1}, {2, 2}});
    record.cancelStroke({5, 5});
    EXPECT_EQ(record.newPathArray->size(), 1u);
    EXPECT_EQ(*record.newPathColorArray, (ColorList{3}));
}

TEST(StrokeRecord, CopyForReplayIsIndependentOfThePathList) {
    StrokeRecord record;
    drawStroke(record, 3, {{1, 1}, {2, 2}});
    drawStroke(record, 4, {{3, 3}, {4, 4}});
    PathList copy = record.copyForReplay();
    EXPECT_EQ(copy, *record.newPathArray);
    // Takes the oldest stroke off the copy, while removeNewest takes the newest off the record.
    // Each is left with the stroke the other lost, so shared storage would show.
    copy.pop_back();
    record.removeNewest();
    EXPECT_EQ(copy.size(), 1u);
    EXPECT_EQ(record.newPathArray->size(), 1u);
    EXPECT_NE(copy.front(), record.newPathArray->front());
}
