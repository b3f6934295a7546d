// The transition view on real widgets (offscreen platform). Animations are started by letting the
// event loop take one pass and are brought to their ends by hand, so no test waits on the clock.

#include "TransitionView.h"

#include "FadeOverlay.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTabletEvent>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

const QString kKey = TransitionView::kAnimationKey;

// Counts the input that reaches it.
class InputCounter : public QWidget {
public:
    // Qt delivers touch events only to widgets that carry this attribute. Without it touchBegins
    // would stay 0 even after the transition, and the touch row of the input test could not tell
    // blocked from unsupported.
    explicit InputCounter(QWidget* parent) : QWidget(parent) {
        setAttribute(Qt::WA_AcceptTouchEvents);
    }

    int mousePresses = 0;
    int touchBegins = 0;
    int tabletPresses = 0;
    int wheels = 0;

protected:
    // Counting happens in event(), the widget's single entry point, so an event that an event
    // filter swallows is not counted. Types not named here keep QWidget's own handling, which
    // painting and showing depend on.
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
            ++mousePresses;
            break;
        case QEvent::TouchBegin:
            ++touchBegins;
            break;
        case QEvent::TabletPress:
            ++tabletPresses;
            break;
        case QEvent::Wheel:
            ++wheels;
            break;
        // Accepted but not counted, so that one press and release, or one touch from begin to end,
        // adds exactly 1.
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::MouseButtonRelease:
        case QEvent::TabletRelease:
            break;
        default:
            return QWidget::event(event);
        }
        // Accepting keeps the event here. An ignored mouse, tablet or wheel event would be passed
        // on to the parent widget.
        event->accept();
        return true;
    }
};

// Records each report with the view's state at that moment.
class RecordingDelegate : public TransitionViewDelegate {
public:
    // The two flags are copied while the report is being made. Reading them from the view later
    // would show its final state, not the one the delegate was told about.
    struct Report {
        std::string name;
        TransitionView* view;
        bool transitioning;
        bool userInteraction;
    };

    // The report is recorded before the hook runs. If the hook cancels the transition, the nested
    // "cancel" therefore lands after "start" in the list.
    void transitionViewDidStart(TransitionView* view) override {
        record("start", view);
        if (onStart)
            onStart(view);
    }
    void transitionViewDidFinish(TransitionView* view) override {
        record("finish", view);
        if (onFinish)
            onFinish(view);
    }
    void transitionViewDidCancel(TransitionView* view) override { record("cancel", view); }

    std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const Report& report : reports)
            result.push_back(report.name);
        return result;
    }

    std::vector<Report> reports;
    std::function<void(TransitionView*)> onStart;
    std::function<void(TransitionView*)> onFinish;

private:
    void record(const char* name, TransitionView* view) {
        reports.push_back({name, view, view->isTransitioning(), view->isUserInteractionEnabled()});
    }
};

using Names = std::vector<std::string>;

// The window's container as the application sets it up: the board, the tool panel and, on top,
// the launch view.
class TransitionViewTest : public testing::Test {
protected:
    // Children stack in the order they are created, so subviews() begins as board, panel, launch,
    // and later expectations count on those indexes 0, 1, 2. The launch view is opaque and covers
    // the whole container, so a grab with it differs from one without it.
    void SetUp() override {
        view.resize(320, 480);
        board = new InputCounter(&view);
        board->setGeometry(0, 0, 320, 480);
        panel = new QPushButton("panel", &view);
        panel->setGeometry(0, 0, 60, 480);
        QObject::connect(panel, &QPushButton::clicked, [this] { ++panelClicks; });
        launch = new QLabel(&view);
        launch->setGeometry(0, 0, 320, 480);
        launch->setAutoFillBackground(true);
        launch->setPalette(QPalette(Qt::yellow));
        view.setDelegate(&delegate);
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }

