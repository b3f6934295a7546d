/*
 * Drives the board with touches, first by calling its handlers directly and then through Qt's
 * mouse and touch events, and checks what each gesture leaves behind. A gesture begins, moves and
 * then ends or is cancelled; its points gather in the board's record and become a stored stroke
 * with one pen entry. Touch positions count from the top and recorded points from the bottom of a
 * board 480 units high, so expected points have y = 480 - touch y. The tests also follow the
 * presents, the messages to the controller and the sounds played.
 */
#include "BoardFixture.h"
#include "ShownColor.h"
#include "TouchStrokes.h"

#include <QDir>
#include <QFile>
#include <QPointingDevice>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The current position comes first and the previous one second; the shorter form is for a touch
// that has not moved.
Touch at(QPointF location, QPointF previous) {
    return {location, previous};
}
Touch at(QPointF location) {
    return {location, location};
}

bool isLit(const PaintingView& board, int x, int yFromTop) {
    // Reads the layer's own image with y from the top, so touch positions can be used here without
    // flipping.
    return shownBrightness(board.layer().image(), x, yFromTop) > 0;
}

} // namespace

class Touches : public BoardFixture {
protected:
    void SetUp() override {
        // The base set-up runs first because the next line already uses the board. Pen 3 is the
        // entry the tests later expect in the colour list.
        BoardFixture::SetUp();
        board->setPen(3);
    }
};

TEST_F(Touches, DownTwoMovesUpRecordsThreePointsAndDrawsLive) {
    const auto presents = board->layer().presentCount();
    board->touchesBeganWithEvent(at({100, 100}));
    board->touchesMovedWithEvent(at({140, 100}, {100, 100}));
    board->touchesMovedWithEvent(at({180, 120}, {140, 100}));
    board->touchesEndedWithEvent(at({180, 120}, {140, 100}));

    // Both moves came within one display frame, so they share one present.
    EXPECT_EQ(board->layer().presentCount(), presents + 1);
    // The start and the two moves make three points, and the end, at the place of the last move,
    // adds none. The touch at y = 120 is recorded as 480 - 120 = 360.
    EXPECT_EQ(newestStroke(*board), (std::vector<Point>{{100, 380}, {140, 380}, {180, 360}}));
    EXPECT_EQ(*board->record().newPathColorArray, (ColorList{3}));
    EXPECT_TRUE(board->record().currentStrokeArray.empty());
    EXPECT_EQ(controller.messages, (std::vector<std::string>{"hidePanel", "showPanel"}));
    // The two lit points are the middles of the segments, (100, 100) to (140, 100) and (140, 100)
    // to (180, 120), so the line between the touches is drawn and not only its ends.
    EXPECT_TRUE(isLit(*board, 120, 100));
    EXPECT_TRUE(isLit(*board, 160, 110));
    EXPECT_FALSE(isLit(*board, 300, 400));
    EXPECT_EQ(sounds.counts["chalk2"], 1);
}

// Moves faster than the screen: every one is recorded and drawn at once, but the read-back and
// the repaint come once per display frame, when the widget paints, and show all of them.
TEST_F(Touches, MovesWithinOneFrameShareOnePresentAndAllReachTheScreen) {
    // At the board's own size a widget pixel is one touch unit, so the grabbed picture can be
    // probed at touch positions.
    board->resize(320, 480);
    board->touchesBeganWithEvent(at({20, 100}));
    const auto presents = board->layer().presentCount();
    for (int x = 30; x <= 300; x += 10)
        board->touchesMovedWithEvent(at({double(x), 100}, {double(x - 10), 100}));
    // From 30 to 300 in steps of 10 there are 28 moves, one entry each; the start has no entry of
    // its own in this array.
    EXPECT_EQ(board->record().currentStrokeArray.size(), 28u)
        << "each move is in the record at once";
    // Grabbing paints the widget and so stands in for the display frame. The count must be read
    // after it, as the present is made during the painting.
    const QImage screen = board->grab().toImage();
    EXPECT_EQ(board->layer().presentCount(), presents + 1);
    for (const int x : {25, 150, 295})
        EXPECT_GT(shownBrightness(screen, x, 100), 0) << x;
    // The next frame's move is presented on its own.
    board->touchesMovedWithEvent(at({300, 200}, {300, 100}));
    // (300, 150) is halfway along the new move, which runs from y = 100 to y = 200.
    EXPECT_GT(shownBrightness(board->grab().toImage(), 300, 150), 0);
    EXPECT_EQ(board->layer().presentCount(), presents + 2);
    board->touchesEndedWithEvent(at({300, 200}, {300, 200}));
}

