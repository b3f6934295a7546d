/*
 * Runs the glowing replay and the undo of a real board on a manual run loop and checks the record,
 * the messages, the presents and the pixels after them. A replay takes its strokes from a working
 * list, one a tick from the oldest on, and presents once at the end; an undo paints the newest
 * stroke out with the eraser and takes it off the record. Both change the current pen and finish
 * by going back to the stored one, which is why the fixtures set both. The record is newest first,
 * in the paths and the colours alike. Touches and images count y from the top, recorded points
 * from the bottom.
 */
#include "BoardFixture.h"
#include "DrawingFiles.h"
#include "ShownColor.h"
#include "TouchStrokes.h"

#include <QFile>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

// Spaces the points evenly with both ends included: five from x = 100 to 200 lie at 100, 125, 150,
// 175 and 200. A single point is `from` itself, which also avoids dividing by zero.
StrokeBytes line(Point from, Point to, int points) {
    std::vector<Point> drawingOrder;
    for (int i = 0; i < points; ++i) {
        const float t = points > 1 ? float(i) / float(points - 1) : 0.0f;
        drawingOrder.push_back({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    return StrokeBytes::fromPoints(drawingOrder);
}

// A stroke that spends its sprites where nothing shows: `segments` runs of 384 sprites back and
// forth along y = -32 (even the 64-unit halo ends at the board's edge), then out to the left,
// then one visible segment across the middle of the board, from x = -32 (clipped) to 200.
StrokeBytes spendingThenVisible(int segments) {
    // Use an even number of segments, so that the hidden runs end on the left and the way to x =
    // -200 stays off the board.
    std::vector<Point> drawingOrder{{-32, -32}};
    for (int i = 0; i < segments; ++i)
        drawingOrder.push_back({i % 2 == 0 ? 352.0f : -32.0f, -32});
    drawingOrder.push_back({-200, 240});
    drawingOrder.push_back({200, 240});
    return StrokeBytes::fromPoints(drawingOrder);
}

// Thousands of segments from corner to corner of the area sprites are drawn in, each 666 long.
StrokeBytes cornerToCorner(int points) {
    std::vector<Point> drawingOrder;
    for (int i = 0; i < points; ++i)
        drawingOrder.push_back(i % 2 == 0 ? Point{-32, -32} : Point{352, 512});
    return StrokeBytes::fromPoints(drawingOrder);
}

// Looks at the framebuffer and not at the layer's image, so it also sees what a running replay has
// drawn but not yet presented. Alpha is left out.
bool framebufferIsBlack() {
    const auto pixels = readFramebuffer(320, 480);
    return std::all_of(pixels.begin(), pixels.end(),
                       [](const Rgba& p) { return p.r == 0 && p.g == 0 && p.b == 0; });
}

} // namespace

class Replay : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        board->storeUserPenIndex(2);
        board->setPen(2);
    }

    // Three strokes, newest first, with their pens.
    void recordThreeStrokes() {
        // The replay starts from the back of these lists: first the stroke at y = 80 with pen 3,
        // then pen 4 at 240, then pen 7 at 400.
        board->record().newPathArray =
            PathList{line({50, 400}, {250, 400}, 20), line({50, 240}, {250, 240}, 20),
                     line({50, 80}, {250, 80}, 20)};
        board->record().newPathColorArray = ColorList{7, 4, 3};
    }
};

