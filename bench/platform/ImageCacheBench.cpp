// A brush request served from the image cache against a cold decode of the same PNG.

#include "ImageCache.h"

#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A temporary bundle holding one size x size brush PNG.
class BrushBundle {
public:
    explicit BrushBundle(int size) {
        QImage image(size, size, QImage::Format_ARGB32);
        // The fourth QColor argument is alpha, so opacity varies across the brush: pixel (10, 20)
        // gets alpha 200, while (16, 16) wraps from 256 to 0.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                image.setPixelColor(x, y, QColor(255, x % 256, y % 256, (x * y) % 256));
        isValid_ = folder_.isValid() && image.save(folder_.filePath("brush.png"), "PNG");
    }

    bool isValid() const { return isValid_; }
    Bundle bundle() const { return Bundle(folder_.path()); }

private:
    // Deletes the directory and the PNG on destruction, so the BrushBundle must outlive every use
    // of its bundle().
    QTemporaryDir folder_;
    bool isValid_ = false;
};

void BM_CachedImageNamed(benchmark::State& state) {
    BrushBundle brush(static_cast<int>(state.range(0)));
    ImageCache cache(brush.bundle());
    // Besides checking that the PNG decodes, this first request takes the initial load out of the
    // timed loop.
    if (!brush.isValid() || !cache.imageNamed("brush.png", PixelLayout::PremultipliedFirst)) {
        state.SkipWithError("no brush image");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(cache.imageNamed("brush.png", PixelLayout::PremultipliedFirst));
}
BENCHMARK(BM_CachedImageNamed)->Arg(64)->Arg(128);

void BM_ColdImageNamed(benchmark::State& state) {
    BrushBundle brush(static_cast<int>(state.range(0)));
    if (!brush.isValid()) {
        state.SkipWithError("no brush image");
        return;
    }
    for (auto _ : state) {
        // A new cache per iteration keeps an earlier decode from being reused; its construction
        // and destruction are timed too.
        ImageCache cache(brush.bundle());
        benchmark::DoNotOptimize(cache.imageNamed("brush.png", PixelLayout::PremultipliedFirst));
    }
}
// The arguments are side lengths in pixels, the same as for the cached case, so the two results
// compare size by size.
BENCHMARK(BM_ColdImageNamed)->Arg(64)->Arg(128);

} // namespace

BENCHMARK_MAIN();
