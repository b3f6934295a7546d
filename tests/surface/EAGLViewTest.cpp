/*
 * These tests drive a real view over a real GL context and compare what it reports with what GL
 * and the presented image hold. A test creates a board, changes its bounds, pixel scale or
 * contents, and then reads GL state back or looks at the layer's image after a swap. The GL
 * queries answer for whichever context is current on the thread, so they rely on creation leaving
 * the view's own context current. Subclasses and a helper thread bring about the cases a plain
 * view does not give: a chosen or missing context, a context busy elsewhere, and a record of
 * repaints.
 */
#include "EAGLView.h"

#include "GLReadBack.h"
#include "LogCapture.h"
#include "ShownColor.h"

#include <QColor>
#include <QCoreApplication>
#include <QPaintEvent>
#include <condition_variable>
#include <gtest/gtest.h>
#include <limits>
#include <mutex>
#include <thread>

namespace {

// In points. The sizes expected below follow from it: at pixel scale 1 a point is a pixel, at 2
// the same board is 640 x 960 pixels.
constexpr Rect kBoard{0, 0, 320, 480};

// Counts the resize notices, so a test can tell a recreated surface from one left alone, and a
// failed recreation from a successful one.
struct CountingDelegate : EAGLViewDelegate {
    int resizes = 0;
    EAGLView* lastView = nullptr;
    void didResizeEAGLSurfaceForView(EAGLView* view) override {
        ++resizes;
        lastView = view;
    }
};

// Keeps a context current on a thread of its own, which makes EGL refuse to make it current on
// any other thread: the one real way to make "cannot be made current" happen.
class ContextHeldElsewhere {
public:
    // Returns only once the thread has tried to take the context, so the caller can go straight on
    // to the call that should fail. The context must not be current on the calling thread, or the
    // new thread could not take it either.
    explicit ContextHeldElsewhere(EAGLContext* context)
        : thread_([this, context] {
              EAGLContext::setCurrentContext(context);
              std::unique_lock lock(mutex_);
              held_ = true;
              changed_.notify_all();
              // Waiting gives up the mutex, which lets the constructor wake and see held_. The
              // predicate keeps a spurious wake-up from ending the hold early.
              changed_.wait(lock, [this] { return release_; });
              // A context is current per thread, so this same thread has to let it go.
              EAGLContext::setCurrentContext(nullptr);
          }) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return held_; });
    }
    // After this returns the thread has ended and the context can be made current elsewhere again.
    ~ContextHeldElsewhere() {
        {
            // The lock ends with this block. Joining while still holding it would deadlock,
            // because the thread needs the mutex to come back from its wait.
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    bool release_ = false;
    // Declared last because members are initialised in this order: the thread starts at once and
    // uses the mutex, the condition and both flags.
    std::thread thread_;
};

// A view whose context comes from the test.
class InjectedContextView : public EAGLView {
public:
    using EAGLView::EAGLView;
    // Owned here until makeContext hands it on, and null from then on.
    std::unique_ptr<EAGLContext> injected;
    // Optional. Called from within makeContext, so a test can interfere at the last moment before
    // the view receives the context.
    std::function<void(EAGLContext*)> beforeCreation;

    // Only constructs the view. Creation proper waits for init, which leaves the test time to set
    // a hook or a delegate. A null context is allowed and stands for one that could not be
    // created.
    static std::unique_ptr<InjectedContextView> make(std::unique_ptr<EAGLContext> context) {
        auto view = std::make_unique<InjectedContextView>(Key{}, nullptr);
        view->injected = std::move(context);
        return view;
    }
    bool init(Rect frame) {
        return initWithFramePixelFormatDepthFormatPreserveBackbuffer(frame, kDefaultPixelFormat, 0,
                                                                     true);
    }

protected:
    // Moves the context out, so a second call would return null.
    std::unique_ptr<EAGLContext> makeContext() override {
        if (beforeCreation)
            beforeCreation(injected.get());
        return std::move(injected);
    }
};

// Uses EXPECT because a gtest ASSERT cannot return a value; on failure the caller gets null. On
// success the view's context is current on return.
std::unique_ptr<EAGLView> makeBoard() {
    auto view = EAGLView::createWithFramePixelFormatDepthFormatPreserveBackbuffer(
        kBoard, GL_RGB565_OES, 0, true);
    EXPECT_TRUE(view);
    return view;
}

// Needs the view's context current, and leaves the view's renderbuffer bound afterwards. The
// result stays 0 if GL refuses the query.
GLint renderbufferParameter(const EAGLView& view, GLenum name) {
    GLint value = 0;
    view.context()->oes().glBindRenderbufferOES(GL_RENDERBUFFER_OES, view.renderbuffer());
    view.context()->oes().glGetRenderbufferParameterivOES(GL_RENDERBUFFER_OES, name, &value);
    return value;
}

// Reads the last presented image, not the renderbuffer, so drawing shows up here only after a
// swap. Rows count from the top, while glScissor counts from the bottom.
QColor imagePixel(const EAGLView& view, int x, int yFromTop) {
    return shownColor(view.layer().image(), x, yFromTop);
}

} // namespace