TEST_F(Replay, DrawsOneStrokePerTickOldestFirstAndShowsTheResultAtTheEnd) {
    recordThreeStrokes();
    // Kept to show that the strokes drawn by the first ticks do not reach the screen before the
    // replay ends.
    const QImage before = board->layer().image();
    const auto presents = board->layer().presentCount();

    board->redrawNewPath();
    EXPECT_TRUE(board->isReplaying());
    EXPECT_EQ(controller.messages, (std::vector<std::string>{"showProgressView"}));
    // The replay shortens this working list, so its size tells how many strokes are still to come;
    // the record keeps its three.
    EXPECT_EQ(board->replayPathArray().size(), 3u);
    EXPECT_EQ(runLoop.pendingCallCount(board.get()), 1u);

    // The first tick comes 0.2 s after the start and the others 0.02 s apart. Stopping a
    // millisecond short of a tick and then completing it pins each delay from both sides.
    runLoop.advanceBy(0.199);
    EXPECT_EQ(board->replayPathArray().size(), 3u);
    runLoop.advanceBy(0.001);
    EXPECT_EQ(board->replayPathArray().size(), 2u);
    EXPECT_EQ(board->penIndex(), 3) << "the oldest stroke's pen";
    EXPECT_EQ(sounds.counts["chalk2"], 1);

    runLoop.advanceBy(0.019);
    EXPECT_EQ(board->replayPathArray().size(), 2u);
    runLoop.advanceBy(0.001);
    EXPECT_EQ(board->replayPathArray().size(), 1u);
    EXPECT_EQ(board->penIndex(), 4);
    EXPECT_FLOAT_EQ(board->currentA(), 0.25f) << "the blue pen's body alpha";
    EXPECT_EQ(board->layer().presentCount(), presents) << "nothing shown during the replay";
    EXPECT_EQ(board->layer().image(), before);

    // The tick that draws the last stroke also ends the replay: it presents, hides the progress
    // view and leaves no call pending.
    runLoop.advanceBy(0.02);
    EXPECT_FALSE(board->isReplaying());
    EXPECT_EQ(controller.messages,
              (std::vector<std::string>{"showProgressView", "hideProgressView"}));
    EXPECT_EQ(board->layer().presentCount(), presents + 1);
    EXPECT_EQ(sounds.counts["chalk2"], 3);
    EXPECT_EQ(runLoop.pendingCallCount(board.get()), 0u);

    // Every stroke glows where it was drawn, and the user's pen is back with its brush.
    const QImage after = board->layer().image();
    // Recorded heights count from the bottom and image rows from the top, hence the subtraction.
    for (const int y : {480 - 400, 480 - 240, 480 - 80}) {
        SCOPED_TRACE(y);
        const QColor core = shownColor(after, 150, y);
        EXPECT_GT(core.red() + core.green() + core.blue(), 500);
        // 20 units from the stroke is outside the 16 that the body reaches to each side and inside
        // the 32 of the halo.
        EXPECT_GT(shownBrightness(after, 150, y - 20), 30) << "the halo";
    }
    EXPECT_EQ(board->penIndex(), 2);
    // The user's brush of 32 units, not the 64 of the halo or the 16 of the core that the replay
    // drew with.
    EXPECT_EQ(glFloat(GL_POINT_SIZE), 32.0f);
    EXPECT_EQ(glInteger(GL_BLEND_DST), GL_ONE);
    EXPECT_EQ(board->record().newPathArray->size(), 3u) << "the record itself is kept";
}

TEST_F(Replay, PinkPenGetsTheOtherPensGlowAlpha) {
    board->record().newPathArray =
        PathList{line({10, 10}, {20, 20}, 3), line({10, 10}, {20, 20}, 3)};
    // Pen 7 stands last, so its stroke is replayed first. The second stroke keeps the replay
    // running, since its end would put the stored pen back before the checks.
    board->record().newPathColorArray = ColorList{2, 7};
    board->redrawNewPath();
    runLoop.advanceBy(0.2);
    EXPECT_EQ(board->penIndex(), 7);
    EXPECT_FLOAT_EQ(board->currentA(), 0.2f);
}

TEST_F(Replay, StrokesWithoutSegmentsCostATickAndDrawNothing) {
    // From the back: a stroke without points, one with a single point, and one that shows. The
    // first two have no segment to draw but still take a tick each.
    board->record().newPathArray =
        PathList{line({100, 100}, {200, 100}, 5), line({60, 60}, {60, 60}, 1), StrokeBytes()};
    board->record().newPathColorArray = ColorList{2, 2, 2};
    board->redrawNewPath();
    runLoop.advanceBy(0.2);
    EXPECT_EQ(board->replayPathArray().size(), 2u);
    EXPECT_TRUE(framebufferIsBlack());
    runLoop.advanceBy(0.02);
    EXPECT_EQ(board->replayPathArray().size(), 1u);
    EXPECT_TRUE(framebufferIsBlack());
    runLoop.advanceBy(0.02);
    EXPECT_FALSE(board->isReplaying());
    EXPECT_FALSE(framebufferIsBlack());
}

