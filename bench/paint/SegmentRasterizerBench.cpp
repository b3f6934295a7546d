// Cost per sprite of the segment rasterizer: laying out positions alone, and with the GL draw
// (finished with glFinish, so that the renderer's work is counted).

#include "GLReadBack.h"
#include "PaintingView.h"
#include "QtRunLoop.h"

#include <benchmark/benchmark.h>

namespace {

// The factors 0.6 and 0.8 make the segment exactly as long as the argument: 100 ends at (70, 90),
// which is 60 across and 80 up from the start at (10, 10).
Point endOf(benchmark::State& state) {
    return {10.0f + float(state.range(0)) * 0.6f, 10.0f + float(state.range(0)) * 0.8f};
}

void BM_LayOutSegment(benchmark::State& state) {
    SpriteBuffer buffer;
    const Point start{10, 10};
    const Point end = endOf(state);
    std::size_t sprites = 0;
    for (auto _ : state) {
        sprites += buffer.layOutSegment(start, end);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(sprites));
}
BENCHMARK(BM_LayOutSegment)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);

void BM_RenderLineWithDraw(benchmark::State& state) {
    // Declared before the board that is given its address, so it is destroyed after it.
    QtRunLoop runLoop;
    auto board = PaintingView::initWithCoder({&runLoop, nullptr, nullptr, {}, {}});
    if (!board) {
        state.SkipWithError("no GL context");
        return;
    }
    glMatrixMode(GL_PROJECTION);
    // glOrthof multiplies the current matrix, so whatever projection the board has set must be
    // cleared first.
    glLoadIdentity();
    glOrthof(0, 320, 0, 480, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glPointSize(32);
    glColor4f(0.9f, 0, 0, 0.3f);
    const Point start{10, 10};
    const Point end = endOf(state);
    std::size_t sprites = 0;
    for (auto _ : state) {
        board->renderLineFromPointToPoint(start, end);
        glFinish();
        // The draw returns no count, so it is taken from the length: one sprite per unit and at
        // least one, so 10 units add 10.
        sprites += static_cast<std::size_t>(state.range(0) > 1 ? state.range(0) : 1);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(sprites));
}
BENCHMARK(BM_RenderLineWithDraw)->Arg(1)->Arg(10)->Arg(100)->Arg(1000);

} // namespace