// Nothing is called between creation and the checks, so this is the state a caller may draw with
// straight away.
TEST(EAGLView, CreationLeavesContextCurrentFramebufferBoundAndViewportSet) {
    auto view = makeBoard();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isCurrentContext());
    EXPECT_NE(view->framebuffer(), 0u);
    EXPECT_EQ(glInteger(GL_FRAMEBUFFER_BINDING_OES), GLint(view->framebuffer()));
    EXPECT_EQ(glIntegers4(GL_VIEWPORT), (std::array<GLint, 4>{0, 0, 320, 480}));
    EXPECT_EQ(glIntegers4(GL_SCISSOR_BOX), (std::array<GLint, 4>{0, 0, 320, 480}));
    EXPECT_EQ(view->surfaceSize(), (Size{320, 480}));
    EXPECT_EQ(view->context()->oes().glCheckFramebufferStatusOES(GL_FRAMEBUFFER_OES),
              GLenum(GL_FRAMEBUFFER_COMPLETE_OES));
}

// The requested formats are reported back, but the colour storage is RGBA8 with 8 alpha bits even
// when RGB565 was asked for. The depth format does have an effect: a depth buffer exists exactly
// when it is not 0.
TEST(EAGLView, InitialisersRecordFormatsButAlwaysUseRGBA8) {
    struct Row {
        const char* name;
        // A function, not a finished view, so that each view is created inside the loop, under its
        // row's trace.
        std::function<std::unique_ptr<EAGLView>()> make;
        GLenum pixelFormat;
        GLenum depthFormat;
    };
    const Row rows[] = {
        {"frame only", [] { return EAGLView::createWithFrame(kBoard); }, GL_RGB565_OES, 0},
        {"frame and format",
         [] { return EAGLView::createWithFramePixelFormat(kBoard, GL_RGBA8_OES); }, GL_RGBA8_OES,
         0},
        {"with depth",
         [] {
             return EAGLView::createWithFramePixelFormatDepthFormatPreserveBackbuffer(
                 kBoard, GL_RGB565_OES, GL_DEPTH_COMPONENT16_OES, false);
         },
         GL_RGB565_OES, GL_DEPTH_COMPONENT16_OES},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto view = row.make();
        ASSERT_TRUE(view);
        EXPECT_EQ(view->pixelFormat(), row.pixelFormat);
        EXPECT_EQ(view->depthFormat(), row.depthFormat);
        EXPECT_EQ(renderbufferParameter(*view, GL_RENDERBUFFER_INTERNAL_FORMAT_OES),
                  GLint(GL_RGBA8_OES));
        EXPECT_EQ(renderbufferParameter(*view, GL_RENDERBUFFER_ALPHA_SIZE_OES), 8);
        EXPECT_EQ(view->depthBuffer() != 0, row.depthFormat != 0);
        // Holds for the last row too, which passes false for preserving the back buffer.
        EXPECT_TRUE(view->layer().retainedBacking());
    }
}

// 320.4 goes down to 320 and 479.5 goes up to 480, and the renderbuffer is allocated with the same
// rounded numbers.
TEST(EAGLView, SurfaceSizeRoundsHalvesAwayFromZero) {
    auto view = EAGLView::createWithFrame({0, 0, 320.4f, 479.5f});
    ASSERT_TRUE(view);
    EXPECT_EQ(view->surfaceSize(), (Size{320, 480}));
    EXPECT_EQ(renderbufferParameter(*view, GL_RENDERBUFFER_WIDTH_OES), 320);
    EXPECT_EQ(renderbufferParameter(*view, GL_RENDERBUFFER_HEIGHT_OES), 480);
}

