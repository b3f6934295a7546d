// The board shown through the fitted window: pointer and touch positions in window pixels reach
// the board in units, unrounded, at fractional factors; the followed-finger rules still hold; and
// the photo save's picture is the scene at the displayed resolution without the margins.

#include "AppFixture.h"
#include "FittedWindow.h"
#include "TouchStrokes.h"

#include <QDir>
#include <QTest>
#include <memory>
#include <sstream>

namespace {

// A wanted position in board units. The board is 320 by 480 units with y counted upwards, so a
// window pixel x, y without margins becomes x / factor, 480 - y / factor.
struct PointWanted {
    float x;
    float y;
};

// The tolerance of 1e-3 is far below the third of a unit that one pixel makes at factor 3, so a
// position rounded to whole units fails. The sizes are asserted first because the loop indexes
// recorded by the length of expected.
void expectPoints(const std::vector<Point>& recorded, const std::vector<PointWanted>& expected) {
    ASSERT_EQ(recorded.size(), expected.size()) << [&recorded] {
        std::ostringstream text;
        for (const Point& point : recorded)
            text << '(' << point.x << ", " << point.y << ") ";
        return text.str();
    }();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(recorded[i].x, expected[i].x, 1e-3);
        EXPECT_NEAR(recorded[i].y, expected[i].y, 1e-3);
    }
}

} // namespace

class FittedBoard : public AppFixture {
protected:
    void showFitted(QSize size) {
        fitted = std::make_unique<FittedWindow>(controller->window());
        fitted->resize(size);
        fitted->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fitted.get()));
        settleLaunch();
    }

    // The fitted window goes here, ahead of the fixture's own destruction, while the controller
    // whose window it was built around still exists.
    void TearDown() override { fitted.reset(); }

    std::unique_ptr<FittedWindow> fitted;
};

TEST_F(FittedBoard, MouseDragsLandOnTheBoardInUnitsUnrounded) {
    // The factor is the smaller of width / 320 and height / 480, and the space left over is split
    // into two equal margins. For 880 by 720 that is min(2.75, 1.5) = 1.5: the scene is 480 wide,
    // each side margin 200, and pixel 351 is unit 151 / 1.5. For 500 by 900 it is 1.5625: the
    // scene is 750 high, the margins 75, and pixel row 175 lies 100 / 1.5625 = 64 units below the
    // top.
    const struct {
        const char* name;
        QSize window;
        std::vector<QPoint> pixels;
        std::vector<PointWanted> points;
    } rows[] = {
        {"one and a half",
         {480, 720},
         {{151, 301}, {152, 302}, {160, 310}},
         {{151 / 1.5f, 480 - 301 / 1.5f},
          {152 / 1.5f, 480 - 302 / 1.5f},
          {160 / 1.5f, 480 - 310 / 1.5f}}},
        {"three times: one pixel is a third of a unit",
         {960, 1440},
         {{300, 600}, {301, 600}, {301, 601}},
         {{100, 280}, {100 + 1 / 3.0f, 280}, {100 + 1 / 3.0f, 280 - 1 / 3.0f}}},
        {"centred in a wide window at one and a half",
         {880, 720},
         {{351, 301}, {353, 299}},
         {{151 / 1.5f, 480 - 301 / 1.5f}, {153 / 1.5f, 480 - 299 / 1.5f}}},
        {"centred in a tall window at 1.5625",
         {500, 900},
         {{200, 175}, {201, 176}},
         {{128, 480 - 64}, {128.64f, 480 - 64.64f}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        launch();
        showFitted(row.window);
        QWidget* viewport = fitted->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, row.pixels.front());
        // The press gives the first point and each move one more. The release repeats the last
        // pixel and must add none, so the points match the pixels one to one.
        for (std::size_t i = 1; i < row.pixels.size(); ++i)
            QTest::mouseMove(viewport, row.pixels[i]);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, row.pixels.back());
        ASSERT_TRUE(board->record().newPathArray);
        ASSERT_EQ(board->record().newPathArray->size(), 1u);
        expectPoints(newestStroke(*board), row.points);
        // TearDown runs only once, after the last row, so each row drops its own window before the
        // next launch.
        fitted.reset();
    }
}

