// One present of the 320 x 480 board: read the colour renderbuffer back into the layer's image.

#include "EAGLView.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Present(benchmark::State& state) {
    auto view = EAGLView::createWithFramePixelFormatDepthFormatPreserveBackbuffer(
        {0, 0, 320, 480}, GL_RGB565_OES, 0, true);
    if (!view) {
        state.SkipWithError("no GL context");
        return;
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (auto _ : state)
        view->swapBuffers();
}
BENCHMARK(BM_Present);

} // namespace