TEST(EAGLView, CreationFailsWhenTheLayerRefusesStorage) {
    GLint maximum = 0;
    {
        // The limit can only be asked of a current context, so a throwaway board supplies one and
        // is gone before the real attempts.
        auto probe = makeBoard();
        maximum = glInteger(GL_MAX_RENDERBUFFER_SIZE_OES);
    }
    // An empty frame, a height of 0.4 that rounds to 0, and a width one past the limit: with a
    // limit of 16384 that is 16385.
    const Rect refused[] = {{0, 0, 0, 0}, {0, 0, 320, 0.4f}, {0, 0, float(maximum) + 1, 10}};
    for (const Rect& frame : refused) {
        SCOPED_TRACE(frame.width);
        EXPECT_FALSE(EAGLView::createWithFrame(frame));
    }
}

// Creation reports failure through its return value and leaves no GL objects and no context
// behind.
TEST(EAGLView, CreationFailsWithoutAContext) {
    auto view = InjectedContextView::make(nullptr);
    EXPECT_FALSE(view->init(kBoard));
    EXPECT_EQ(view->framebuffer(), 0u);
    EXPECT_EQ(view->context(), nullptr);
}

TEST(EAGLView, CreationFailsWhenTheContextCannotBeMadeCurrent) {
    auto context = EAGLContext::createWithAPI(EAGLContext::kOpenGLES1);
    ASSERT_TRUE(context);
    // Ownership moves into the view on the next line, so the hook needs this plain pointer to name
    // the context.
    EAGLContext* raw = context.get();
    auto view = InjectedContextView::make(std::move(context));
    std::unique_ptr<ContextHeldElsewhere> holder;
    view->beforeCreation = [&](EAGLContext*) {
        // Runs inside init, on this thread, and returns with the context already held by the other
        // one. The attempt to make it current that follows must then fail.
        holder = std::make_unique<ContextHeldElsewhere>(raw);
    };
    CountingDelegate delegate;
    view->setDelegate(&delegate);

    EXPECT_FALSE(view->init(kBoard));
    EXPECT_EQ(view->framebuffer(), 0u);
    EXPECT_EQ(view->renderbuffer(), 0u);
    // The delegate was set before init, so a notice sent during the failed creation would have
    // been counted.
    EXPECT_EQ(delegate.resizes, 0);
    // Ends the holding thread while the view still exists, so the context is free again when the
    // view is destroyed.
    holder.reset();
}

// Walks through the conditions one at a time: a changed size without autoresize, autoresize
// without a layout, a layout without a rounded change, and finally all of them together.
TEST(EAGLView, LayoutOnlyActsWithAutoresizeAndARoundedSizeChange) {
    auto view = makeBoard();
    CountingDelegate delegate;
    view->setDelegate(&delegate);
    const GLuint first = view->framebuffer();

    view->setBounds({0, 0, 200, 300});
    view->layoutSubviews();
    EXPECT_EQ(view->framebuffer(), first) << "autoresize off";

    // The bounds already differ from the surface here, 200 x 300 against 320 x 480, so a setter
    // that laid out would have notified the delegate.
    view->setAutoresizesSurface(true);
    EXPECT_EQ(delegate.resizes, 0) << "the property setter does not lay out";

    // Rounds to 320 x 480, the size the surface still has.
    view->setBounds({0, 0, 320.2f, 479.6f});
    view->layoutSubviews();
    EXPECT_EQ(delegate.resizes, 0) << "same rounded size";

    view->setBounds({0, 0, 200, 300});
    view->layoutSubviews();
    EXPECT_EQ(delegate.resizes, 1);
    EXPECT_EQ(delegate.lastView, view.get());
    EXPECT_EQ(view->surfaceSize(), (Size{200, 300}));
    // The first creation's viewport stays, and the deleted framebuffer was the one bound.
    EXPECT_EQ(glIntegers4(GL_VIEWPORT), (std::array<GLint, 4>{0, 0, 320, 480}));
    // Code that draws after such a resize therefore has to bind the new framebuffer and set the
    // viewport itself.
    EXPECT_EQ(glInteger(GL_FRAMEBUFFER_BINDING_OES), 0);
}

