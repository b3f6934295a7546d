// The board at device pixels: a touch move of a 20-unit segment with its present and the
// widget's paint of the changed rectangle, at pixel scale 3 next to scale 1; next to the bare GL
// draw of the same sprites with the smallest read-back that shows them and the same paint; next
// to the same move presented whole, as before presents were cut to what changed; and one resize
// step at 3x, the renderbuffer re-made with its content. Repetitions run interleaved in random
// order, so that drift of the machine during the run touches every benchmark alike.

#include "Bundle.h"
#include "ImageCache.h"
#include "ManualRunLoop.h"
#include "PaintingView.h"

#include <QApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <cmath>
#include <string>
#include <vector>

namespace {

struct Board {
    explicit Board(double scale) {
        view->setPixelScale(scale);
        view->setPen(3);
        view->erase();
        painted = QImage(view->drawableSize(), QImage::Format_RGBA8888_Premultiplied);
        painted.setDevicePixelRatio(view->surfacePixelScale());
    }
    // The widget's paint of a rectangle into a backing image of the board's pixels.
    void paint(const QRect& rect) { view->render(&painted, rect.topLeft(), QRegion(rect)); }

    ManualRunLoop runLoop;
    Bundle bundle = Bundle::mainBundle();
    ImageCache images{bundle};
    std::unique_ptr<PaintingView> view =
        PaintingView::initWithCoder({&runLoop, &bundle, &images, {}, {}});
    QImage painted;
};

// The segment from x 100 to 120 at y 240, back and forth; its 32-unit sprites and the margin
// cover this part of the widget (y down).
constexpr QRect kSegmentWidgetRect(83, 223, 54, 34);

double scaleOf(const benchmark::State& state) {
    return static_cast<double>(state.range(0)) / 10.0;
}

void BM_TouchMoveAndPresent(benchmark::State& state) {
    Board board(scaleOf(state));
    board.view->touchesBeganWithEvent({{100, 240}, {100, 240}});
    bool forward = true;
    for (auto _ : state) {
        const QPointF from(forward ? 100 : 120, 240);
        const QPointF to(forward ? 120 : 100, 240);
        board.view->touchesMovedWithEvent({to, from});
        board.paint(kSegmentWidgetRect);
        forward = !forward;
    }
}

void BM_TouchMoveWholePresent(benchmark::State& state) {
    Board board(scaleOf(state));
    bool forward = true;
    for (auto _ : state) {
        const Point from{forward ? 100.0f : 120.0f, 240};
        const Point to{forward ? 120.0f : 100.0f, 240};
        board.view->renderLineFromPointToPoint(from, to);
        board.view->setWholeSurfaceChanged();
        board.view->swapBuffers();
        board.paint(board.view->rect());
        forward = !forward;
    }
}

// The same 20 sprites straight on GL, read back in the smallest rectangle that holds them.
void BM_BareDrawAndSmallestReadBack(benchmark::State& state) {
    Board board(scaleOf(state));
    const double scale = board.view->surfacePixelScale();
    std::vector<Point> sprites;
    for (int i = 0; i < 20; ++i)
        sprites.push_back({100.0f + float(i), 240.0f});
    // Centres 100 to 119 at 240, 32 units across.
    const int left = int(84 * scale), bottom = int(224 * scale);
    const int width = int(std::ceil(51 * scale)), height = int(std::ceil(32 * scale));
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    for (auto _ : state) {
        glVertexPointer(2, GL_FLOAT, 0, sprites.data());
        glDrawArrays(GL_POINTS, 0, GLsizei(sprites.size()));
        glReadPixels(left, bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        benchmark::DoNotOptimize(pixels.data());
        board.paint(kSegmentWidgetRect);
    }
}

// One step of a window being resized at about 3x: the renderbuffer re-made at the new scale with
// its content copied scaled, the whole board presented and painted.
void BM_ResizeStepAt3x(benchmark::State& state) {
    Board board(3.0);
    board.view->touchesBeganWithEvent({{100, 240}, {100, 240}});
    board.view->touchesMovedWithEvent({{200, 300}, {100, 240}});
    bool larger = true;
    for (auto _ : state) {
        board.view->setPixelScale(larger ? 3.03 : 3.0);
        board.view->swapBuffers();
        board.paint(board.view->rect());
        glFinish();
        larger = !larger;
    }
}

constexpr int kRepetitions = 5;

BENCHMARK(BM_TouchMoveAndPresent)
    ->ArgName("scaleX10")
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions);
BENCHMARK(BM_BareDrawAndSmallestReadBack)
    ->ArgName("scaleX10")
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions);
BENCHMARK(BM_TouchMoveWholePresent)
    ->ArgName("scaleX10")
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions);
BENCHMARK(BM_ResizeStepAt3x)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions);

} // namespace