TEST_F(Replay, AnAbsentPathListDoesNothingNotEvenCancel) {
    recordThreeStrokes();
    board->redrawNewPath();
    // The running replay has its own list, so it goes on although the record's is gone. An absent
    // list makes redrawNewPath return before it cancels anything.
    board->record().newPathArray.reset();
    board->redrawNewPath();
    EXPECT_TRUE(board->isReplaying());
    EXPECT_EQ(runLoop.pendingCallCount(board.get()), 1u);
    EXPECT_EQ(controller.messages.size(), 1u);
}

TEST_F(Replay, AnEmptyPathListCancelsButNeitherClearsNorShowsProgress) {
    recordThreeStrokes();
    board->redrawNewPath();
    runLoop.advanceBy(0.2);
    const auto drawn = readFramebuffer(320, 480);
    // Unlike an absent list, an empty one stops the running replay. No stroke follows, so the
    // framebuffer keeps what the first tick drew and no further progress message is sent.
    board->record().newPathArray = PathList{};
    board->redrawNewPath();
    EXPECT_FALSE(board->isReplaying());
    EXPECT_EQ(runLoop.pendingCallCount(board.get()), 0u);
    EXPECT_EQ(controller.messages, (std::vector<std::string>{"showProgressView"}));
    EXPECT_TRUE(readFramebuffer(320, 480) == drawn);
}

TEST_F(Replay, CancelStopsTheTicksAndLeavesProgressAndPen) {
    recordThreeStrokes();
    board->redrawNewPath();
    runLoop.advanceBy(0.2);
    board->cancelReplay();
    EXPECT_FALSE(board->isReplaying());
    runLoop.advanceBy(1.0);
    EXPECT_EQ(board->replayPathArray().size(), 2u);
    EXPECT_EQ(controller.messages, (std::vector<std::string>{"showProgressView"}));
    // Cancelling does not put the stored pen back; the pen of the last replayed stroke stays.
    EXPECT_EQ(board->penIndex(), 3);
    board->cancelReplay(); // harmless when idle
}