    // Takes the launch view out with nothing in its place, leaving board and panel. The 0.8 s
    // request is only made here. A test has to call letItStart() before the transition counts as
    // running.
    void fadeOutLaunchView() {
        view.replaceSubviewWithSubviewTransitionDirectionDuration(
            launch, nullptr, TransitionType::Fade, std::nullopt, 0.8);
        takeOwnership(launch);
    }
    // A view that left the container is the test's to delete.
    void takeOwnership(QWidget* removed) {
        // A widget that still has a parent will be deleted by that parent, so holding it here as
        // well would delete it twice. This also covers a request that left the widget where it
        // was.
        if (!removed->parentWidget())
            removedViews.emplace_back(removed);
    }
    // Null when no transition is requested or running. The entry goes away at a finish or a
    // cancel, so tests call this again, or copy what they need, instead of keeping the pointer.
    const TransitionView::Animation* held() const { return view.animationForKey(kKey); }
    // The start is queued for the next pass of the event loop.
    static void letItStart() { QCoreApplication::sendPostedEvents(); }
    // Setting the time to the full duration makes the running animation finish inside the call, so
    // the finish report has been made when this returns. The animation pointer is fetched first
    // because the entry behind held() disappears on the way. A failed assertion leaves only this
    // helper, not the test that called it.
    void bringToEnd() {
        ASSERT_NE(held(), nullptr);
        QPropertyAnimation* animation = held()->animation;
        animation->setCurrentTime(animation->duration());
    }
    // Objects given to deleteLater() are not destroyed by the plain sendPostedEvents() call in
    // letItStart(). Naming the DeferredDelete type forces it, so a test can look at a retired
    // overlay first and see it gone afterwards.
    static void deleteRetired() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Members are destroyed in reverse order, so the view goes while its delegate still exists.
    // The raw child pointers below own nothing: the view deletes its children, and removedViews
    // deletes those that left it.
    RecordingDelegate delegate;
    TransitionView view;
    InputCounter* board = nullptr;
    QPushButton* panel = nullptr;
    QLabel* launch = nullptr;
    int panelClicks = 0;
    std::vector<std::unique_ptr<QWidget>> removedViews;
};

TEST_F(TransitionViewTest, LaunchFadeRemovesTheViewAtOnceAndFadesItsSnapshotOut) {
    // Taken while the launch view is still in place. The same picture must come back after the
    // removal, which only works if the overlay paints a snapshot of the old look.
    const QImage before = view.grab().toImage();
    fadeOutLaunchView();

    EXPECT_EQ(launch->parentWidget(), nullptr);
    EXPECT_EQ(view.subviews(), (QList<QWidget*>{board, panel}));
    // Requested, not started: the start is the animation's to report.
    EXPECT_FALSE(view.isTransitioning());
    EXPECT_TRUE(delegate.reports.empty());

    const TransitionView::Animation* animation = held();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->type, TransitionType::Fade);
    EXPECT_EQ(animation->subtype, std::nullopt);
    EXPECT_EQ(animation->duration, 0.8);
    EXPECT_EQ(animation->animation->duration(), 800);
    EXPECT_EQ(animation->animation->startValue().toDouble(), 1.0);
    EXPECT_EQ(animation->animation->endValue().toDouble(), 0.0);
    // The overlay is the topmost child and shows the look from before the change.
    QWidget* overlay = view.transitionOverlay();
    ASSERT_NE(overlay, nullptr);
    // The point lies to the right of the 60 pixel wide panel, so the board is the expected hit.
    // Getting it although the overlay is on top shows that the overlay is passed over in hit
    // testing.
    EXPECT_EQ(view.childAt(200, 200), board);
    EXPECT_EQ(qobject_cast<QWidget*>(view.children().back()), overlay);
    EXPECT_EQ(view.grab().toImage(), before);

    letItStart();
    EXPECT_TRUE(view.isTransitioning());
    EXPECT_FALSE(view.isUserInteractionEnabled());
    EXPECT_EQ(delegate.names(), (Names{"start"}));

    bringToEnd();
    EXPECT_FALSE(view.isTransitioning());
    EXPECT_TRUE(view.isUserInteractionEnabled());
    EXPECT_EQ(delegate.names(), (Names{"start", "finish"}));
    EXPECT_EQ(held(), nullptr);
    EXPECT_EQ(view.transitionOverlay(), nullptr);
    // The overlay has already been dropped from the view, but its deletion is only queued. That is
    // why the raw pointer can still be wrapped here, and why it turns null only after
    // deleteRetired().
    QPointer<QWidget> retired = overlay;
    deleteRetired();
    EXPECT_TRUE(retired.isNull());
    EXPECT_NE(view.grab().toImage(), before);
}

