// The fitted window on real widgets (offscreen platform): the fit factor and centring, what it
// shows and its black margins, where pointer input lands in scene units, fullscreen keys, the
// remembered geometry, the first start's factor, the saved picture, and how closing and
// ownership pass between the window and its content.

#include "FittedWindow.h"

#include "FadeOverlay.h"
#include "Settings.h"
#include "TransitionView.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <climits>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace {

// Paints its left half red and its right half green, and records presses, moves and closes.
class Content : public QWidget {
public:
    // The scene's size in units; the factors and places expected in these tests are worked out
    // from 320 by 480.
    Content() {
        resize(320, 480);
        setWindowTitle("Content");
    }

    // Kept as floating-point positions, so that a point rounded to whole units on its way in would
    // show.
    std::vector<QPointF> presses;
    std::vector<QPointF> moves;
    // Counts each request to close, the refused ones too.
    int closes = 0;
    bool refuseClose = false;

protected:
    // Each half is one plain colour, so a single pixel tells which half of the scene, or which
    // margin, it came from.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(0, 0, 160, 480, Qt::red);
        painter.fillRect(160, 0, 160, 480, Qt::green);
    }
    // Not passed on to QWidget, whose handler would ignore the press. Accepted here, it makes this
    // widget the one that gets the moves while the button is held.
    void mousePressEvent(QMouseEvent* event) override { presses.push_back(event->position()); }
    void mouseMoveEvent(QMouseEvent* event) override { moves.push_back(event->position()); }
    // A close event starts out accepted, so doing nothing agrees to it and only ignore() refuses.
    void closeEvent(QCloseEvent* event) override {
        ++closes;
        if (refuseClose)
            event->ignore();
    }
};