TEST_F(Replay, StrokesWithoutAColourEntryKeepTheCurrentPen) {
    struct Row {
        const char* name;
        std::optional<ColorList> colours;
        std::int32_t penOfOldest;
    };
    // Both strokes are short of or matched with a colour by position, newest first. ColorList{3}
    // covers just the newest, so the oldest is drawn with the current pen 6. An entry of 0 counts
    // as present and is taken as it stands.
    const Row rows[] = {
        {"absent colour list", std::nullopt, 6},
        {"shorter colour list", ColorList{3}, 6},
        {"pen 0 read from a file", ColorList{0, 0}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        board->setPen(6);
        board->record().newPathArray =
            PathList{line({10, 10}, {50, 10}, 4), line({10, 50}, {50, 50}, 4)};
        board->record().newPathColorArray = row.colours;
        board->redrawNewPath();
        runLoop.advanceBy(0.2);
        EXPECT_EQ(board->penIndex(), row.penOfOldest);
        // The second tick ends the replay, so the next row starts with none running.
        runLoop.advanceBy(0.02);
        EXPECT_FALSE(board->isReplaying());
    }
}

TEST_F(Replay, ANewReplayReplacesTheRunningOne) {
    recordThreeStrokes();
    board->redrawNewPath();
    runLoop.advanceBy(0.2);
    // One stroke has already been replayed. Starting again refills the list to three and replaces
    // the pending call, so two chains of ticks never run side by side.
    board->redrawNewPath();
    EXPECT_EQ(board->replayPathArray().size(), 3u);
    EXPECT_EQ(runLoop.pendingCallCount(board.get()), 1u);
}

TEST_F(Replay, EachPassOverAStrokeLaysOutAtMostTheSpriteBudget) {
    // The sprite counts in the rows are worked out for this budget and have to be chosen anew if
    // it changes.
    static_assert(PaintingView::kMaxSpritesPerStrokePass == 32768);
    struct Row {
        const char* name;
        int hiddenSegments;
        bool visibleSegmentDrawn;
    };
    const Row rows[] = {
        // 80 * 384 + 1 + 232 = 30953 sprites: all of them.
        {"within the budget", 80, true},
        // 90 * 384 = 34560: the budget runs out on the hidden runs.
        {"past the budget", 90, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Takes away the previous row's visible segment, which would otherwise pass for this
        // row's.
        board->erase();
        board->record().newPathArray = PathList{spendingThenVisible(row.hiddenSegments)};
        board->record().newPathColorArray = ColorList{2};
        board->redrawNewPath();
        runLoop.advanceBy(0.2);
        ASSERT_FALSE(board->isReplaying());
        EXPECT_EQ(shownBrightness(board->layer().image(), 150, 240) > 0, row.visibleSegmentDrawn);
        // The framebuffer is checked as a whole too, to show that the hidden runs leave no trace
        // on the board.
        EXPECT_EQ(framebufferIsBlack(), !row.visibleSegmentDrawn);
    }
}

TEST_F(Replay, AStrokeOfThousandsOfBoardCrossingSegmentsTakesOneBoundedTick) {
    // 8000 points: what a 64 KiB file holds. Drawn in full, its 16 million sprites took the
    // board about a minute and Mesa several GiB; each pass now stops at the sprite budget.
    board->record().newPathArray = PathList{cornerToCorner(8000)};
    board->record().newPathColorArray = ColorList{3};
    board->redrawNewPath();
    runLoop.advanceBy(0.2);
    EXPECT_FALSE(board->isReplaying());
    // The middle of the board lies on the diagonal. At about 666 sprites a segment the budget
    // still covers some 49 crossings, so the stroke shows although it is cut short.
    EXPECT_GT(shownBrightness(board->layer().image(), 160, 240), 0);
    // The buffer is shared by the boards and outlives the stroke, so it must not have grown with
    // the number of sprites.
    EXPECT_LE(PaintingView::renderLineBuffer().capacity(), 1024u);
}

// Strokes whose ends are so far off the board (1e28 and more) that clipping them to what can be
// seen once rounded to 2^42 units away, an int's range passed when the board marked what it drew.
TEST_F(Replay, StrokesFromFarOffTheBoardDrawWhereTheyCrossIt) {
    struct Row {
        const char* name;
        Point from, to;
        int litX, litY; // a point of the board on the stroke
    };
    // Each stroke is a single segment that enters and leaves the area where sprites can be seen,
    // apart from the last, which also starts far below and ends far above. The lit points are in
    // board units.
    const Row rows[] = {
        {"down from far above to farther below", {100, 3.3e28f}, {100, -3.3e31f}, 100, 240},
        {"across from far left to far right", {-1e30f, 300}, {1e30f, 300}, 160, 300},
        {"up from far below", {200, -4e29f}, {200, 1e10f}, 200, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        board->erase();
        const std::vector<Point> ends{row.from, row.to};
        board->record().newPathArray = PathList{StrokeBytes::fromPoints(ends)};
        board->record().newPathColorArray = ColorList{2};
        board->redrawNewPath();
        runLoop.advanceBy(0.2);
        // One stroke needs one tick, so the replay is over and has presented by now.
        ASSERT_FALSE(board->isReplaying());
        EXPECT_GT(shownBrightness(board->layer().image(), row.litX, 480 - row.litY), 0);
    }
}

// The replay fuzzer's finding, fed to the board as the fuzzer feeds it: drawing file, colour
// file, control byte, the drawing's length (2 bytes, little-endian).
TEST_F(Replay, TheFuzzersFarStrokeReplaysWithinTheBoard) {
    QFile input(
        QStringLiteral(MURVALE_TEST_DATA_DIR "/../../fuzz/corpus/replay/regression-dac41372"));
    ASSERT_TRUE(input.open(QIODevice::ReadOnly));
    const QByteArray bytes = input.readAll();
    // The control byte and the two length bytes come last, so anything shorter has no room for
    // them.
    ASSERT_GT(bytes.size(), 3);
    // The low byte comes first: 0x34 followed by 0x12 gives 0x1234.
    const auto length = std::size_t(std::uint8_t(bytes[bytes.size() - 2])) |
                        std::size_t(std::uint8_t(bytes[bytes.size() - 1])) << 8;
    const auto folder = DocumentsDirectory::lookup();
    ASSERT_TRUE(folder);
    // The stream closes when the lambda returns, so each file is complete before the board loads
    // it.
    const auto write = [&](std::string_view name, qsizetype from, qsizetype count) {
        std::ofstream out(*folder / name, std::ios::binary | std::ios::trunc);
        out.write(bytes.constData() + from, count);
    };
    const auto drawingLength = static_cast<qsizetype>(length);
    write(DrawingFiles::kDrawingFileName, 0, drawingLength);
    // The colours are what lies between the drawing and the three closing bytes.
    write(DrawingFiles::kColorFileName, drawingLength, bytes.size() - 3 - drawingLength);
    board->loadDrawingFromFile(DrawingFiles::kDrawingFileName);
    ASSERT_TRUE(board->record().newPathArray);
    board->redrawNewPath();
    runLoop.advanceBy(1.0);
    EXPECT_FALSE(board->isReplaying());
    // An empty rectangle is accepted, as nothing may be left to present. Otherwise it may pass
    // each edge of the board by at most 2 pixels; a far point that was not clipped would carry it
    // well beyond.
    const QRect changed = board->changedPixelRect();
    EXPECT_TRUE(changed.isEmpty() ||
                QRect(QPoint(-2, -2), board->drawableSize() + QSize(4, 4)).contains(changed))
        << changed.x() << "," << changed.y() << " " << changed.width() << "x" << changed.height();
}

class Undo : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        // Stored and current pen are the same, so a check for pen 3 after an undo shows that the
        // eraser was put away again.
        board->storeUserPenIndex(3);
        board->setPen(3);
    }
    void draw(const std::vector<QPointF>& points) { drawThroughTouches(*board, points); }
};

TEST_F(Undo, PaintsTheNewestStrokeOutWithTheEraserAndForgetsIt) {
    draw({{100, 100}, {150, 100}});
    // This stroke is the newest and the one to go. Its touch height of 300 becomes 480 - 300 = 180
    // in the board's coordinates, which the locations below show.
    draw({{100, 300}, {150, 300}, {200, 300}});
    const auto presents = board->layer().presentCount();
    EXPECT_GT(shownBrightness(board->layer().image(), 160, 300), 0);

    board->undoLastStroke();

    // Three points: two eraser segments, each presented.
    EXPECT_EQ(board->layer().presentCount(), presents + 2);
    EXPECT_EQ(shownBrightness(board->layer().image(), 160, 300), 0);
    // The older stroke is 200 units away from the eraser's path and must be left as it was.
    EXPECT_GT(shownBrightness(board->layer().image(), 120, 100), 0);
    EXPECT_EQ(board->previousLocation(), (Point{150, 180}));
    EXPECT_EQ(board->location(), (Point{200, 180}));
    EXPECT_EQ(board->record().newPathArray->size(), 1u);
    EXPECT_EQ(*board->record().newPathColorArray, (ColorList{3}));
    EXPECT_EQ(board->penIndex(), 3);
    EXPECT_FALSE(board->isEraser());
}

TEST_F(Undo, ListsAfterUndo) {
    struct Row {
        const char* name;
        std::optional<PathList> paths;
        std::optional<ColorList> colours;
        std::optional<std::size_t> pathsAfter;
        std::optional<ColorList> coloursAfter;
        std::uint64_t presents;
    };
    // Two points make one segment, hence the single present in each row that has a stroke to undo.
    const StrokeBytes two = line({10, 10}, {20, 10}, 2);
    // The two lists are shortened independently: a missing or empty colour list does not keep the
    // path from being removed, and without a path to remove the colours stay as they are.
    const Row rows[] = {
        {"no path list", std::nullopt, ColorList{3}, std::nullopt, ColorList{3}, 0},
        {"empty path list", PathList{}, ColorList{3}, 0u, ColorList{3}, 0},
        {"one two-point stroke", PathList{two}, ColorList{6}, 0u, ColorList{}, 1},
        {"empty colour list", PathList{two}, ColorList{}, 0u, ColorList{}, 1},
        {"absent colour list", PathList{two, two}, std::nullopt, 1u, std::nullopt, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        board->record().newPathArray = row.paths;
        board->record().newPathColorArray = row.colours;
        // A pen other than the stored 3, so that the last check can tell a restored pen from an
        // untouched one. It is restored even when there is nothing to undo.
        board->setPen(7);
        const auto presents = board->layer().presentCount();
        board->undoLastStroke();
        EXPECT_EQ(board->layer().presentCount(), presents + row.presents);
        // Fatal, because the size below is read through the optional.
        ASSERT_EQ(board->record().newPathArray.has_value(), row.pathsAfter.has_value());
        if (row.pathsAfter) {
            EXPECT_EQ(board->record().newPathArray->size(), *row.pathsAfter);
        }
        EXPECT_EQ(board->record().newPathColorArray, row.coloursAfter);
        EXPECT_EQ(board->penIndex(), 3) << "back to the stored pen";
    }
}

TEST_F(Undo, UndoingEveryStrokeLeavesAnEmptyListThatDoesNotReplay) {
    draw({{100, 100}, {150, 100}});
    draw({{100, 200}, {150, 200}});
    board->undoLastStroke();
    board->undoLastStroke();
    // The list is still there but empty, which is the case that cancels without clearing or
    // showing progress.
    ASSERT_TRUE(board->record().newPathArray);
    EXPECT_TRUE(board->record().newPathArray->empty());
    const auto presents = board->layer().presentCount();
    board->redrawNewPath();
    EXPECT_FALSE(board->isReplaying());
    EXPECT_EQ(board->layer().presentCount(), presents);
    EXPECT_TRUE(controller.messages.size() == 4u); // only the panel moves of the two strokes
}

TEST_F(Undo, AStrokeOfThousandsOfSegmentsIsErasedWithBoundedPresents) {
    // 8000 short segments, all within the sprite budget: presenting each would read the board
    // back 8000 times; past the first ones they are presented together.
    std::vector<Point> wiggle;
    // The points hop between x = 100 and 100.5, which makes 7999 segments.
    for (int i = 0; i < 8000; ++i)
        wiggle.push_back({100.0f + float(i % 2) * 0.5f, 100.0f});
    board->record().newPathArray = PathList{StrokeBytes::fromPoints(wiggle)};
    board->record().newPathColorArray = ColorList{3};
    const auto presents = board->layer().presentCount();
    board->undoLastStroke();
    // The first kMaxPresentsPerUndo segments are presented one by one, and the one present on top
    // of them shows all the rest.
    EXPECT_EQ(board->layer().presentCount(), presents + PaintingView::kMaxPresentsPerUndo + 1);
    EXPECT_TRUE(board->record().newPathArray->empty());
    EXPECT_EQ(board->penIndex(), 3);
}

TEST_F(Undo, AStrokePastTheSpriteBudgetIsErasedOnlyUpToIt) {
    // Lit across the middle of the board, then undone by a stroke whose budget runs out on
    // hidden runs before its visible segment there.
    draw({{20, 240}, {300, 240}});
    ASSERT_GT(shownBrightness(board->layer().image(), 150, 240), 0);
    // This stroke goes into the record without being drawn. The undo still runs the eraser along
    // it, but 90 * 384 sprites exceed the budget before the segment at y = 240, so the line there
    // stays lit.
    board->record().newPathArray->push_front(spendingThenVisible(90));
    board->record().newPathColorArray->push_front(3);
    board->undoLastStroke();
    EXPECT_GT(shownBrightness(board->layer().image(), 150, 240), 0);

    // With 80 hidden runs the budget reaches the visible segment, and the eraser now takes out the
    // line the first undo left.
    board->record().newPathArray->push_front(spendingThenVisible(80));
    board->record().newPathColorArray->push_front(3);
    board->undoLastStroke();
    EXPECT_EQ(shownBrightness(board->layer().image(), 150, 240), 0);
}
