/*
 * Tests the start of the program and the views it puts up: their stacking order, the fade of the
 * launch picture, the scroll hint, the panel's slide and the progress view. Most tests work on the
 * controller, board and parts that AppFixture provides. They step time with runLoop.advanceBy and
 * end a running animation with finish, so a state can be checked just before and just after its
 * moment; settleLaunch takes a test past the launch sequence. Painting is driven by grabbing the
 * window, because a paint that reaches the board is what reads it back from the GL.
 */
#include "AppFixture.h"
#include "ImageCache.h"
#include "PanelPicture.h"
#include "ScrollIndicator.h"
#include "ShownColor.h"

#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// Hiding the launch or progress view takes it out of the container, so membership here, not
// QWidget visibility, tells whether it is up.
bool isInContainer(const MurvaleAppDelegate& controller, QWidget* view) {
    return controller.form().murvaleContainerView->subviews().contains(view);
}

// The mean difference per channel between two images of one size.
double meanDifference(const QImage& a, const QImage& b) {
    // One shared format of four bytes per pixel lets the loops compare raw bytes. Premultiplying
    // also turns fully transparent pixels to zero, so their leftover colour adds no difference.
    const QImage first = a.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QImage second = b.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    double total = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width() * 4; ++x)
            total += std::abs(int(first.constScanLine(y)[x]) - int(second.constScanLine(y)[x]));
    // The bounds come from the first image alone, so the second must have the same size. Two 60 by
    // 60 images are averaged over 14400 bytes; an empty image would give 0/0, which is not a
    // number.
    return total / (first.width() * first.height() * 4.0);
}

} // namespace

class Launch : public AppFixture {};

TEST_F(Launch, PutsTheViewsInPlaceWithTheLaunchViewOnTop) {
    const auto subviews = controller->form().murvaleContainerView->subviews();
    // Asserted, not just expected, because the next lines index the list. It runs from the bottom
    // view to the top one.
    ASSERT_EQ(subviews.size(), 3);
    EXPECT_EQ(subviews[0], controller->form().GLContainerView);
    EXPECT_EQ(subviews[1], controller->form().mainToolView);
    EXPECT_EQ(subviews[2], controller->form().launchView);
    EXPECT_EQ(controller->form().GLContainerView->geometry(), QRect(0, 0, 320, 480));
    EXPECT_EQ(board->parentWidget(), controller->form().GLContainerView);
    EXPECT_EQ(controller->boardColorIndex(), 0);
    EXPECT_EQ(controller->selectedFileIndex(), 0);
    EXPECT_EQ(controller->statusBarOrientation(), 3);
    EXPECT_FALSE(controller->scrollCancelsContentTouches());
    EXPECT_TRUE(board->canDraw());
    EXPECT_EQ(controller->form().scrollView1->widget(), controller->form().subViewForScrollView1);
    EXPECT_EQ(controller->form().subViewForScrollView1->size(), QSize(60, 626));
    EXPECT_EQ(scrollIndicator()->rightInset(), 10);
    EXPECT_TRUE(controller->window()->isVisible());
    EXPECT_FALSE(isInContainer(*controller, controller->form().progressView));
    // The middle of the 320 by 480 board is black, as it is after an erase.
    EXPECT_EQ(shownBrightness(board->layer().image(), 160, 240), 0);
}

// Every read-back of the board waits for the GL. The launch erases the board three times, and the
// first frame shows only the launch picture, which covers the board and the panel: the board is
// read back once, when it is first seen.
TEST_F(Launch, TheFirstFrameShowsTheLaunchPictureAloneAndTheBoardIsReadBackOnce) {
    EXPECT_TRUE(board->layer().isPresentPending());
    const QImage first = controller->window()->grab().toImage();
    // Qt skips widgets wholly covered by an opaque one, so the grab has not reached the board and
    // its present still waits.
    EXPECT_TRUE(board->layer().isPresentPending()) << "painted under the launch picture";
    // The very pixels of a paint of everything under the picture.
    controller->form().launchView->setAttribute(Qt::WA_OpaquePaintEvent, false);
    // With the opaque attribute off, Qt also paints what lies beneath, the board included, which
    // performs the one pending read-back. Equal pictures show that skipping the covered views
    // loses nothing.
    const QImage everything = controller->window()->grab().toImage();
    EXPECT_FALSE(board->layer().isPresentPending());
    EXPECT_EQ(first, everything);
    EXPECT_EQ(board->layer().presentCount(), 1U);
    EXPECT_EQ(shownBrightness(board->layer().image(), 160, 240), 0);
}