TEST_F(TransitionViewTest, FadeRunsOnTheEaseInEaseOutCurve) {
    fadeOutLaunchView();
    letItStart();
    QPropertyAnimation* animation = held()->animation;
    const QEasingCurve curve = animation->easingCurve();
    // A spline with control points (0.42, 0) and (0.58, 1) is not the same curve as Qt's built-in
    // InOutQuad or InOutCubic, so the type and the points are both checked.
    EXPECT_EQ(curve.type(), QEasingCurve::BezierSpline);
    EXPECT_EQ(curve.toCubicSpline(),
              (QList<QPointF>{QPointF(0.42, 0.0), QPointF(0.58, 1.0), QPointF(1.0, 1.0)}));

    auto* overlay = qobject_cast<FadeOverlay*>(view.transitionOverlay());
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->opacity(), 1.0);
    struct Row {
        int milliseconds;
        double opacity;
    };
    // 1 - y of the Bézier at x = t / 0.8 s.
    const Row rows[] = {{200, 1.0 - 0.129162}, {400, 0.5}, {600, 0.129162}};
    // 200 ms of 800 is x = 0.25, where the curve has y = 0.129162, leaving an opacity of 0.870838.
    // The curve is symmetric about its middle, so 600 ms leaves 0.129162 and 400 ms exactly half.
    // Time is set by hand and stops short of 800, so the transition is still running after the
    // loop.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.milliseconds);
        animation->setCurrentTime(row.milliseconds);
        EXPECT_NEAR(overlay->opacity(), row.opacity, 1e-3);
    }
    EXPECT_TRUE(view.isTransitioning());
}

TEST_F(TransitionViewTest, NoInputReachesTheContainerWhileTheTransitionRuns) {
    const std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice());
    const QPoint onBoard(200, 200);
    struct Row {
        const char* name;
        std::function<void()> send;
        std::function<int()> count;
    };
    // Each row has its own counter, and the same rows are sent twice: during the transition and
    // after it. The counters are not reset in between, so 0 followed by exactly 1 also shows that
    // blocked input is dropped and not delivered later.
    const Row rows[] = {
        {"mouse click on the button", [&] { QTest::mouseClick(panel, Qt::LeftButton); },
         [&] { return panelClicks; }},
        {"mouse press through the window",
         [&] {
             // Sent to the window, so Qt itself looks for the widget under the point. The release
             // ends the mouse grab that a press begins, which would otherwise carry over into the
             // next row.
             QTest::mousePress(view.windowHandle(), Qt::LeftButton, {}, onBoard);
             QTest::mouseRelease(view.windowHandle(), Qt::LeftButton, {}, onBoard);
         },
         [&] { return board->mousePresses; }},
        {"touch",
         [&] {
             // The temporary sequence sends its event when it is destroyed at the end of the
             // statement. Press and release are therefore two separate events, which a single
             // chained statement would not give.
             QTest::touchEvent(&view, touchScreen.get()).press(0, onBoard);
             QTest::touchEvent(&view, touchScreen.get()).release(0, onBoard);
         },
         [&] { return board->touchBegins; }},
        {"tablet",
         [&] {
             QTabletEvent press(QEvent::TabletPress, QPointingDevice::primaryPointingDevice(),
                                onBoard, board->mapToGlobal(onBoard), 0.5, 0, 0, 0, 0, 0, {},
                                Qt::LeftButton, Qt::LeftButton);
             // Delivered straight to the board with no search for a target widget. An overlay
             // lying on top could not stop this event, so the block has to work on the children
             // too.
             QApplication::sendEvent(board, &press);
         },
         [&] { return board->tabletPresses; }},
        {"wheel",
         [&] {
             QWheelEvent wheel(onBoard, board->mapToGlobal(onBoard), {}, QPoint(0, 120), {}, {},
                               Qt::NoScrollPhase, false);
             QApplication::sendEvent(board, &wheel);
         },
         [&] { return board->wheels; }},
    };

    fadeOutLaunchView();
    letItStart();
    ASSERT_TRUE(view.isTransitioning());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.send();
        EXPECT_EQ(row.count(), 0);
    }
    // Shut out, not disabled: the children keep their look.
    EXPECT_TRUE(board->isEnabled());
    EXPECT_TRUE(panel->isEnabled());

    bringToEnd();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.send();
        EXPECT_EQ(row.count(), 1);
    }
}