// The bounds change comes first, so there is a pending difference for this setter to act on.
// setAutoresizesSurface would leave it until the next layout.
TEST(EAGLView, SetAutoresizesEAGLSurfaceLaysOutAtOnce) {
    auto view = makeBoard();
    CountingDelegate delegate;
    view->setDelegate(&delegate);
    view->setBounds({0, 0, 100, 100});
    view->setAutoresizesEAGLSurface(true);
    EXPECT_EQ(delegate.resizes, 1);
    EXPECT_EQ(view->surfaceSize(), (Size{100, 100}));
}

TEST(EAGLView, FailedRecreationLeavesNoSurfaceAndKeepsTheOldSize) {
    auto view = makeBoard();
    CountingDelegate delegate;
    view->setDelegate(&delegate);
    const GLuint oldRenderbuffer = view->renderbuffer();
    const GLuint oldFramebuffer = view->framebuffer();
    view->setAutoresizesSurface(true);

    // A size the layer refuses, so the old surface is torn down and no new one takes its place.
    view->setBounds({0, 0, 0, 0});
    view->layoutSubviews();

    EXPECT_EQ(delegate.resizes, 0);
    EXPECT_EQ(view->framebuffer(), 0u);
    EXPECT_EQ(view->renderbuffer(), 0u);
    // The size is that of the last successful creation, so it must not be read as proof that a
    // surface exists; the framebuffer name tells that.
    EXPECT_EQ(view->surfaceSize(), (Size{320, 480}));
    const auto& gl = view->context()->oes();
    // GL answers false for a deleted name, which shows that the old objects were freed and not
    // merely forgotten.
    EXPECT_FALSE(gl.glIsRenderbufferOES(oldRenderbuffer));
    EXPECT_FALSE(gl.glIsFramebufferOES(oldFramebuffer));
    EXPECT_EQ(glInteger(GL_RENDERBUFFER_BINDING_OES), 0);

    // Must exist before the swap, whose message it is to catch. Without a renderbuffer a swap
    // prints a failure and returns.
    const LogCapture printed(LogStream::Output);
    view->swapBuffers();
    EXPECT_EQ(printed.text(), "Failed to swap renderbuffer in -[EAGLView swapBuffers]\n");
}

TEST(EAGLView, PresentIsASnapshotWithRowsTopFirst) {
    auto view = makeBoard();
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Paint the bottom-left corner in GL's bottom-up coordinates.
    glEnable(GL_SCISSOR_TEST);
    // The blue corner covers GL rows 0 to 9. Image row 475 is row 479 - 475 = 4 from the bottom,
    // so it must be blue, while image row 5 must be red.
    glScissor(0, 0, 10, 10);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // With the test left on, the later green clear would reach only the corner.
    glDisable(GL_SCISSOR_TEST);
    view->swapBuffers();

    EXPECT_EQ(view->layer().presentCount(), 1u);
    EXPECT_EQ(view->layer().image().size(), QSize(320, 480));
    EXPECT_EQ(imagePixel(*view, 5, 475), QColor(0, 0, 255));
    EXPECT_EQ(imagePixel(*view, 5, 5), QColor(255, 0, 0));

    // Changes the renderbuffer after the swap. The image has to keep the old red, as it is a copy
    // and not a view onto GL memory.
    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(imagePixel(*view, 100, 100), QColor(255, 0, 0)) << "not presented yet";
    EXPECT_EQ(readPixel(100, 100), (Rgba{0, 255, 0, 255})) << "retained in the renderbuffer";
}

TEST(EAGLView, SwapBuffersWithAnotherContextCurrentPresentsThisViewAndSwitchesBack) {
    auto view = makeBoard();
    // Drawn before the switch, while the view's context is still current; afterwards GL calls
    // would go to the other context.
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    auto other = EAGLContext::createWithAPI(EAGLContext::kOpenGLES1);
    ASSERT_TRUE(EAGLContext::setCurrentContext(other.get()));

    view->swapBuffers();

    // Code working with another context can present this view without having to restore its own.
    EXPECT_TRUE(other->isCurrent());
    EXPECT_FALSE(view->isCurrentContext());
    EXPECT_EQ(imagePixel(*view, 160, 240), QColor(0, 0, 255));
}