TEST_F(Launch, TheBoardIsReadBackOnceWhenTheLaunchPictureHasFaded) {
    controller->window()->grab();
    EXPECT_TRUE(board->layer().isPresentPending());
    settleLaunch();
    controller->window()->grab();
    EXPECT_FALSE(board->layer().isPresentPending());
    EXPECT_EQ(board->layer().presentCount(), 1U);
    EXPECT_EQ(shownBrightness(board->layer().image(), 160, 240), 0);
}

TEST_F(Launch, TimeLineFadesTheLaunchViewThenHintsThatThePanelScrolls) {
    // Stopping at 0.49 and then adding 0.01 pins the removal to 0.5 s.
    runLoop.advanceBy(0.49);
    EXPECT_TRUE(isInContainer(*controller, controller->form().launchView));

    runLoop.advanceBy(0.01);
    EXPECT_FALSE(isInContainer(*controller, controller->form().launchView)) << "removed at once";
    // The view itself is already gone; what lasts 0.8 s is a transition on the container, found
    // under its key.
    const auto* fade =
        controller->form().murvaleContainerView->animationForKey(TransitionView::kAnimationKey);
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->type, TransitionType::Fade);
    EXPECT_DOUBLE_EQ(fade->duration, 0.8);
    // The transition counts as running once events have been processed, so this must come before
    // the checks below.
    QCoreApplication::processEvents();
    EXPECT_TRUE(controller->form().murvaleContainerView->isTransitioning());
    EXPECT_FALSE(controller->form().murvaleContainerView->isUserInteractionEnabled());
    finish(fade->animation);
    EXPECT_FALSE(controller->form().murvaleContainerView->isTransitioning());
    EXPECT_TRUE(controller->form().murvaleContainerView->isUserInteractionEnabled());

    runLoop.advanceBy(1.0); // t = 1.5
    ASSERT_TRUE(scrollAnimation());
    EXPECT_EQ(scrollAnimation()->endValue().toInt(), 98);
    // Finishing the scroll down to 98 first gives the scroll back to 0 a real distance to cover.
    finish(scrollAnimation());
    EXPECT_EQ(controller->form().scrollView1->verticalScrollBar()->value(), 98);

    runLoop.advanceBy(0.5); // t = 2.0
    EXPECT_EQ(scrollAnimation()->endValue().toInt(), 0);
    finish(scrollAnimation());
    EXPECT_EQ(controller->form().scrollView1->verticalScrollBar()->value(), 0);

    // Taken just before the step, so the check asks for one more flash whatever the count was by
    // then.
    const int flashes = scrollIndicator()->flashCount();
    runLoop.advanceBy(0.5); // t = 2.5
    EXPECT_EQ(scrollIndicator()->flashCount(), flashes + 1);
    // The launch sequence ends here: no delayed call is left to disturb a settled window.
    EXPECT_EQ(runLoop.pendingCallCount(), 0u);
}

TEST(ScrollIndicatorOverAShownArea, ShowsAndPaintsWhenFlashed) {
    QScrollArea area;
    QPalette dark;
    dark.setColor(QPalette::Window, Qt::black);
    area.setPalette(dark);
    auto* content = new QWidget;
    content->setAutoFillBackground(true);
    // Taller than the 480 of the area, so there is something to scroll.
    content->setFixedSize(60, 600);
    area.setWidget(content);
    area.resize(60, 480);
    area.show(); // as the panel is when the fitted window already holds it
    // Qt keeps a child added to an already visible parent hidden until it is shown itself, so here
    // flash() has to show it. Being declared after the area, the indicator is also destroyed
    // before it, and the parent never deletes a stack object.
    ScrollIndicator indicator(&area);
    indicator.flash();
    EXPECT_TRUE(indicator.isVisible());
    const QImage shown = area.grab().toImage();
    const QPoint middle = indicator.indicatorRect().center();
    EXPECT_GT(qGray(shown.pixel(middle)), 150) << "the indicator's light bar";
    EXPECT_LT(qGray(shown.pixel(middle - QPoint(20, 0))), 50) << "the dark panel beside it";
}