TEST_F(FittedBoard, OneFingerIsFollowedAndOthersAreIgnoredAtThreeTimes) {
    showFitted({960, 1440});
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    QWidget* viewport = fitted->viewport();
    // Pixel 301, 60 at factor 3 is unit 100 1/3, 460. The second finger joins at 600, 600, which
    // would be 200, 280; a point there in the stroke means the wrong finger was followed.
    QTest::touchEvent(viewport, screen.get()).press(0, QPoint(301, 60));
    QTest::touchEvent(viewport, screen.get()).move(0, QPoint(302, 60)).press(1, QPoint(600, 600));
    QTest::touchEvent(viewport, screen.get()).move(0, QPoint(304, 61)).move(1, QPoint(750, 750));
    // The followed finger holds still as the other lifts. (A stationary point as QTest makes it
    // carries no screen position, which the proxy maps from; a platform's carries one.)
    QTest::touchEvent(viewport, screen.get()).move(0, QPoint(304, 61)).release(1, QPoint(750, 750));
    QTest::touchEvent(viewport, screen.get()).release(0, QPoint(304, 61));
    ASSERT_TRUE(board->record().newPathArray);
    ASSERT_EQ(board->record().newPathArray->size(), 1u);
    const float third = 1 / 3.0f;
    // Five events leave three points: the press and the two moves that changed the first finger's
    // place. The repeated position and the release at 304, 61 add nothing.
    expectPoints(newestStroke(*board),
                 {{100 + third, 460}, {100 + 2 * third, 460}, {101 + third, 460 - third}});
}

TEST_F(FittedBoard, ACancelledTouchKeepsWhatWasDrawnAndBringsThePanelBack) {
    showFitted({720, 1080}); // factor 2.25
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    QWidget* viewport = fitted->viewport();
    QTest::touchEvent(viewport, screen.get()).press(0, QPoint(450, 450));
    QTest::touchEvent(viewport, screen.get()).move(0, QPoint(451, 452));
    ASSERT_TRUE(board->record().isStrokeOpen());
    // The cancel is built and sent by hand because the QTest touch sequence offers only press,
    // move, stationary and release.
    QTouchEvent cancel(QEvent::TouchCancel, screen.get());
    QApplication::sendEvent(viewport, &cancel);
    EXPECT_FALSE(board->record().isStrokeOpen());
    ASSERT_TRUE(board->record().newPathArray);
    ASSERT_EQ(board->record().newPathArray->size(), 1u);
    expectPoints(newestStroke(*board), {{200, 280}, {451 / 2.25f, 480 - 452 / 2.25f}});
    // The animation's end value is checked rather than the panel's present place, so the test need
    // not run the animation.
    EXPECT_EQ(panelAnimation()->endValue().toPoint(), QPoint(0, 0));
}

TEST_F(FittedBoard, TheSavedPictureIsTheSceneAtTheDisplayedResolution) {
    showFitted({800, 960}); // factor 2, black margins of 80 at either side
    controller->colorGreenButton();
    QTest::mousePress(fitted->viewport(), Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseMove(fitted->viewport(), QPoint(700, 200));
    QTest::mouseRelease(fitted->viewport(), Qt::LeftButton, {}, QPoint(700, 200));
    // The save takes its picture from the fitted window's scene image, so what is checked below is
    // that image as it went through the album to a file.
    controller->setScreenCapture([this] { return fitted->sceneImage(); });
    controller->saveButton();
    // The panel's animation and the half second on the run loop come first, then the wait for the
    // album; listing the folder before that could find no file yet.
    finish(panelAnimation());
    runLoop.advanceBy(0.5);
    album.waitForPending();
    const QStringList pictures = QDir(album.folder()).entryList({"*.png"}, QDir::Files);
    ASSERT_EQ(pictures.size(), 1);
    const QImage picture(QDir(album.folder()).filePath(pictures[0]));
    const qreal ratio = fitted->devicePixelRatioF();
    // The width is 320 * 2 = 640 and not the window's 800, which shows that the two margins of 80
    // were left out. The device pixel ratio scales both sides.
    EXPECT_EQ(picture.size(), QSize(qRound(640 * ratio), qRound(960 * ratio)));
    // The stroke from unit 60 to 310 at height 100 lies at pixel rows near 200 of the picture.
    const QColor onStroke = picture.pixelColor(qRound(300 * ratio), qRound(200 * ratio));
    EXPECT_GT(onStroke.green(), 100);
    EXPECT_EQ(picture.pixelColor(qRound(300 * ratio), qRound(700 * ratio)), QColor(Qt::black));
}