TEST_F(TransitionViewTest, RequestWhileTransitioningChangesNothing) {
    fadeOutLaunchView();
    letItStart();
    // A copy, not the pointer, so the comparison below still has the first animation to compare
    // with if the entry were replaced.
    const TransitionView::Animation running = *held();
    QWidget fresh;

    // Each part of this request differs from the running fade: the old view, the new view, the
    // type and the duration. If any of it were carried out, one of the checks below would notice.
    view.replaceSubviewWithSubviewTransitionDirectionDuration(panel, &fresh, TransitionType::Push,
                                                              TransitionDirection::FromLeft, 0.3);

    EXPECT_EQ(view.subviews(), (QList<QWidget*>{board, panel}));
    EXPECT_EQ(fresh.parentWidget(), nullptr);
    EXPECT_EQ(held()->animation, running.animation);
    EXPECT_EQ(held()->type, TransitionType::Fade);
    EXPECT_EQ(delegate.names(), (Names{"start"}));
}

TEST_F(TransitionViewTest, SecondRequestBeforeTheStartIsCarriedOutAndReplacesTheFirst) {
    fadeOutLaunchView();
    // Tracked from before the second request, which has to retire this overlay. Otherwise two
    // snapshots would lie over the container.
    QPointer<QWidget> firstOverlay = view.transitionOverlay();
    auto* fresh = new QWidget;
    view.replaceSubviewWithSubviewTransitionDirectionDuration(panel, fresh, TransitionType::Push,
                                                              TransitionDirection::FromLeft, 0.3);
    takeOwnership(panel);

    EXPECT_EQ(view.subviews(), (QList<QWidget*>{board, fresh}));
    EXPECT_EQ(held()->type, TransitionType::Push);
    EXPECT_EQ(held()->subtype, TransitionDirection::FromLeft);
    EXPECT_EQ(held()->animation->duration(), 300);
    deleteRetired();
    EXPECT_TRUE(firstOverlay.isNull());

    letItStart();
    bringToEnd();
    // One start, not two: the start queued for the first request must not be reported once the
    // second has replaced it. No cancel is reported either, because the first never began.
    EXPECT_EQ(delegate.names(), (Names{"start", "finish"}));
    EXPECT_TRUE(view.isUserInteractionEnabled());
}

TEST_F(TransitionViewTest, WithNoSubviewToReplaceTheAnimationStillRuns) {
    QWidget elsewhere;
    auto* stranger = new QWidget(&elsewhere);
    struct Row {
        const char* name;
        QWidget* oldView;
    };
    const Row rows[] = {{"old is nothing", nullptr}, {"old is in another view", stranger}};
    // Each row runs through to its end, since a request made during a transition is ignored. No
    // subview is changed, so both rows expect the same three.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        delegate.reports.clear();
        view.replaceSubviewWithSubviewTransitionDirectionDuration(
            row.oldView, nullptr, TransitionType::Fade, std::nullopt, 0.8);

        EXPECT_EQ(view.subviews(), (QList<QWidget*>{board, panel, launch}));
        EXPECT_EQ(stranger->parentWidget(), &elsewhere);
        letItStart();
        EXPECT_TRUE(view.isTransitioning());
        bringToEnd();
        EXPECT_FALSE(view.isTransitioning());
        EXPECT_EQ(delegate.names(), (Names{"start", "finish"}));
    }
}