// Code that had another renderbuffer bound has to bind it again after a swap.
TEST(EAGLView, SwapBuffersLeavesTheColourRenderbufferBound) {
    auto view = makeBoard();
    view->swapBuffers();
    EXPECT_EQ(glInteger(GL_RENDERBUFFER_BINDING_OES), GLint(view->renderbuffer()));
}

TEST(EAGLView, ContextOperations) {
    auto view = makeBoard();
    view->clearCurrentContext();
    EXPECT_FALSE(view->isCurrentContext());
    view->setCurrentContext();
    EXPECT_TRUE(view->isCurrentContext());

    // Frees the context on this thread first, since the holder's thread could not take it
    // otherwise.
    view->clearCurrentContext();
    ContextHeldElsewhere holder(view->context());
    const LogCapture printed(LogStream::Output);
    view->setCurrentContext();
    // Formatted from the same pointer with the same %p, so the address matches however the
    // platform prints it.
    char expected[128];
    std::snprintf(expected, sizeof expected,
                  "Failed to set current context %p in -[EAGLView setCurrentContext]\n",
                  static_cast<void*>(view->context()));
    EXPECT_EQ(printed.text(), expected);
    EXPECT_FALSE(view->isCurrentContext());
}

// makeBoard makes its own context current, so the other one is selected explicitly afterwards.
// Destroying the view must not leave that caller without its context.
TEST(EAGLView, DestructionWithAnotherContextCurrentRestoresIt) {
    auto other = EAGLContext::createWithAPI(EAGLContext::kOpenGLES1);
    auto view = makeBoard();
    ASSERT_TRUE(EAGLContext::setCurrentContext(other.get()));
    view.reset();
    EXPECT_TRUE(other->isCurrent());
}

// A point loses the bounds' origin and is then multiplied by surface size over bounds size; the y
// axis is not flipped. No layout runs here, so the surface keeps 320 x 480 throughout.
TEST(EAGLView, Conversions) {
    auto view = makeBoard();
    EXPECT_EQ(view->convertPointFromViewToSurface({12.5f, 400}), (Point{12.5f, 400}));
    EXPECT_EQ(view->convertRectFromViewToSurface({1, 2, 30, 40}), (Rect{1, 2, 30, 40}));

    view->setBounds({10, 20, 320, 480});
    EXPECT_EQ(view->convertPointFromViewToSurface({10, 20}), (Point{0, 0}));
    EXPECT_EQ(view->convertRectFromViewToSurface({10, 20, 160, 240}), (Rect{0, 0, 160, 240}));

    view->setBounds({0, 0, 160, 240}); // surface stays 320 x 480: twice the view
    // 80 * 320 / 160 = 160 and 60 * 480 / 240 = 120. Rectangles scale their size the same way.
    EXPECT_EQ(view->convertPointFromViewToSurface({80, 60}), (Point{160, 120}));
    EXPECT_EQ(view->convertRectFromViewToSurface({0, 0, 10, 20}), (Rect{0, 0, 20, 40}));
}

