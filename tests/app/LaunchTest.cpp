#include "AppFixture.h"
#include "ScrollIndicator.h"
#include "ShownColor.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

bool isInContainer(const MurvaleAppDelegate& controller, QWidget* view) {
    return controller.form().murvaleContainerView->subviews().contains(view);
}

} // namespace

class Launch : public AppFixture {};

TEST_F(Launch, PutsTheViewsInPlaceWithTheLaunchViewOnTop) {
    const auto subviews = controller->form().murvaleContainerView->subviews();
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
    EXPECT_EQ(shownBrightness(board->layer().image(), 160, 240), 0);
}

TEST_F(Launch, TimeLineFadesTheLaunchViewThenHintsThatThePanelScrolls) {
    runLoop.advanceBy(0.49);
    EXPECT_TRUE(isInContainer(*controller, controller->form().launchView));

    runLoop.advanceBy(0.01);
    EXPECT_FALSE(isInContainer(*controller, controller->form().launchView)) << "removed at once";
    const auto* fade =
        controller->form().murvaleContainerView->animationForKey(TransitionView::kAnimationKey);
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->type, TransitionType::Fade);
    EXPECT_DOUBLE_EQ(fade->duration, 0.8);
    QCoreApplication::processEvents();
    EXPECT_TRUE(controller->form().murvaleContainerView->isTransitioning());
    EXPECT_FALSE(controller->form().murvaleContainerView->isUserInteractionEnabled());
    finish(fade->animation);
    EXPECT_FALSE(controller->form().murvaleContainerView->isTransitioning());
    EXPECT_TRUE(controller->form().murvaleContainerView->isUserInteractionEnabled());

    runLoop.advanceBy(1.0); // t = 1.5
    ASSERT_TRUE(scrollAnimation());
    EXPECT_EQ(scrollAnimation()->endValue().toInt(), 98);
    finish(scrollAnimation());
    EXPECT_EQ(controller->form().scrollView1->verticalScrollBar()->value(), 98);

    runLoop.advanceBy(0.5); // t = 2.0
    EXPECT_EQ(scrollAnimation()->endValue().toInt(), 0);
    finish(scrollAnimation());
    EXPECT_EQ(controller->form().scrollView1->verticalScrollBar()->value(), 0);

    const int flashes = scrollIndicator()->flashCount();
    runLoop.advanceBy(0.5); // t = 2.5
    EXPECT_EQ(scrollIndicator()->flashCount(), flashes + 1);
    EXPECT_EQ(runLoop.pendingCallCount(), 0u);
}

TEST_F(Launch, PanelSlidesByItsOwnWidthAndBack) {
    settleLaunch();
    for (const int width : {60, 100}) {
        SCOPED_TRACE(width);
        controller->form().mainToolView->resize(width, 480);
        controller->hidePanel();
        controller->hidePanel();
        QPropertyAnimation* slide = panelAnimation();
        ASSERT_TRUE(slide);
        EXPECT_EQ(slide->duration(), 500);
        EXPECT_EQ(slide->endValue().toPoint(), QPoint(-width, 0));
        finish(slide);
        EXPECT_EQ(controller->form().mainToolView->pos(), QPoint(-width, 0));
        controller->showPanel();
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
    controller->hideProgressView();
    EXPECT_FALSE(isInContainer(*controller, controller->form().progressView));
    controller->showProgressView();
    controller->showProgressView();
    const auto subviews = controller->form().murvaleContainerView->subviews();
    EXPECT_EQ(subviews.count(controller->form().progressView), 1);
    EXPECT_EQ(subviews.back(), controller->form().progressView);
    EXPECT_EQ(controller->form().progressView->geometry(), QRect(60, 0, 260, 480));
    controller->hideProgressView();
    EXPECT_FALSE(isInContainer(*controller, controller->form().progressView));
}

TEST_F(Launch, DuringTheFadeTheBoardTakesNoTouches) {
    runLoop.advanceBy(0.5);
    QCoreApplication::processEvents();
    ASSERT_TRUE(controller->form().murvaleContainerView->isTransitioning());
    QTest::mouseClick(board, Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_FALSE(board->record().newPathArray.has_value());
}