TEST_F(TransitionViewTest, NewViewTakesTheOldViewsPlace) {
    auto* fresh = new QWidget;
    view.replaceSubviewWithSubviewTransitionDirectionDuration(panel, fresh, TransitionType::Fade,
                                                              std::nullopt, 0.8);
    takeOwnership(panel);

    EXPECT_EQ(view.subviews(), (QList<QWidget*>{board, fresh, launch}));
    // Nobody called show() on the new widget. A child added to a visible parent stays hidden in Qt
    // until it is shown, so the view has to do that itself.
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(TransitionViewTest, NewViewWithoutAPlaceGoesOnTop) {
    auto* fresh = new QWidget;
    view.replaceSubviewWithSubviewTransitionDirectionDuration(nullptr, fresh, TransitionType::Fade,
                                                              std::nullopt, 0.8);

    // subviews() leaves the overlay out, so the new view is last in this list although it is not
    // the last child.
    EXPECT_EQ(view.subviews(), (QList<QWidget*>{board, panel, launch, fresh}));
    // Under the overlay all the same.
    EXPECT_EQ(qobject_cast<QWidget*>(view.children().back()), view.transitionOverlay());
}

TEST_F(TransitionViewTest, NewViewWithASuperviewStaysWhereItIs) {
    QWidget elsewhere;
    auto* inOtherView = new QWidget(&elsewhere);
    struct Row {
        const char* name;
        QWidget* newView;
        QWidget* superview;
        QList<QWidget*> subviewsAfter;
    };
    // The second row's new view is already this view's bottom subview; it is not moved up into
    // the panel's place.
    const Row rows[] = {{"in another view", inOtherView, &elsewhere, {board, launch}},
                        {"in this view", board, &view, {board, launch}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The previous row's request was never started. Dropping it gives each row a clean state
        // without any report.
        view.cancelTransition();
        // Skipped in the first row, where the panel is still in place. In the second it restores
        // board, panel, launch, since the first row took the panel out.
        if (panel->parentWidget() != &view)
            view.insertSubviewAtIndex(panel, 1);
        view.replaceSubviewWithSubviewTransitionDirectionDuration(
            panel, row.newView, TransitionType::Fade, std::nullopt, 0.8);

        EXPECT_EQ(row.newView->parentWidget(), row.superview);
        EXPECT_EQ(view.subviews(), row.subviewsAfter);
        EXPECT_EQ(panel->parentWidget(), nullptr);
    }
    // The last row left the panel without a parent. Putting it back makes the view its owner
    // again, so it is deleted with the view.
    view.insertSubviewAtIndex(panel, 1);
}

TEST_F(TransitionViewTest, OnlyDirectedTypesTakeTheDirectionAsSubtype) {
    struct Row {
        const char* name;
        TransitionType type;
        std::optional<TransitionDirection> direction;
        std::optional<TransitionDirection> subtype;
    };
    const Row rows[] = {
        {"fade ignores a direction", TransitionType::Fade, TransitionDirection::FromLeft,
         std::nullopt},
        {"move in", TransitionType::MoveIn, TransitionDirection::FromRight,
         TransitionDirection::FromRight},
        {"push", TransitionType::Push, TransitionDirection::FromTop, TransitionDirection::FromTop},
        {"reveal", TransitionType::Reveal, TransitionDirection::FromBottom,
         TransitionDirection::FromBottom},
        {"push without a direction", TransitionType::Push, std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // With no old and no new view the subviews stay untouched, and only the animation's
        // settings are under test. The cancel at the end of the loop clears the entry for the next
        // row.
        view.replaceSubviewWithSubviewTransitionDirectionDuration(nullptr, nullptr, row.type,
                                                                  row.direction, 0.25);
        ASSERT_NE(held(), nullptr);
        EXPECT_EQ(held()->type, row.type);
        EXPECT_EQ(held()->subtype, row.subtype);
        EXPECT_EQ(held()->duration, 0.25);
        EXPECT_EQ(held()->animation->duration(), 250);
        EXPECT_EQ(held()->animation->easingCurve().type(), QEasingCurve::BezierSpline);
        view.cancelTransition();
    }
}

TEST_F(TransitionViewTest, InteractionOffAtTheStartStaysOffAfterTheEnd) {
    struct Row {
        const char* name;
        std::function<void()> end;
        const char* report;
    };
    const Row rows[] = {
        {"finished", [this] { bringToEnd(); }, "finish"},
        {"cancelled", [this] { view.cancelTransition(); }, "cancel"},
    };
    // Set before any transition. The view has to go back to the value it had at the start, not
    // simply switch interaction on when the transition ends.
    view.setUserInteractionEnabled(false);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        delegate.reports.clear();
        view.replaceSubviewWithSubviewTransitionDirectionDuration(
            nullptr, nullptr, TransitionType::Fade, std::nullopt, 0.8);
        letItStart();
        row.end();
        EXPECT_EQ(delegate.names(), (Names{"start", row.report}));
        EXPECT_FALSE(view.isUserInteractionEnabled());
        // The transition is over by now, so this click is held back by the setting alone.
        QTest::mouseClick(panel, Qt::LeftButton);
        EXPECT_EQ(panelClicks, 0);
    }
}

TEST_F(TransitionViewTest, CancelEndsTheTransitionAndReportsACancelNeverAFinish) {
    fadeOutLaunchView();
    letItStart();
    QPointer<QPropertyAnimation> animation = held()->animation;
    QPointer<QWidget> overlay = view.transitionOverlay();

    view.cancelTransition();
    EXPECT_FALSE(view.isTransitioning());
    EXPECT_TRUE(view.isUserInteractionEnabled());
    EXPECT_EQ(held(), nullptr);
    // Hidden at once but not yet deleted, so the guarded pointer may still be used. Waiting for
    // the deferred deletion would leave the old picture on screen.
    EXPECT_FALSE(overlay->isVisible());
    deleteRetired();
    EXPECT_TRUE(animation.isNull());
    EXPECT_TRUE(overlay.isNull());
    // The subviews stay changed.
    EXPECT_EQ(view.subviews(), (QList<QWidget*>{board, panel}));

    // The second call finds nothing to end and must add no report, so the list below still holds a
    // single cancel.
    view.cancelTransition();
    EXPECT_EQ(delegate.names(), (Names{"start", "cancel"}));
    EXPECT_FALSE(delegate.reports[1].transitioning);
    EXPECT_TRUE(delegate.reports[1].userInteraction);
}

TEST_F(TransitionViewTest, CancelWithNothingRunningDoesNothing) {
    view.cancelTransition();
    EXPECT_TRUE(delegate.reports.empty());
    EXPECT_TRUE(view.isUserInteractionEnabled());
}

TEST_F(TransitionViewTest, CancelBeforeTheStartDropsTheRequestWithoutReports) {
    fadeOutLaunchView();
    view.cancelTransition();
    // Runs the pass in which the dropped request would have started. Without it the test would
    // pass even if the queued start were still alive.
    letItStart();

    EXPECT_FALSE(view.isTransitioning());
    EXPECT_TRUE(delegate.reports.empty());
    EXPECT_EQ(view.subviews(), (QList<QWidget*>{board, panel}));
}

TEST_F(TransitionViewTest, DelegateSeesTheStateOfEachMoment) {
    fadeOutLaunchView();
    letItStart();
    bringToEnd();

    // Fatal on a mismatch, because the lines below index both reports. The flags show the order
    // inside the view: interaction is already off when the start is reported, and both flags are
    // already back when the finish is.
    ASSERT_EQ(delegate.reports.size(), 2u);
    EXPECT_EQ(delegate.reports[0].view, &view);
    EXPECT_TRUE(delegate.reports[0].transitioning);
    EXPECT_FALSE(delegate.reports[0].userInteraction);
    EXPECT_EQ(delegate.reports[1].view, &view);
    EXPECT_FALSE(delegate.reports[1].transitioning);
    EXPECT_TRUE(delegate.reports[1].userInteraction);
}

TEST_F(TransitionViewTest, DelegateMayRequestTheNextTransitionWhenOneFinishes) {
    delegate.onFinish = [this](TransitionView* transitionView) {
        delegate.onFinish = nullptr;
        transitionView->replaceSubviewWithSubviewTransitionDirectionDuration(
            panel, nullptr, TransitionType::Fade, std::nullopt, 0.5);
        takeOwnership(panel);
    };
    fadeOutLaunchView();
    letItStart();
    bringToEnd();

    EXPECT_EQ(view.subviews(), (QList<QWidget*>{board}));
    // The hook made this request from inside the finish report. It is accepted only because the
    // view has already left its transitioning state by then; otherwise it would be ignored like
    // any request during a transition. It is held but not started, so it needs its own pass and
    // its own end.
    ASSERT_NE(held(), nullptr);
    EXPECT_EQ(held()->duration, 0.5);
    letItStart();
    bringToEnd();
    EXPECT_EQ(delegate.names(), (Names{"start", "finish", "start", "finish"}));
}

TEST_F(TransitionViewTest, DelegateMayCancelAsSoonAsItHearsOfTheStart) {
    // The cancel arrives while the view is still inside its start. Whatever the view does after
    // reporting must cope with the animation and overlay having been retired in the meantime.
    delegate.onStart = [](TransitionView* transitionView) { transitionView->cancelTransition(); };
    fadeOutLaunchView();
    letItStart();
    deleteRetired();

    EXPECT_EQ(delegate.names(), (Names{"start", "cancel"}));
    EXPECT_FALSE(view.isTransitioning());
    EXPECT_TRUE(view.isUserInteractionEnabled());
    EXPECT_EQ(held(), nullptr);
}

TEST_F(TransitionViewTest, WorksWithoutADelegateOrWithOneThatAnswersNothing) {
    // The delegate's base class can be created as it is, so an implementer overrides only the
    // reports it wants.
    TransitionViewDelegate silent;
    TransitionViewDelegate* const delegates[] = {nullptr, &silent};
    for (TransitionViewDelegate* answering : delegates) {
        view.setDelegate(answering);
        EXPECT_EQ(view.delegate(), answering);
        view.replaceSubviewWithSubviewTransitionDirectionDuration(
            nullptr, nullptr, TransitionType::Fade, std::nullopt, 0.8);
        letItStart();
        EXPECT_TRUE(view.isTransitioning());
        bringToEnd();
        EXPECT_FALSE(view.isTransitioning());
        EXPECT_TRUE(view.isUserInteractionEnabled());
    }
}

TEST_F(TransitionViewTest, DurationsThatAreNotPositiveEndInThePassTheyStart) {
    // NaN compares false with everything, so a check such as duration <= 0 would miss it. All
    // three values must be stored as 0.0.
    const double durations[] = {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()};
    for (double duration : durations) {
        SCOPED_TRACE(duration);
        delegate.reports.clear();
        view.replaceSubviewWithSubviewTransitionDirectionDuration(
            nullptr, nullptr, TransitionType::Fade, std::nullopt, duration);
        EXPECT_EQ(held()->duration, 0.0);
        // A single pass has to bring both reports, the start first. bringToEnd() is not called, as
        // there is nothing left to advance.
        letItStart();
        EXPECT_EQ(delegate.names(), (Names{"start", "finish"}));
        EXPECT_FALSE(view.isTransitioning());
        EXPECT_TRUE(view.isUserInteractionEnabled());
    }
}

TEST_F(TransitionViewTest, DestroyingTheViewDuringATransitionReportsNothing) {
    // A separate view, because the fixture's own cannot be destroyed early. It shares the
    // recording delegate, so a late report from it would show up in the same list.
    auto doomed = std::make_unique<TransitionView>();
    doomed->resize(100, 100);
    doomed->setDelegate(&delegate);
    doomed->replaceSubviewWithSubviewTransitionDirectionDuration(
        nullptr, new QWidget, TransitionType::Fade, std::nullopt, 0.8);
    letItStart();
    ASSERT_EQ(delegate.names(), (Names{"start"}));
    doomed.reset();
    // Both kinds of queued event are flushed after the destruction, so a leftover finish or cancel
    // would have had its chance to arrive.
    letItStart();
    deleteRetired();
    EXPECT_EQ(delegate.names(), (Names{"start"}));
    // Its input filter went with it.
    QTest::mouseClick(panel, Qt::LeftButton);
    EXPECT_EQ(panelClicks, 1);
}

TEST_F(TransitionViewTest, InsertingAtAnIndexFollowsTheStackingOrder) {
    struct Row {
        const char* name;
        int index;
        int expectedIndex;
    };
    const Row rows[] = {
        {"bottom", 0, 0}, {"middle", 2, 2}, {"past the end", 99, 3}, {"negative", -5, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Destroyed at the end of each pass, which also takes it out of the view. Each row
        // therefore starts from the three original subviews and finds four after inserting.
        // Indexes are clamped to that range: 99 becomes 3 and -5 becomes 0.
        auto fresh = std::make_unique<QWidget>();
        view.insertSubviewAtIndex(fresh.get(), row.index);
        const QList<QWidget*> subviews = view.subviews();
        ASSERT_EQ(subviews.size(), 4);
        EXPECT_EQ(subviews.indexOf(fresh.get()), row.expectedIndex);
        EXPECT_TRUE(fresh->isVisible());
    }
}

TEST_F(TransitionViewTest, InsertingMovesASubviewAndKeepsTheOverlayOnTop) {
    fadeOutLaunchView();
    // The launch view is gone, so the board moves within a list of two. With the board taken out
    // only the panel remains, and index 5 is clamped to the place after it. The overlay does not
    // count as a place.
    view.insertSubviewAtIndex(board, 5);
    EXPECT_EQ(view.subviews(), (QList<QWidget*>{panel, board}));
    EXPECT_EQ(qobject_cast<QWidget*>(view.children().back()), view.transitionOverlay());
    EXPECT_EQ(view.childAt(200, 200), board);
}

TEST_F(TransitionViewTest, InsertedViewHiddenOnPurposeStaysHidden) {
    auto* hidden = new QWidget;
    // A new widget is not visible either, but Qt remembers an explicit hide(). The view has to
    // tell the two apart: it shows an inserted widget that was never hidden and leaves this one
    // alone.
    hidden->hide();
    view.insertSubviewAtIndex(hidden, 0);
    EXPECT_EQ(hidden->parentWidget(), &view);
    EXPECT_FALSE(hidden->isVisible());
}

TEST_F(TransitionViewTest, RemovedViewShowsAgainWhenPutBack) {
    fadeOutLaunchView();
    letItStart();
    bringToEnd();
    // Released before the slot is popped, since popping would delete the widget. From here on it
    // belongs to nobody until the view adopts it again.
    QWidget* putBack = removedViews.back().release();
    removedViews.pop_back();
    ASSERT_EQ(putBack, launch);
    view.replaceSubviewWithSubviewTransitionDirectionDuration(nullptr, launch, TransitionType::Fade,
                                                              std::nullopt, 0.8);
    EXPECT_EQ(view.subviews(), (QList<QWidget*>{board, panel, launch}));
    // Taking the widget out made it invisible. That must not count as hidden on purpose, or it
    // would stay hidden on its return.
    EXPECT_TRUE(launch->isVisible());
}

} // namespace