TEST_F(Launch, PanelPicturesAreDrawnFromTheTwinFromAPixelScaleOfOneAndAHalf) {
    const struct {
        const char* name;
        double scale; // as a fitted window's painter maps the scene
        const char* drawn;
        const char* notDrawn;
    } rows[] = {
        {"at 1: the 1x image", 1.0, "undo.png", "undo@2x.png"},
        {"at 1.5: the twin", 1.5, "undo@2x.png", "undo.png"},
        {"at 2: the twin", 2.0, "undo@2x.png", "undo.png"},
        {"a pen's indicator at 3", 3.0, "Yellow ButtonSel@2x.png", "Yellow ButtonSel.png"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        PanelPicture picture;
        picture.resize(40, 40);
        const QString name = QString(row.drawn).remove("@2x");
        picture.setImage(parts.images(), name);
        const QSize pixels(qRound(40 * row.scale), qRound(40 * row.scale));
        QImage shown(pixels, QImage::Format_RGBA8888_Premultiplied);
        // A new QImage has undefined pixels. Clearing it, and rendering without the window
        // background, leaves the surroundings as transparent as in the files compared with.
        shown.fill(Qt::transparent);
        QPainter painter(&shown);
        painter.scale(row.scale, row.scale);
        picture.render(&painter, {}, {}, QWidget::DrawChildren);
        painter.end();
        const auto scaled = [&](const char* file) {
            return parts.images().imageForView(file).scaled(pixels, Qt::IgnoreAspectRatio,
                                                            Qt::SmoothTransformation);
        };
        // Scaling in the painter and in QImage need not agree to the pixel, so the test asks only
        // which file the result is nearer to.
        EXPECT_LT(meanDifference(shown, scaled(row.drawn)),
                  meanDifference(shown, scaled(row.notDrawn)));
    }
}

// The double-size twins wait for the first paint that needs them: the start's first frame shows
// the launch picture over the panel.
TEST_F(Launch, PanelPicturesDecodeTheirTwinWhenItIsFirstDrawn) {
    // A cache of its own, so nothing the window has decoded can count here.
    ImageCache images(parts.bundle());
    PanelPicture picture;
    picture.resize(40, 40);
    picture.setImage(images, "undo.png");
    EXPECT_TRUE(images.holdsImageForView("undo.png"));
    EXPECT_FALSE(images.holdsImageForView("undo@2x.png"));
    // The order matters: the cache holds on to a decoded twin, so painting at 1.5 first would
    // spoil the check at 1.0.
    for (const double scale : {1.0, 1.5}) {
        QImage shown(QSize(60, 60), QImage::Format_RGBA8888_Premultiplied);
        QPainter painter(&shown);
        painter.scale(scale, scale);
        picture.render(&painter, {}, {}, QWidget::DrawChildren);
        painter.end();
        EXPECT_EQ(images.holdsImageForView("undo@2x.png"), scale >= 1.5) << scale;
    }
    controller->window()->grab();
    EXPECT_FALSE(parts.images().holdsImageForView("undo@2x.png")) << "under the launch picture";
}

TEST_F(Launch, PanelSlidesByItsOwnWidthAndBack) {
    settleLaunch();
    for (const int width : {60, 100}) {
        SCOPED_TRACE(width);
        controller->form().mainToolView->resize(width, 480);
        controller->hidePanel();
        // A second request during the slide must keep the target at -width; a target worked out
        // from the moving position or added up would miss it.
        controller->hidePanel();
        QPropertyAnimation* slide = panelAnimation();
        ASSERT_TRUE(slide);
        EXPECT_EQ(slide->duration(), 500);
        EXPECT_EQ(slide->endValue().toPoint(), QPoint(-width, 0));
        finish(slide);
        EXPECT_EQ(controller->form().mainToolView->pos(), QPoint(-width, 0));
        controller->showPanel();
        // The pointer taken while hiding is used again, so the panel must keep one animation
        // object for both directions, even after it has finished.
        EXPECT_EQ(slide->endValue().toPoint(), QPoint(0, 0));
        finish(slide);
        EXPECT_EQ(controller->form().mainToolView->pos(), QPoint(0, 0));
    }
    controller->showPanel(); // already in place: a slide to the same place
    finish(panelAnimation());
    EXPECT_EQ(controller->form().mainToolView->pos(), QPoint(0, 0));
}

TEST_F(Launch, ProgressViewIsShownOnceAndHiddenByOneRequest) {
    settleLaunch();
    // Hiding a view that is not up must do nothing.
    controller->hideProgressView();
    EXPECT_FALSE(isInContainer(*controller, controller->form().progressView));
    controller->showProgressView();
    controller->showProgressView();
    const auto subviews = controller->form().murvaleContainerView->subviews();
    EXPECT_EQ(subviews.count(controller->form().progressView), 1);
    EXPECT_EQ(subviews.back(), controller->form().progressView);
    // Starts at the right edge of the 60 wide panel and fills the rest: 60 + 260 = 320.
    EXPECT_EQ(controller->form().progressView->geometry(), QRect(60, 0, 260, 480));
    // Requests are not counted: one hide undoes both shows.
    controller->hideProgressView();
    EXPECT_FALSE(isInContainer(*controller, controller->form().progressView));
}

TEST_F(Launch, DuringTheFadeTheBoardTakesNoTouches) {
    runLoop.advanceBy(0.5);
    QCoreApplication::processEvents();
    ASSERT_TRUE(controller->form().murvaleContainerView->isTransitioning());
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(200, 200));
    // No value means that not even an empty path list was made, so the click never began a stroke.
    EXPECT_FALSE(board->record().newPathArray.has_value());
}
