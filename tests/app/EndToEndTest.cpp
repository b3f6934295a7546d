/*
 * Follows two strokes from mouse events through the board and the replay to the saved file, in one
 * test whose steps build on each other. The panel animation is run out after each stroke, before
 * the next button is clicked. The picture is then sampled at points worked out from where the
 * strokes were drawn.
 */
#include "AppFixture.h"
#include "DrawingFiles.h"
#include "ShownColor.h"

#include <QPushButton>
#include <QTest>

class EndToEnd : public AppFixture {};

// Real widgets and Qt's test events: draw two strokes, press replay, run the replay out, and
// find the glow on the board and both strokes in the drawing file.
TEST_F(EndToEnd, DrawTwoStrokesAndReplayThemWithTheGlow) {
    settleLaunch();
    QTest::mousePress(board, Qt::LeftButton, {}, QPoint(100, 120));
    for (int x = 110; x <= 260; x += 10)
        QTest::mouseMove(board, QPoint(x, 120));
    QTest::mouseRelease(board, Qt::LeftButton, {}, QPoint(260, 120));
    finish(panelAnimation());
    QTest::mouseClick(controller->window()->findChild<QPushButton*>("colorBlueButton"),
                      Qt::LeftButton);
    QTest::mousePress(board, Qt::LeftButton, {}, QPoint(150, 300));
    for (int y = 310; y <= 420; y += 10)
        QTest::mouseMove(board, QPoint(150, y));
    QTest::mouseRelease(board, Qt::LeftButton, {}, QPoint(150, 420));
    finish(panelAnimation());

    // Kept to compare with the board during the replay, 0.2 seconds in.
    const QImage live = board->layer().image();
    QTest::mouseClick(controller->window()->findChild<QPushButton*>("replayButton"),
                      Qt::LeftButton);
    EXPECT_TRUE(controller->form().murvaleContainerView->subviews().contains(
        controller->form().progressView));
    runLoop.advanceBy(0.2);
    EXPECT_EQ(board->layer().image(), live) << "the screen changes only at the end";
    runReplayToEnd();
    EXPECT_FALSE(controller->form().murvaleContainerView->subviews().contains(
        controller->form().progressView));

    const QImage glow = board->layer().image();
    // The core runs near-white along each stroke; the halo tints the board well beside it.
    const QColor core = shownColor(glow, 180, 120);
    EXPECT_GT(core.red(), 170);
    EXPECT_GT(core.green(), 170);
    EXPECT_GT(core.blue(), 170);
    // Samples 20 pixels above the horizontal yellow stroke, off its core. The blue sample lies 20
    // pixels to the right of the vertical stroke at x 150.
    const QColor yellowHalo = shownColor(glow, 180, 120 - 20);
    EXPECT_GT(yellowHalo.red(), 20);
    EXPECT_GT(yellowHalo.red(), yellowHalo.blue() + 15);
    const QColor blueHalo = shownColor(glow, 150 + 20, 360);
    EXPECT_GT(blueHalo.blue(), blueHalo.red() + 15);
    // This point is far from both strokes, so the glow must leave it fully black.
    EXPECT_EQ(shownBrightness(glow, 300, 460), 0);
    EXPECT_EQ(board->penIndex(), 4) << "the user's pen is back";

    DrawingFiles files(&DocumentsDirectory::lookup);
    StrokeRecord saved;
    files.loadDrawingFromFile(saved, "drawing0File");
    ASSERT_TRUE(saved.newPathArray);
    ASSERT_EQ(saved.newPathArray->size(), 2u);
    EXPECT_EQ(*saved.newPathColorArray, (ColorList{4, 2}));
    // The list is newest first, so the first stroke is at the back. Stored points count y upwards
    // from the bottom of a 480-high board: view y 120 becomes 360, and 420 becomes 60.
    const StrokeBytes& first = saved.newPathArray->back();
    EXPECT_EQ(first.pointAt(0), (Point{100, 360}));
    EXPECT_EQ(first.pointAt(first.pointCount() - 1), (Point{260, 360}));
    const StrokeBytes& second = saved.newPathArray->front();
    EXPECT_EQ(second.pointAt(second.pointCount() - 1), (Point{150, 60}));
}