// A white square drawn through an opacity effect, as the launch fade draws its overlay.
class FadedSquare : public QWidget {
public:
    explicit FadedSquare(QWidget* parent) : QWidget(parent) {
        // Wholly within the green half, with its centre at (240, 80), where expectFadedSquare()
        // looks.
        setGeometry(200, 40, 80, 80);
        auto* effect = new QGraphicsOpacityEffect(this);
        effect->setOpacity(0.5);
        setGraphicsEffect(effect);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

// Grabs the whole window, margins included. RGB32 has no alpha, so the pixels compare directly
// with plain colours.
QImage shown(FittedWindow& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Shows the content inside the window at exactly this size. The ASSERT leaves only this helper: a
// test goes on after a failure here, though it is marked as failed.
void showAt(FittedWindow& window, QWidget& content, QSize size) {
    content.show();
    window.resize(size);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
}

// The content belongs to the fixture and so outlives the windows made in a test's body, each of
// which gives it back as it goes.
class FittedWindowTest : public testing::Test {
protected:
    Content content;
};

TEST(FittedWindowFactor, FitsTheSceneAndCentresIt) {
    // The factor is the smaller of width / 320 and height / 480, and what is left over is split
    // evenly. 1600 by 1440 gives 5 and 3, so 3: the scene is 960 wide with (1600 - 960) / 2 = 320
    // at either side. 500 by 900 gives 1.5625 and 1.875: the scene is 750 high with 75 above and
    // below.
    const struct {
        const char* name;
        QSize window;
        qreal factor;
        QRectF area;
    } rows[] = {
        {"the scene's own size", {320, 480}, 1, {0, 0, 320, 480}},
        {"tall and narrow", {320, 960}, 1, {0, 240, 320, 480}},
        {"wide and low", {1000, 480}, 1, {340, 0, 320, 480}},
        {"wide at three times", {1600, 1440}, 3, {320, 0, 960, 1440}},
        {"tall at a half", {160, 400}, 0.5, {0, 80, 160, 240}},
        {"fractional", {500, 900}, 500.0 / 320, {0, 75, 500, 750}},
        {"tiny, the smallest allowed", {160, 240}, 0.5, {0, 0, 160, 240}},
        {"huge", {3840, 2160}, 4.5, {1200, 0, 1440, 2160}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Content content;
        FittedWindow window(&content);
        showAt(window, content, row.window);
        // The rule is checked by itself and then in the shown window, which must have arrived at
        // the same factor through its resizing.
        EXPECT_DOUBLE_EQ(FittedWindow::fitFactor(QSizeF(row.window)), row.factor);
        EXPECT_DOUBLE_EQ(window.factor(), row.factor);
        const QRectF area = window.sceneArea();
        EXPECT_NEAR(area.x(), row.area.x(), 1e-6);
        EXPECT_NEAR(area.y(), row.area.y(), 1e-6);
        EXPECT_NEAR(area.width(), row.area.width(), 1e-6);
        EXPECT_NEAR(area.height(), row.area.height(), 1e-6);
    }
}

TEST_F(FittedWindowTest, IsNeverSmallerThanTheSceneAtAHalfAndTakesTheTitle) {
    FittedWindow window(&content);
    EXPECT_EQ(window.minimumSize(), QSize(160, 240));
    EXPECT_EQ(window.windowTitle(), "Content");
    window.resizeToFactor(0.75);
    EXPECT_EQ(window.size(), QSize(240, 360));
}

TEST_F(FittedWindowTest, ShowsTheSceneCentredWithBlackMargins) {
    FittedWindow window(&content);
    showAt(window, content, {400, 300}); // factor 0.625: the scene is 200 × 300 at x 100
    const QImage image = shown(window);
    ASSERT_EQ(image.size(), QSize(400, 300));
    // The scene covers x from 100 to 300 and its halves meet at 200. The points keep a few pixels
    // away from these lines, where scaled colours may blend.
    const struct {
        const char* name;
        QPoint at;
        QColor colour;
    } rows[] = {
        {"left margin", {50, 150}, Qt::black},
        {"right margin", {350, 150}, Qt::black},
        {"left half, top", {105, 3}, Qt::red},
        {"left half, bottom", {195, 296}, Qt::red},
        {"right half, top", {205, 3}, Qt::green},
        {"right half, bottom corner", {297, 296}, Qt::green},
        {"just right of the scene", {302, 150}, Qt::black},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(image.pixelColor(row.at), row.colour);
    }
}

TEST_F(FittedWindowTest, FollowsAResizeAndTellsTheNewPixelScale) {
    FittedWindow window(&content);
    // Watches from before the window is shown, so that the scale of the first size is recorded
    // too.
    QSignalSpy scales(&window, &FittedWindow::pixelScaleChanged);
    showAt(window, content, {640, 960});
    window.resize(960, 1200);
    // 640 by 960 gives 2, then 960 by 1200 gives the smaller of 3 and 2.5. The last two signals
    // must be exactly these, with no passing value between them.
    ASSERT_GE(scales.count(), 2);
    EXPECT_DOUBLE_EQ(window.factor(), 2.5);
    EXPECT_DOUBLE_EQ(window.pixelScale(), 2.5 * window.devicePixelRatioF());
    EXPECT_DOUBLE_EQ(scales.last().at(0).toReal(), window.pixelScale());
    EXPECT_DOUBLE_EQ(scales.at(scales.count() - 2).at(0).toReal(), 2 * window.devicePixelRatioF());
    const auto before = scales.count();
    // 961 / 320 is a little over 3, but the height still decides with 1200 / 480 = 2.5, so only
    // the margins change.
    window.resize(961, 1200); // the same factor: nothing to tell
    EXPECT_EQ(scales.count(), before);
}

// Half white over green inside the square's place, (240, 80) at the centre in units, and plain
// green beside it: the square is drawn at its scaled place and nowhere else.
void expectFadedSquare(const QImage& image, qreal factor) {
    // Turns scene units into pixels without any margin, so the image must come from a window in
    // the scene's own proportions, as both callers make it.
    const auto at = [factor](qreal x, qreal y) {
        return QPointF(x * factor, y * factor).toPoint();
    };
    const QColor inside = image.pixelColor(at(240, 80));
    // White at half opacity over pure green leaves green at 255 and lifts red and blue to about
    // 128; the 8 allows for rounding in the blending.
    EXPECT_NEAR(inside.red(), 128, 8);
    EXPECT_NEAR(inside.green(), 255, 8);
    EXPECT_NEAR(inside.blue(), 128, 8);
    // Below the square, which ends at y 120, and to the right of it, where it ends at x 280. A
    // square drawn too large or out of place would colour one of these.
    EXPECT_EQ(image.pixelColor(at(240, 160)), QColor(Qt::green));
    EXPECT_EQ(image.pixelColor(at(300, 80)), QColor(Qt::green));
}

TEST_F(FittedWindowTest, DrawsGraphicsEffectsAtTheScaledPlaceBelowOne) {
    new FadedSquare(&content); // content units (200, 40) to (280, 120)
    FittedWindow window(&content);
    showAt(window, content, {160, 240});
    expectFadedSquare(shown(window), 0.5);
}

TEST_F(FittedWindowTest, DrawsTheFadeOverlayAtTheScaledPlaceAtEveryFactor) {
    QPixmap white(80, 80);
    white.fill(Qt::white);
    // The content owns the overlay, which therefore stays for all the rows, while each row makes a
    // window of its own.
    auto* overlay = new FadeOverlay(white, &content);
    overlay->setGeometry(200, 40, 80, 80);
    overlay->setOpacity(0.5);
    const struct {
        const char* name;
        qreal factor;
    } rows[] = {{"a half", 0.5}, {"one and a half", 1.5}, {"double", 2}, {"three times", 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The window of the row before has gone by now and given the content back, so this one can
        // take it.
        FittedWindow window(&content);
        showAt(window, content, QSize(qRound(320 * row.factor), qRound(480 * row.factor)));
        expectFadedSquare(shown(window), row.factor);
    }
}

TEST(FittedWindowFade, TakesTheLookBeforeAFadeAtTheShownPixels) {
    // The scale does not go below 1: at a half the look is still taken at the full 320 by 480
    // units, while at three times it has three pixels to a unit.
    const struct {
        const char* name;
        QSize window;
        qreal scale;
    } rows[] = {{"a half", {160, 240}, 1}, {"three times", {960, 1440}, 3}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TransitionView container;
        container.resize(320, 480);
        auto* launch = new QWidget(&container);
        launch->setGeometry(0, 0, 320, 480);
        FittedWindow window(&container);
        showAt(window, container, row.window);
        // No new view is given, so the launch view fades out to nothing. The overlay exists as
        // soon as the call returns and is read while the fade is still under way.
        container.replaceSubviewWithSubviewTransitionDirectionDuration(
            launch, nullptr, TransitionType::Fade, std::nullopt, 0.8);
        const auto* overlay = qobject_cast<FadeOverlay*>(container.transitionOverlay());
        ASSERT_NE(overlay, nullptr);
        const qreal scale = row.scale * window.devicePixelRatioF();
        // The pixel ratio goes with the size: 960 by 1440 pixels at a ratio of 3 still cover 320
        // by 480 units when drawn.
        EXPECT_DOUBLE_EQ(overlay->picture().devicePixelRatio(), scale);
        EXPECT_EQ(overlay->picture().size(), QSize(qRound(320 * scale), qRound(480 * scale)));
        // Ended here, so that no fade is still running when the window and then the container are
        // destroyed.
        container.cancelTransition();
    }
}

TEST_F(FittedWindowTest, PointerInputLandsInSceneUnitsUnrounded) {
    // A point in the scene is the window's point less the margin, divided by the factor. In 880 by
    // 720 the factor is 1.5 and the scene 480 wide, so its left edge is at (880 - 480) / 2 = 200
    // and a press at x 200 lands on 0. In 400 by 600 the factor is 1.25, and 101 lands on 80.8.
    const struct {
        const char* name;
        QSize window;
        QPoint press;
        QPoint move;
        QPointF pressed;
        QPointF moved;
    } rows[] = {
        {"a half", {160, 240}, {50, 60}, {150, 230}, {100, 120}, {300, 460}},
        {"three times",
         {960, 1440},
         {301, 602},
         {302, 604},
         {301.0 / 3, 602.0 / 3},
         {302.0 / 3, 604.0 / 3}},
        {"one and a half, centred in a wide window",
         {880, 720},
         {200, 100},
         {201, 101},
         {(200 - 200) / 1.5, 100 / 1.5},
         {1 / 1.5, 101 / 1.5}},
        {"a quarter more", {400, 600}, {101, 3}, {102, 3}, {80.8, 2.4}, {81.6, 2.4}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Content shown;
        FittedWindow window(&shown);
        showAt(window, shown, row.window);
        // Sent to the viewport, because that is the widget of a graphics view that receives the
        // pointer.
        QTest::mousePress(window.viewport(), Qt::LeftButton, {}, row.press);
        QTest::mouseMove(window.viewport(), row.move);
        QTest::mouseRelease(window.viewport(), Qt::LeftButton, {}, row.move);
        ASSERT_EQ(shown.presses.size(), 1u);
        ASSERT_FALSE(shown.moves.empty());
        // Fine enough to catch rounding to whole units: at three times, 301 must arrive as 100.333
        // and not as 100.
        EXPECT_NEAR(shown.presses[0].x(), row.pressed.x(), 1e-4);
        EXPECT_NEAR(shown.presses[0].y(), row.pressed.y(), 1e-4);
        EXPECT_NEAR(shown.moves.back().x(), row.moved.x(), 1e-4);
        EXPECT_NEAR(shown.moves.back().y(), row.moved.y(), 1e-4);
    }
}

TEST_F(FittedWindowTest, F11TogglesFullScreenAndEscapeLeavesIt) {
    FittedWindow window(&content);
    showAt(window, content, {320, 480});
    window.activateWindow();
    QTest::keyClick(&window, Qt::Key_F11);
    EXPECT_TRUE(window.isFullScreen());
    // The scene follows the whole screen.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.size(), window.screen()->geometry().size());
    EXPECT_DOUBLE_EQ(window.factor(), FittedWindow::fitFactor(QSizeF(window.size())));
    QTest::keyClick(&window, Qt::Key_F11);
    EXPECT_FALSE(window.isFullScreen());
    QCoreApplication::processEvents();
    // Leaving full screen has to bring back the size from before it, not just some normal size.
    EXPECT_EQ(window.size(), QSize(320, 480));
    EXPECT_DOUBLE_EQ(window.factor(), 1);
    QTest::keyClick(&window, Qt::Key_F11);
    ASSERT_TRUE(window.isFullScreen());
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isFullScreen());
}

TEST_F(FittedWindowTest, FollowsMaximising) {
    FittedWindow window(&content);
    showAt(window, content, {320, 480});
    window.showMaximized();
    QCoreApplication::processEvents();
    // A maximised window fills the free area with its frame, so the frame is compared; the factor
    // below follows the inside alone.
    EXPECT_EQ(window.frameGeometry().size(), window.screen()->availableGeometry().size());
    EXPECT_DOUBLE_EQ(window.factor(), FittedWindow::fitFactor(QSizeF(window.size())));
    window.showNormal();
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(window.factor(), 1);
}

TEST_F(FittedWindowTest, EscapeOutsideFullScreenReachesTheContent) {
    FittedWindow window(&content);
    showAt(window, content, {320, 480});
    QTest::keyClick(&window, Qt::Key_Escape);
    // In an ordinary window Escape must neither switch to full screen nor close, as it would close
    // a dialog.
    EXPECT_FALSE(window.isFullScreen());
    EXPECT_TRUE(window.isVisible());
}

TEST(FittedWindowStart, FirstStartFactorFitsTheWidthAnd85PercentOfTheHeight) {
    // The factor that fits is the smaller of width / 320 and 0.85 × height / 480. From 1 upwards
    // it is cut to a step of a half and held at 4; below 1 it is kept as it is, but not under 0.5.
    // 1280 by 1024 gives 4 and 1.81, so 1.5; 1366 by 768 gives 1.36, so 1; 1024 by 400 gives 340 /
    // 480 uncut.
    const struct {
        const char* name;
        QSize available;
        qreal factor;
    } rows[] = {
        {"the end-to-end test's screen", {1280, 1024}, 1.5},
        {"a small laptop", {1366, 768}, 1},
        {"too small for 1: the largest factor that fits", {1024, 400}, 340.0 / 480},
        {"too small even for the minimum", {200, 200}, 0.5},
        {"no screen at all", {0, 0}, 0.5},
        {"exactly 1.5 fits", {1920, 848}, 1.5}, // 0.85 × 848 = 720.8
        {"just short of 1.5", {1920, 846}, 1},  // 0.85 × 846 = 719.1
        {"a full-HD screen", {1920, 1050}, 1.5},
        {"just room for 2", {1920, 1130}, 2}, // 0.85 × 1130 = 960.5
        {"a 4K screen", {3840, 2100}, 3.5},
        {"a huge screen", {10000, 10000}, 4},
        {"a phone-shaped portrait screen: the width decides", {720, 1440}, 2},
        {"a rotated full-HD monitor", {1080, 1920}, 3},
        {"a portrait screen just short of 1.5 wide", {479, 1800}, 1},
        {"a narrow screen too small for 1", {240, 1000}, 0.75},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_DOUBLE_EQ(FittedWindow::firstStartFactor(row.available), row.factor);
    }
}

TEST(FittedWindowStart, ARememberedPlaceIsBroughtOntoTheScreens) {
    const QList<QRect> oneScreen{{0, 0, 1280, 1024}};
    // The second screen joins the first at x 1280 and is narrow and tall, so a window can fit one
    // of them and not the other.
    const QList<QRect> twoScreens{{0, 0, 1280, 1024}, {1280, 0, 720, 1440}};
    // A size that fits is kept and only its place is moved in: from x 1500 to 1280 - 640 = 640,
    // from y 100 to 1024 - 960 = 64. A size that does not fit, or is under the minimum, gives way
    // to the first start's size for the screen it overlaps most. Thus 800 by 1200 at x 1600
    // becomes 640 by 960 on the portrait screen, ending at its right edge: 2000 - 640 = 1360.
    const struct {
        const char* name;
        QPoint place;
        QSize size;
        QList<QRect> screens;
        QRect opens;
    } rows[] = {
        {"inside a screen: unchanged", {30, 40}, {700, 800}, oneScreen, {30, 40, 700, 800}},
        {"on the second screen: unchanged",
         {1300, 10},
         {640, 960},
         twoScreens,
         {1300, 10, 640, 960}},
        {"its monitor unplugged: onto the one left, same size",
         {1500, 100},
         {640, 960},
         oneScreen,
         {640, 64, 640, 960}},
        {"half off the right edge: moved in",
         {1000, 100},
         {480, 720},
         oneScreen,
         {800, 100, 480, 720}},
        {"overlapping the portrait screen most: there, at its first start's size",
         {1600, 0},
         {800, 1200},
         twoScreens,
         {1360, 0, 640, 960}},
        {"too tall for any screen: the first start's size",
         {0, 0},
         {800, 1200},
         oneScreen,
         {0, 0, 480, 720}},
        {"a hostile huge size", {0, 0}, {100000, 150000}, oneScreen, {0, 0, 480, 720}},
        {"a hostile place at INT_MAX",
         {INT_MAX, INT_MAX},
         {320, 480},
         oneScreen,
         {960, 544, 320, 480}},
        {"a hostile place at INT_MIN", {INT_MIN, INT_MIN}, {320, 480}, oneScreen, {0, 0, 320, 480}},
        {"hostile everything",
         {INT_MAX, INT_MIN},
         {INT_MAX, INT_MAX},
         oneScreen,
         {800, 0, 480, 720}},
        {"smaller than the window's minimum: the first start's size",
         {10, 10},
         {20, 30},
         oneScreen,
         {10, 10, 480, 720}},
        {"no screens: the smallest window at the origin",
         {10, 10},
         {320, 480},
         {},
         {0, 0, 160, 240}},
    };
    // At the ends of the range of int, place plus size no longer fits an int. Those rows hold only
    // if the working out does not overflow on the way.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(WindowPlacement::fitOnScreens(row.place, row.size, row.screens), row.opens);
    }
}

class FittedWindowSettingsTest : public FittedWindowTest {
protected:
    void SetUp() override {
        // The store is emptied before each test, and sync() writes that out, so that settings
        // opened afterwards do not find a geometry from an earlier test.
        QSettings store("Murvale", "Murvale");
        store.clear();
        store.sync();
    }
};

TEST_F(FittedWindowSettingsTest, RemembersItsGeometryAcrossTwoLaunches) {
    Settings settings;
    {
        FittedWindow first(&content);
        showAt(first, content, {500, 560}); // within the offscreen screen's 800 × 600
        first.move(30, 40);
        first.saveGeometryTo(settings);
    }
    Content again;
    FittedWindow second(&again);
    // A new Settings object, not the one written to, so the geometry has to come back through the
    // store. No factor is requested, which leaves the remembered one to decide.
    second.placeAtStart(Settings(), std::nullopt);
    again.show();
    second.show();
    EXPECT_EQ(second.size(), QSize(500, 560));
    EXPECT_EQ(second.pos(), QPoint(30, 40));
}

TEST_F(FittedWindowSettingsTest, AHugeRememberedGeometryOpensInsideTheScreen) {
    Settings settings;
    {
        FittedWindow first(&content);
        first.resize(100000, 150000);
        // Half of INT_MAX leaves room to add the window's size without overflowing in the test
        // itself.
        first.move(INT_MAX / 2, INT_MAX / 2);
        first.saveGeometryTo(settings);
    }
    Content again;
    FittedWindow second(&again);
    second.placeAtStart(Settings(), std::nullopt);
    second.show();
    const QRect screen = second.screen()->availableGeometry();
    // The whole window has to be on the screen, not just a corner of it: both its size and its
    // place must have been brought in.
    EXPECT_TRUE(screen.contains(QRect(second.pos(), second.size())))
        << second.pos().x() << ", " << second.pos().y() << " " << second.width() << " x "
        << second.height();
}

TEST_F(FittedWindowSettingsTest, RemembersFullScreen) {
    Settings settings;
    {
        FittedWindow first(&content);
        showAt(first, content, {320, 480});
        // Saved while in full screen, so the state itself has to be stored and not only a size.
        first.toggleFullScreen();
        first.saveGeometryTo(settings);
    }
    Content again;
    FittedWindow second(&again);
    second.placeAtStart(Settings(), std::nullopt);
    second.show();
    EXPECT_TRUE(second.isFullScreen());
}

TEST_F(FittedWindowSettingsTest, FullScreenFromMaximisedLeavesIntoMaximised) {
    const struct {
        const char* name;
        bool restart; // the settings carry the state into a second start
        int key;
    } rows[] = {
        {"F11 in one session", false, Qt::Key_F11},
        {"Escape in one session", false, Qt::Key_Escape},
        {"Escape after a restart into fullscreen", true, Qt::Key_Escape},
        {"F11 after a restart into fullscreen", true, Qt::Key_F11},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Settings settings;
        // Both contents are declared before the window, so they outlive it, including the one a
        // restart replaces.
        Content first;
        Content second;
        auto window = std::make_unique<FittedWindow>(&first);
        showAt(*window, first, {320, 480});
        window->showMaximized();
        window->toggleFullScreen();
        // As openbox reports a fullscreen window: without the maximised state beneath it.
        window->setWindowState(Qt::WindowFullScreen);
        if (row.restart) {
            window->saveGeometryTo(settings);
            // The first window goes before the second is made, as when the application ends and
            // starts again.
            window.reset();
            window = std::make_unique<FittedWindow>(&second);
            window->placeAtStart(Settings(), std::nullopt);
            second.show();
            window->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
            ASSERT_TRUE(window->isFullScreen());
            window->setWindowState(Qt::WindowFullScreen);
        }
        // By now the window's state says full screen and nothing of maximised. The window must
        // have remembered that itself, or in the restart rows have got it from the settings, to go
        // back to it.
        QTest::keyClick(window.get(), Qt::Key(row.key));
        QCoreApplication::processEvents();
        EXPECT_FALSE(window->isFullScreen());
        EXPECT_TRUE(window->isMaximized());
    }
}

TEST_F(FittedWindowSettingsTest, AFirstStartOpensAtTheFactorForItsScreen) {
    FittedWindow window(&content);
    window.placeAtStart(Settings(), std::nullopt);
    // Worked out from the screen the test runs on, so the expectation holds whatever size that
    // has.
    const qreal factor =
        FittedWindow::firstStartFactor(window.screen()->availableGeometry().size());
    EXPECT_EQ(window.size(), QSize(qRound(320 * factor), qRound(480 * factor)));
}

TEST_F(FittedWindowSettingsTest, TheRequestedFactorWinsOverTheRememberedSize) {
    Settings settings;
    {
        FittedWindow first(&content);
        showAt(first, content, {700, 800});
        first.saveGeometryTo(settings);
    }
    Content again;
    FittedWindow second(&again);
    second.placeAtStart(Settings(), 2.0);
    // The requested 2 gives 640 by 960 exactly. It is not made smaller to suit the screen, though
    // that is only 600 high here.
    EXPECT_EQ(second.size(), QSize(640, 960));
}

TEST_F(FittedWindowTest, TheSceneImageIsTheSceneAtDevicePixelsWithoutMargins) {
    FittedWindow window(&content);
    showAt(window, content, {800, 960}); // factor 2, margins of 80 at either side
    const QImage image = window.sceneImage();
    const qreal ratio = window.devicePixelRatioF();
    EXPECT_EQ(image.size(), QSize(qRound(640 * ratio), qRound(960 * ratio)));
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // A pixel from the corner is already red. With the margins still in the picture it would be
    // black.
    EXPECT_EQ(rgb.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(rgb.pixelColor(rgb.width() - 2, rgb.height() - 2), QColor(Qt::green));
}

TEST_F(FittedWindowTest, ClosingItClosesTheContentFirst) {
    FittedWindow window(&content);
    showAt(window, content, {160, 240});
    // close() returns true only if the window accepted its close event, so the content must have
    // agreed first.
    EXPECT_TRUE(window.close());
    EXPECT_EQ(content.closes, 1);
    EXPECT_FALSE(content.isVisible());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(FittedWindowTest, StaysOpenWhenTheContentRefusesToClose) {
    content.refuseClose = true;
    FittedWindow window(&content);
    showAt(window, content, {160, 240});
    // One refusal by the content holds the whole window open, and the content is asked once, not
    // again on the way.
    EXPECT_FALSE(window.close());
    EXPECT_EQ(content.closes, 1);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(FittedWindowTest, TheContentsOwnWindowsStayWindowsOfTheirOwn) {
    FittedWindow window(&content);
    showAt(window, content, {160, 240});
    auto* alert = new QDialog(&content);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->show();
    // Qt by default draws the child windows of an embedded widget inside the scene too, where they
    // would be scaled and clipped with it. No proxy means that the dialog stayed a real window.
    EXPECT_EQ(alert->graphicsProxyWidget(), nullptr);
    EXPECT_TRUE(alert->isWindow());
    alert->close();
}

TEST_F(FittedWindowTest, TheContentsAlertsOpenCentredOverTheScene) {
    FittedWindow window(&content);
    showAt(window, content, {1000, 960}); // factor 2: the scene spans x 180 to 820
    // Away from the origin, so that an alert placed without regard to the window's position would
    // miss.
    window.move(50, 70);
    auto* alert = new QMessageBox(QMessageBox::NoIcon, "Done", "Saved.", QMessageBox::Ok, &content);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(alert));
    // Half of 1000 by 960. The scene is centred, so the window's middle is the scene's as well.
    const QPoint sceneCentre = window.mapToGlobal(QPoint(500, 480));
    const QPoint alertCentre = alert->geometry().center();
    EXPECT_NEAR(alertCentre.x(), sceneCentre.x(), 2);
    EXPECT_NEAR(alertCentre.y(), sceneCentre.y(), 2);
    alert->close();
}

TEST_F(FittedWindowTest, GivesTheContentBackWhenItGoes) {
    {
        FittedWindow window(&content);
        showAt(window, content, {160, 240});
        // Makes sure the content really was embedded, since otherwise the null checked for after
        // the window has gone would prove nothing.
        ASSERT_NE(content.graphicsProxyWidget(), nullptr);
    }
    EXPECT_EQ(content.graphicsProxyWidget(), nullptr);
    // Shown at a half, the content still measures 320 by 480: the scaling belongs to the window
    // and never resizes the content.
    EXPECT_EQ(content.size(), QSize(320, 480));
}

TEST(FittedWindowContent, ThatGoesFirstLeavesTheWindowEmpty) {
    // Held by a pointer so that it can be destroyed before its window, the reverse of the order in
    // the other tests.
    auto content = std::make_unique<Content>();
    FittedWindow window(content.get());
    content.reset();
    // The window must notice and answer null, not keep a pointer to what is gone, and closing must
    // work with no content to ask.
    EXPECT_EQ(window.content(), nullptr);
    EXPECT_TRUE(window.close());
}

} // namespace

// The board is made at the pixels the placed window will show it with, before the window is
// shown: the scale read then must be the one the window settles at once shown and resized, for a
// first start, a requested factor and a remembered size alike. (Read before its resize event, the
// window's own pixelScale() still says 1.)
TEST_F(FittedWindowSettingsTest, ThePlacedPixelScaleIsTheOneTheShownWindowSettlesAt) {
    Settings settings;
    {
        FittedWindow first(&content);
        showAt(first, content, {500, 560}); // within the offscreen screen's 800 × 600
        first.saveGeometryTo(settings);
    }
    const struct {
        const char* name;
        bool remembered;
        std::optional<qreal> requested;
    } rows[] = {
        {"a first start", false, std::nullopt},
        {"a requested factor", false, 1.5},
        {"a remembered size", true, std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (!row.remembered) {
            QSettings store("Murvale", "Murvale");
            store.clear();
            store.sync();
        }
        Content again;
        FittedWindow window(&again);
        QSignalSpy changes(&window, &FittedWindow::pixelScaleChanged);
        window.placeAtStart(Settings(), row.requested);
        // Read between placing and showing, the moment at which the board is made.
        const qreal placed = window.placedPixelScale();
        again.show();
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_DOUBLE_EQ(window.pixelScale(), placed);
        ASSERT_FALSE(changes.isEmpty());
        // Other scales may be told on the way, but the last one has to be the value read in
        // advance.
        EXPECT_DOUBLE_EQ(changes.last().at(0).toDouble(), placed);
        if (row.requested) {
            // Only a requested factor is a number known beforehand; the other rows can just
            // compare the placed scale with the shown one.
            EXPECT_DOUBLE_EQ(placed, *row.requested * window.devicePixelRatioF());
        }
    }
}