// A replay that starts while a move is still on its way to the screen keeps the move in the
// picture it leaves on the screen, instead of the replay's cleared board.
TEST_F(Touches, AReplayStartedBeforeTheFramePresentsTheMovesFirst) {
    board->touchesBeganWithEvent(at({100, 100}));
    board->touchesMovedWithEvent(at({200, 100}, {100, 100}));
    board->touchesEndedWithEvent(at({200, 100}, {200, 100}));
    board->redrawNewPath();
    // Looks halfway between the two touches, straight after the replay was started and without
    // running the event loop.
    EXPECT_TRUE(isLit(*board, 150, 100));
}

TEST_F(Touches, ATapRecordsTwoPointsAndShowsAShortMark) {
    const auto presents = board->layer().presentCount();
    board->touchesBeganWithEvent(at({50, 60}));
    board->touchesEndedWithEvent(at({50, 60}, {50, 60}));
    EXPECT_EQ(board->layer().presentCount(), presents + 1);
    // With no move in between, the start and the end are both recorded, giving the same point
    // twice, so a tap still has a segment to draw.
    EXPECT_EQ(newestStroke(*board), (std::vector<Point>{{50, 420}, {50, 420}}));
    EXPECT_EQ(board->record().newPathColorArray->size(), 1u);
    EXPECT_TRUE(isLit(*board, 50, 60));
}

TEST_F(Touches, YIsFlippedIntoBoardCoordinates) {
    struct Row {
        QPointF touch;
        Point board;
    };
    // The top and bottom edges change places, 0 with 480, and the middle row 240 stays where it
    // is.
    const Row rows[] = {{{100, 0}, {100, 480}}, {{100, 480}, {100, 0}}, {{0, 240}, {0, 240}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.touch.y());
        board->touchesBeganWithEvent(at(row.touch));
        EXPECT_EQ(board->location(), row.board);
        board->touchesEndedWithEvent(at(row.touch));
        EXPECT_EQ(newestStroke(*board).back(), row.board);
    }
}

TEST_F(Touches, WithDrawingOffATouchOnlyMovesThePanel) {
    board->setCanDraw(false);
    const auto presents = board->layer().presentCount();
    board->touchesBeganWithEvent(at({100, 100}));
    board->touchesMovedWithEvent(at({150, 100}, {100, 100}));
    board->touchesEndedWithEvent(at({150, 100}, {100, 100}));
    EXPECT_EQ(board->layer().presentCount(), presents);
    // The lists are not merely empty but were never created, so a touch with drawing off leaves no
    // trace in the record.
    EXPECT_FALSE(board->record().newPathArray.has_value());
    EXPECT_FALSE(board->record().newPathColorArray.has_value());
    EXPECT_EQ(controller.messages, (std::vector<std::string>{"hidePanel", "showPanel"}));
    EXPECT_EQ(sounds.counts["chalk2"], 0);
}

TEST_F(Touches, ACancelledTouchKeepsWhatWasDrawnAndBringsThePanelBack) {
    board->touchesBeganWithEvent(at({10, 10}));
    board->touchesMovedWithEvent(at({30, 10}, {10, 10}));
    // Cancelling after a move stores the stroke as it stands, with its pen, and adds no further
    // point.
    board->touchesCancelledWithEvent(at({30, 10}));
    EXPECT_EQ(newestStroke(*board), (std::vector<Point>{{10, 470}, {30, 470}}));
    EXPECT_EQ(board->record().newPathColorArray->size(), 1u);
    EXPECT_EQ(controller.messages.back(), "showPanel");

    board->touchesBeganWithEvent(at({10, 10}));
    board->touchesCancelledWithEvent(at({10, 10}));
    // A cancel with no move stores neither a stroke nor a pen. Both counts are checked because the
    // lists must keep the same length for each stroke to have its own pen.
    EXPECT_EQ(board->record().newPathArray->size(), 1u);
    EXPECT_EQ(board->record().newPathColorArray->size(), 1u) << "a cancelled tap leaves no entry";
}

