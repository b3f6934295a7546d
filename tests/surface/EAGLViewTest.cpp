#include "EAGLView.h"

#include "GLReadBack.h"
#include "LogCapture.h"
#include "ShownColor.h"

#include <QColor>
#include <condition_variable>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace {

constexpr Rect kBoard{0, 0, 320, 480};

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
    explicit ContextHeldElsewhere(EAGLContext* context)
        : thread_([this, context] {
              EAGLContext::setCurrentContext(context);
              std::unique_lock lock(mutex_);
              held_ = true;
              changed_.notify_all();
              changed_.wait(lock, [this] { return release_; });
              EAGLContext::setCurrentContext(nullptr);
          }) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return held_; });
    }
    ~ContextHeldElsewhere() {
        {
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
    std::thread thread_;
};

// A view whose context comes from the test.
class InjectedContextView : public EAGLView {
public:
    using EAGLView::EAGLView;
    std::unique_ptr<EAGLContext> injected;
    std::function<void(EAGLContext*)> beforeCreation;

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
    std::unique_ptr<EAGLContext> makeContext() override {
        if (beforeCreation)
            beforeCreation(injected.get());
        return std::move(injected);
    }
};

std::unique_ptr<EAGLView> makeBoard() {
    auto view = EAGLView::createWithFramePixelFormatDepthFormatPreserveBackbuffer(
        kBoard, GL_RGB565_OES, 0, true);
    EXPECT_TRUE(view);
    return view;
}

GLint renderbufferParameter(const EAGLView& view, GLenum name) {
    GLint value = 0;
    view.context()->oes().glBindRenderbufferOES(GL_RENDERBUFFER_OES, view.renderbuffer());
    view.context()->oes().glGetRenderbufferParameterivOES(GL_RENDERBUFFER_OES, name, &value);
    return value;
}

QColor imagePixel(const EAGLView& view, int x, int yFromTop) {
    return shownColor(view.layer().image(), x, yFromTop);
}

} // namespace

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

TEST(EAGLView, InitialisersRecordFormatsButAlwaysUseRGBA8) {
    struct Row {
        const char* name;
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
        EXPECT_TRUE(view->layer().retainedBacking());
    }
}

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
        auto probe = makeBoard();
        maximum = glInteger(GL_MAX_RENDERBUFFER_SIZE_OES);
    }
    const Rect refused[] = {{0, 0, 0, 0}, {0, 0, 320, 0.4f}, {0, 0, float(maximum) + 1, 10}};
    for (const Rect& frame : refused) {
        SCOPED_TRACE(frame.width);
        EXPECT_FALSE(EAGLView::createWithFrame(frame));
    }
}

TEST(EAGLView, CreationFailsWithoutAContext) {
    auto view = InjectedContextView::make(nullptr);
    EXPECT_FALSE(view->init(kBoard));
    EXPECT_EQ(view->framebuffer(), 0u);
    EXPECT_EQ(view->context(), nullptr);
}

TEST(EAGLView, CreationFailsWhenTheContextCannotBeMadeCurrent) {
    auto context = EAGLContext::createWithAPI(EAGLContext::kOpenGLES1);
    ASSERT_TRUE(context);
    EAGLContext* raw = context.get();
    auto view = InjectedContextView::make(std::move(context));
    std::unique_ptr<ContextHeldElsewhere> holder;
    view->beforeCreation = [&](EAGLContext*) {
        holder = std::make_unique<ContextHeldElsewhere>(raw);
    };
    CountingDelegate delegate;
    view->setDelegate(&delegate);

    EXPECT_FALSE(view->init(kBoard));
    EXPECT_EQ(view->framebuffer(), 0u);
    EXPECT_EQ(view->renderbuffer(), 0u);
    EXPECT_EQ(delegate.resizes, 0);
    holder.reset();
}