// Only the pixel side changes with the scale; the surface size in points does not. Unlike a layout
// resize, a scale change also leaves the framebuffer bound and the viewport and scissor box fitted
// to the new size.
TEST(EAGLView, RenderbufferIsTheViewInPointsTimesThePixelScale) {
    struct Row {
        const char* name;
        double scale;
        QSize pixels;
    };
    const Row rows[] = {{"1x", 1.0, {320, 480}},
                        {"1.5x", 1.5, {480, 720}},
                        {"2x", 2.0, {640, 960}},
                        {"3x", 3.0, {960, 1440}},
                        {"rounded to whole pixels", 1.33, {426, 638}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto view = makeBoard();
        ASSERT_TRUE(view);
        view->setPixelScale(row.scale);
        EXPECT_EQ(view->pixelScale(), row.scale);
        EXPECT_EQ(view->surfacePixelScale(), row.scale);
        EXPECT_EQ(view->drawableSize(), row.pixels);
        EXPECT_EQ(renderbufferParameter(*view, GL_RENDERBUFFER_WIDTH_OES), row.pixels.width());
        EXPECT_EQ(renderbufferParameter(*view, GL_RENDERBUFFER_HEIGHT_OES), row.pixels.height());
        EXPECT_EQ(renderbufferParameter(*view, GL_RENDERBUFFER_INTERNAL_FORMAT_OES),
                  GLint(GL_RGBA8_OES));
        EXPECT_EQ(glIntegers4(GL_VIEWPORT),
                  (std::array<GLint, 4>{0, 0, row.pixels.width(), row.pixels.height()}));
        EXPECT_EQ(glIntegers4(GL_SCISSOR_BOX),
                  (std::array<GLint, 4>{0, 0, row.pixels.width(), row.pixels.height()}));
        EXPECT_EQ(view->surfaceSize(), (Size{320, 480})) << "the surface size stays in points";
        EXPECT_EQ(glInteger(GL_FRAMEBUFFER_BINDING_OES), GLint(view->framebuffer()));
        EXPECT_EQ(view->context()->oes().glCheckFramebufferStatusOES(GL_FRAMEBUFFER_OES),
                  GLenum(GL_FRAMEBUFFER_COMPLETE_OES));
        view->swapBuffers();
        EXPECT_EQ(view->layer().image().size(), row.pixels);
        // The image carries the scale, so Qt lays 640 x 960 pixels out as 320 x 480 logical ones.
        EXPECT_EQ(view->layer().image().devicePixelRatio(), row.scale);
    }
}

TEST(EAGLView, PixelScaleIsCappedWhereTheRenderbufferWouldExceedTheLimit) {
    // A thin view keeps the largest renderbuffer small in memory.
    auto view = EAGLView::createWithFramePixelFormatDepthFormatPreserveBackbuffer(
        {0, 0, 2, 480}, GL_RGB565_OES, 0, true);
    ASSERT_TRUE(view);
    const GLint maximum = glInteger(GL_MAX_RENDERBUFFER_SIZE_OES);
    // 480 points at this scale would pass the limit, so the longer side sets the cap. With a limit
    // of 16384 that is 16384 / 480, about 34.13, and the 2-point width becomes 68 pixels.
    view->setPixelScale(1000.0);
    // The requested scale is still reported as asked; surfacePixelScale is the one to use for
    // pixel arithmetic.
    EXPECT_EQ(view->pixelScale(), 1000.0);
    EXPECT_DOUBLE_EQ(view->surfacePixelScale(), maximum / 480.0);
    EXPECT_EQ(renderbufferParameter(*view, GL_RENDERBUFFER_HEIGHT_OES), maximum);
    EXPECT_EQ(renderbufferParameter(*view, GL_RENDERBUFFER_WIDTH_OES),
              int(std::lround(2.0 * maximum / 480.0)));
    EXPECT_EQ(view->drawableSize().height(), maximum);
}

TEST(EAGLView, PixelScalesThatAreNotFiniteAndPositiveAreIgnored) {
    auto view = makeBoard();
    // Starts from 2 so that an ignored value can be told from a fall back to 1.
    view->setPixelScale(2.0);
    for (const double scale : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
        SCOPED_TRACE(scale);
        view->setPixelScale(scale);
        EXPECT_EQ(view->pixelScale(), 2.0);
        EXPECT_EQ(view->drawableSize(), QSize(640, 960));
    }
}

// A scale change has to carry the picture over to storage of another size. The caller's GL state
// is set to recognisable values first, so anything the change alters and does not put back shows
// up.
TEST(EAGLView, ContentSurvivesAPixelScaleChangeAndGLStateStays) {
    struct Row {
        const char* name;
        double from;
        double to;
        bool pointSprites; // on, as the board draws its sprites
    };
    const Row rows[] = {{"1x to 2x", 1.0, 2.0, false},
                        {"2x to 1x", 2.0, 1.0, false},
                        {"2x to 3x", 2.0, 3.0, false},
                        {"1x to 1.5x with point sprites on", 1.0, 1.5, true},
                        {"2x to 1x with point sprites on", 2.0, 1.0, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto view = makeBoard();
        view->setPixelScale(row.from);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // A red block of 40 x 60 points at (100, 200) points, in GL's bottom-up coordinates.
        glEnable(GL_SCISSOR_TEST);
        // The scissor box is in pixels, hence the factor: at scale 2 it is 200, 400, 80, 120.
        glScissor(int(100 * row.from), int(200 * row.from), int(40 * row.from), int(60 * row.from));
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        glEnable(GL_BLEND);
        glEnable(GL_TEXTURE_2D);
        glEnableClientState(GL_VERTEX_ARRAY);
        glMatrixMode(GL_PROJECTION);
        // Makes the projection differ from the identity, so a matrix reset and not restored would
        // be noticed.
        glOrthof(0, 320, 0, 480, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glColor4f(0.1f, 0.2f, 0.3f, 0.4f);
        if (row.pointSprites) {
            glEnable(GL_POINT_SPRITE_OES);
            glTexEnvf(GL_POINT_SPRITE_OES, GL_COORD_REPLACE_OES, GL_TRUE);
        }
        const auto projection = [] {
            std::array<GLfloat, 16> matrix{};
            glGetFloatv(GL_PROJECTION_MATRIX, matrix.data());
            return matrix;
        };
        // Compared exactly afterwards, which is right for a matrix that must come back unchanged.
        const auto projectionBefore = projection();
        const GLint renderbufferBefore = glInteger(GL_RENDERBUFFER_BINDING_OES);

        view->setPixelScale(row.to);

        // Takes points and reads the pixel at the new scale: (120, 230) is pixel (240, 460) at 2.
        // The chosen points lie well away from the block's edges, where resampling may blend
        // colours.
        const auto at = [&](float x, float y) {
            return readPixel(int(x * row.to), int(y * row.to));
        };
        EXPECT_EQ(at(120, 230), (Rgba{255, 0, 0, 255})) << "inside the block";
        EXPECT_EQ(at(50, 50), (Rgba{0, 0, 0, 255})) << "outside it";
        EXPECT_EQ(at(300, 460), (Rgba{0, 0, 0, 255}));
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
        EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
        EXPECT_FALSE(glIsEnabled(GL_SCISSOR_TEST));
        EXPECT_EQ(glIsEnabled(GL_POINT_SPRITE_OES), row.pointSprites);
        EXPECT_TRUE(glIsEnabled(GL_VERTEX_ARRAY));
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
        EXPECT_EQ(glInteger(GL_MATRIX_MODE), GL_MODELVIEW);
        EXPECT_EQ(glInteger(GL_TEXTURE_BINDING_2D), 0);
        EXPECT_EQ(projection(), projectionBefore);
        EXPECT_EQ(glFloats4(GL_CURRENT_COLOR), (std::array<GLfloat, 4>{0.1f, 0.2f, 0.3f, 0.4f}));
        // Still the red of the block, the last clear colour set before the change.
        EXPECT_EQ(glFloats4(GL_COLOR_CLEAR_VALUE), (std::array<GLfloat, 4>{1, 0, 0, 1}));
        EXPECT_EQ(glInteger(GL_RENDERBUFFER_BINDING_OES), renderbufferBefore);
    }
}

TEST(EAGLView, WidgetShowsTheImageOneToOneWhenThePixelScaleIsTheDevicePixelRatio) {
    auto view = makeBoard();
    view->setPixelScale(2.0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // A one-pixel checker in a corner shows whether pixels are kept apart or blurred together.
    glEnable(GL_SCISSOR_TEST);
    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y)
            if ((x + y) % 2 == 0) {
                // Pixels with an even x + y turn white and the others stay black, so any smoothing
                // would give greys.
                glScissor(x, y, 1, 1);
                glClearColor(1, 1, 1, 1);
                glClear(GL_COLOR_BUFFER_BIT);
            }
    glDisable(GL_SCISSOR_TEST);
    view->swapBuffers();

    QImage shown(640, 960, QImage::Format_RGBA8888_Premultiplied);
    // Makes the target 320 x 480 logical pixels, the size of the widget, with the same ratio as
    // the board's pixel scale.
    shown.setDevicePixelRatio(2.0);
    // A colour the board does not contain, so any pixel the widget leaves unpainted makes the
    // comparison fail.
    shown.fill(Qt::magenta);
    view->render(&shown);
    // Both sides go to RGB32 so that only colour is compared.
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
              view->layer().image().convertToFormat(QImage::Format_RGB32));
}

namespace {

// Records the rectangles the widget is asked to repaint.
class PaintRecordingView : public EAGLView {
public:
    using EAGLView::EAGLView;
    // In the widget's logical pixels, in the order the paint events arrive.
    std::vector<QRect> painted;
    // Returns null if creation fails, so a view obtained from here is ready to draw with.
    static std::unique_ptr<PaintRecordingView> make() {
        auto view = std::make_unique<PaintRecordingView>(Key{}, nullptr);
        if (!view->initWithFramePixelFormatDepthFormatPreserveBackbuffer(
                kBoard, kDefaultPixelFormat, 0, true))
            return {};
        return view;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        painted.push_back(event->rect());
        EAGLView::paintEvent(event);
    }
};

} // namespace

TEST(EAGLView, APresentOfAChangedRectRepaintsOnlyThatPartOfTheWidget) {
    struct Row {
        const char* name;
        double scale;
        Rect changed;     // points, bottom-up
        QRect widgetRect; // logical pixels, top-down, the margin included
    };
    // At 1x, rows 200 to 210 from the bottom are 270 to 280 from the top, and 2 pixels of margin
    // on each side give 98, 268, 24, 14. The margin is in renderbuffer pixels, so at 2x it is only
    // 1 logical pixel: 99, 269, 22, 12.
    const Row rows[] = {
        {"1x", 1.0, {100, 200, 20, 10}, QRect(98, 268, 24, 14)},
        {"2x", 2.0, {100, 200, 20, 10}, QRect(99, 269, 22, 12)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto view = PaintRecordingView::make();
        ASSERT_TRUE(view);
        view->setPixelScale(row.scale);
        view->swapBuffers();
        view->show();
        QCoreApplication::processEvents();
        // Drops the paints caused by showing the widget, so only those of the next swap are
        // counted.
        view->painted.clear();

        view->setCurrentContext();
        view->addChangedRect(row.changed);
        view->swapBuffers();
        QCoreApplication::processEvents();
        // ASSERT, because front() on an empty list would be undefined.
        ASSERT_EQ(view->painted.size(), 1u);
        EXPECT_EQ(view->painted.front(), row.widgetRect);

        view->painted.clear();
        // The previous swap used up the mark, so this one has none and must repaint everything.
        view->swapBuffers();
        QCoreApplication::processEvents();
        ASSERT_EQ(view->painted.size(), 1u);
        EXPECT_EQ(view->painted.front(), view->rect()) << "nothing marked: the whole widget";
    }
}

// A mark comes from sprites of strokes that files may place anywhere; its pixels stay within the
// renderbuffer grown by the margin, whatever its size.
TEST(EAGLView, MarksOfAnySizeGiveOnlyPixelsOfTheRenderbuffer) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Row {
        const char* name;
        Rect changed;
    };
    // Converting a float beyond int's range, such as 4.4e12, is undefined in C++, so limits have
    // to be applied before the conversion. In the infinite row, -inf + inf makes the far edge NaN,
    // which compares false with everything.
    const Row rows[] = {
        {"far above", {0, 4.4e12f, 20, 10}},
        {"far below and left", {-3e38f, -3e38f, 20, 10}},
        {"wider than a float", {-3e38f, 100, 3e38f, 3e38f}},
        {"infinite", {-inf, -inf, inf, inf}},
        {"not a number", {nan, 100, nan, 10}},
    };
    auto view = PaintRecordingView::make();
    ASSERT_TRUE(view);
    // In pixels; at the initial scale that is 320 x 480 grown by the margin on all four sides.
    const QRect allowed =
        QRect(QPoint(0, 0), view->drawableSize())
            .adjusted(-EAGLView::kChangedRectMargin, -EAGLView::kChangedRectMargin,
                      EAGLView::kChangedRectMargin, EAGLView::kChangedRectMargin);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Clears the mark of the row before, so each rectangle is judged alone.
        view->swapBuffers();
        view->addChangedRect(row.changed);
        const QRect marked = view->changedPixelRect();
        // An empty result is fine too: a mark wholly outside the board need not touch any pixel.
        EXPECT_TRUE(marked.isEmpty() || allowed.contains(marked))
            << marked.x() << "," << marked.y() << " " << marked.width() << "x" << marked.height();
    }
}