TEST_F(Touches, MouseEventsDriveTheSameHandlers) {
    board->show();
    QTest::mousePress(board.get(), Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseMove(board.get(), QPoint(60, 20));
    QTest::mouseMove(board.get(), QPoint(60, 80));
    QTest::mouseRelease(board.get(), Qt::LeftButton, {}, QPoint(60, 80));
    ASSERT_TRUE(board->record().newPathArray);
    // The release happens at the place of the last move and adds no point: one press and two moves
    // give three.
    EXPECT_EQ(newestStroke(*board), (std::vector<Point>{{20, 460}, {60, 460}, {60, 400}}));
    EXPECT_TRUE(isLit(*board, 40, 20));

    // Other buttons do not draw.
    QTest::mouseClick(board.get(), Qt::RightButton, {}, QPoint(100, 100));
    EXPECT_EQ(board->record().newPathArray->size(), 1u);
}

TEST_F(Touches, OneFingerIsFollowedAndOthersAreIgnored) {
    board->show();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    QTest::touchEvent(board.get(), screen.get()).press(0, QPoint(20, 20));
    // A touch sequence is sent when its statement ends, so the calls chained here arrive as one
    // event holding both fingers.
    QTest::touchEvent(board.get(), screen.get()).move(0, QPoint(60, 20)).press(1, QPoint(200, 200));
    QTest::touchEvent(board.get(), screen.get()).move(0, QPoint(100, 20)).move(1, QPoint(250, 250));
    // The second finger lifts while the first rests on the screen. This must not end the stroke,
    // whose finger is lifted only in the next event.
    QTest::touchEvent(board.get(), screen.get()).stationary(0).release(1, QPoint(250, 250));
    QTest::touchEvent(board.get(), screen.get()).release(0, QPoint(100, 20));

    ASSERT_TRUE(board->record().newPathArray);
    EXPECT_EQ(board->record().newPathArray->size(), 1u);
    EXPECT_EQ(board->record().newPathColorArray->size(), 1u);
    EXPECT_EQ(newestStroke(*board), (std::vector<Point>{{20, 460}, {60, 460}, {100, 460}}));
    // (225, 225) is halfway along the second finger's path from (200, 200) to (250, 250), where a
    // line would show if that finger drew.
    EXPECT_FALSE(isLit(*board, 225, 225));
}

TEST_F(Touches, AnEndedFingerIsLiftedWhereItWasAndItsRestIgnored) {
    board->show();
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    QTest::touchEvent(board.get(), screen.get()).press(0, QPoint(20, 20));
    QTest::touchEvent(board.get(), screen.get()).move(0, QPoint(60, 20));
    // Ends the stroke at the finger's last known place, (60, 20), although the finger is still
    // down. The press and the move are stored as two points.
    board->endFollowedTouch();
    EXPECT_FALSE(board->isFollowingTouch());
    ASSERT_TRUE(board->record().newPathArray);
    EXPECT_EQ(newestStroke(*board), (std::vector<Point>{{20, 460}, {60, 460}}));

    // The same finger goes on sending events after its stroke was ended. They must not start or
    // extend a stroke until a new press comes.
    QTest::touchEvent(board.get(), screen.get()).move(0, QPoint(200, 200));
    QTest::touchEvent(board.get(), screen.get()).release(0, QPoint(200, 200));
    EXPECT_EQ(board->record().newPathArray->size(), 1u);
    EXPECT_EQ(board->record().newPathColorArray->size(), 1u);
    // (130, 110) is halfway between the last place followed, (60, 20), and the ignored move to
    // (200, 200).
    EXPECT_FALSE(isLit(*board, 130, 110));
    board->endFollowedTouch(); // nothing followed: nothing happens
    EXPECT_EQ(board->record().newPathArray->size(), 1u);

    // A new finger draws again.
    QTest::touchEvent(board.get(), screen.get()).press(1, QPoint(20, 300));
    QTest::touchEvent(board.get(), screen.get()).move(1, QPoint(80, 300));
    QTest::touchEvent(board.get(), screen.get()).release(1, QPoint(80, 300));
    // The new press gives a second stroke with its own pen entry, so ending the earlier touch did
    // not block later ones.
    EXPECT_EQ(board->record().newPathArray->size(), 2u);
    EXPECT_EQ(board->record().newPathColorArray->size(), 2u);
}

TEST_F(Touches, HooksPlayTheSoundsThatShip) {
    board->playPickChalkSound();
    EXPECT_EQ(sounds.counts["pickupChalk5"], 1);
    EXPECT_TRUE(board->tickSound() && board->eraseSound() && board->pickChalkSound() &&
                board->pickEraserSound());
}

TEST_F(Touches, AMissingSoundLeavesOnlyItsSlotEmpty) {
    // The sounds are checked on a new board made from a bundle without this one file; it takes the
    // place of the set-up's board.
    board = makeBoard(bundleWithout("erase3.wav"));
    ASSERT_TRUE(board);
    // Only the slot of the absent file is empty. The board is still created and the other three
    // sounds are there.
    EXPECT_FALSE(board->eraseSound());
    EXPECT_TRUE(board->tickSound() && board->pickChalkSound() && board->pickEraserSound());
}