TEST(EAGLView, LayoutOnlyActsWithAutoresizeAndARoundedSizeChange) {
    auto view = makeBoard();
    CountingDelegate delegate;
    view->setDelegate(&delegate);
    const GLuint first = view->framebuffer();

    view->setBounds({0, 0, 200, 300});
    view->layoutSubviews();
    EXPECT_EQ(view->framebuffer(), first) << "autoresize off";

    view->setAutoresizesSurface(true);
    EXPECT_EQ(delegate.resizes, 0) << "the property setter does not lay out";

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
    EXPECT_EQ(glInteger(GL_FRAMEBUFFER_BINDING_OES), 0);
}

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

    view->setBounds({0, 0, 0, 0});
    view->layoutSubviews();

    EXPECT_EQ(delegate.resizes, 0);
    EXPECT_EQ(view->framebuffer(), 0u);
    EXPECT_EQ(view->renderbuffer(), 0u);
    EXPECT_EQ(view->surfaceSize(), (Size{320, 480}));
    const auto& gl = view->context()->oes();
    EXPECT_FALSE(gl.glIsRenderbufferOES(oldRenderbuffer));
    EXPECT_FALSE(gl.glIsFramebufferOES(oldFramebuffer));
    EXPECT_EQ(glInteger(GL_RENDERBUFFER_BINDING_OES), 0);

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
    glScissor(0, 0, 10, 10);
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    view->swapBuffers();

    EXPECT_EQ(view->layer().presentCount(), 1u);
    EXPECT_EQ(view->layer().image().size(), QSize(320, 480));
    EXPECT_EQ(imagePixel(*view, 5, 475), QColor(0, 0, 255));
    EXPECT_EQ(imagePixel(*view, 5, 5), QColor(255, 0, 0));

    glClearColor(0, 1, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    EXPECT_EQ(imagePixel(*view, 100, 100), QColor(255, 0, 0)) << "not presented yet";
    EXPECT_EQ(readPixel(100, 100), (Rgba{0, 255, 0, 255})) << "retained in the renderbuffer";
}

TEST(EAGLView, SwapBuffersWithAnotherContextCurrentPresentsThisViewAndSwitchesBack) {
    auto view = makeBoard();
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    auto other = EAGLContext::createWithAPI(EAGLContext::kOpenGLES1);
    ASSERT_TRUE(EAGLContext::setCurrentContext(other.get()));

    view->swapBuffers();

    EXPECT_TRUE(other->isCurrent());
    EXPECT_FALSE(view->isCurrentContext());
    EXPECT_EQ(imagePixel(*view, 160, 240), QColor(0, 0, 255));
}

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

    view->clearCurrentContext();
    ContextHeldElsewhere holder(view->context());
    const LogCapture printed(LogStream::Output);
    view->setCurrentContext();
    char expected[128];
    std::snprintf(expected, sizeof expected,
                  "Failed to set current context %p in -[EAGLView setCurrentContext]\n",
                  static_cast<void*>(view->context()));
    EXPECT_EQ(printed.text(), expected);
    EXPECT_FALSE(view->isCurrentContext());
}

TEST(EAGLView, DestructionWithAnotherContextCurrentRestoresIt) {
    auto other = EAGLContext::createWithAPI(EAGLContext::kOpenGLES1);
    auto view = makeBoard();
    ASSERT_TRUE(EAGLContext::setCurrentContext(other.get()));
    view.reset();
    EXPECT_TRUE(other->isCurrent());
}

TEST(EAGLView, Conversions) {
    auto view = makeBoard();
    EXPECT_EQ(view->convertPointFromViewToSurface({12.5f, 400}), (Point{12.5f, 400}));
    EXPECT_EQ(view->convertRectFromViewToSurface({1, 2, 30, 40}), (Rect{1, 2, 30, 40}));

    view->setBounds({10, 20, 320, 480});
    EXPECT_EQ(view->convertPointFromViewToSurface({10, 20}), (Point{0, 0}));
    EXPECT_EQ(view->convertRectFromViewToSurface({10, 20, 160, 240}), (Rect{0, 0, 160, 240}));

    view->setBounds({0, 0, 160, 240}); // surface stays 320 x 480: twice the view
    EXPECT_EQ(view->convertPointFromViewToSurface({80, 60}), (Point{160, 120}));
    EXPECT_EQ(view->convertRectFromViewToSurface({0, 0, 10, 20}), (Rect{0, 0, 20, 40}));
}
