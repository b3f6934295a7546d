// The gallery of drawings: from the press to the first frame of the fade with 200 kept drawings,
// on a first opening (no thumbnail kept yet, so every tile starts as a placeholder) and on a
// second one (the visible thumbnails come from the disk cache); one thumbnail of a 500-stroke
// drawing at the tile's size with the glow, beside the plain sketch and reading it back from the
// cache; and the list of kept drawings read from names and times.

#include "Bundle.h"
#include "DocumentsDirectory.h"
#include "DrawingFiles.h"
#include "DrawingsGallery.h"
#include "GalleryGrid.h"
#include "GalleryView.h"
#include "GlowThumbnailMaker.h"
#include "LaunchedProgram.h"
#include "ManualRunLoop.h"
#include "MurvaleAppDelegate.h"
#include "SketchThumbnailMaker.h"
#include "ThumbnailCache.h"
#include "TransitionView.h"
#include "ui_MurvaleWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

const std::atomic<bool> kWanted{true};

// Finger strokes of 20 points 5 units apart (about 100 units long) in all directions over the
// whole board, pens cycling.
StrokeRecord drawingOf(int strokes) {
    StrokeRecord record;
    record.newPathArray.emplace();
    record.newPathColorArray.emplace();
    for (int s = 0; s < strokes; ++s) {
        const float x = static_cast<float>((s * 37) % 220) + 50.0f;
        const float y = static_cast<float>((s * 53) % 380) + 50.0f;
        const float angle = static_cast<float>(s) * 0.7f;
        std::vector<Point> points;
        for (int i = 0; i < 20; ++i) {
            const float along = 5.0f * static_cast<float>(i - 10);
            points.push_back({x + std::cos(angle) * along, y + std::sin(angle) * along});
        }
        record.newPathArray->push_front(StrokeBytes::fromPoints(points));
        record.newPathColorArray->push_front(1 + s % 4);
    }
    return record;
}

void writeDrawing(const fs::path& folder, int strokes) {
    fs::create_directories(folder);
    DrawingFiles([folder] {
        return std::optional(folder);
    }).saveDrawingToFile(drawingOf(strokes), DrawingFiles::kDrawingFileName);
}

// A documents directory with kept drawings of a few strokes each.
fs::path documentsWith(const QTemporaryDir& root, int kept) {
    const fs::path documents = root.path().toStdString();
    writeDrawing(documents / "drawings" / "first", 12);
    for (int i = 1; i < kept; ++i)
        fs::copy(documents / "drawings" / "first", documents / "drawings" / std::to_string(i));
    writeDrawing(documents, 12);
    return documents;
}

void removeThumbnails(const fs::path& documents) {
    for (const auto& entry : fs::recursive_directory_iterator(documents))
        if (entry.path().filename().string().starts_with(".thumbnail-"))
            fs::remove(entry.path());
}

// From the press to the first frame: the gallery made, faded in, and the container drawn.
void openGallery(benchmark::State& state, bool secondOpening) {
    QTemporaryDir root;
    const fs::path documents = documentsWith(root, 200);
    ManualRunLoop runLoop;
    TransitionView container;
    container.resize(320, 480);
    container.show();
    DrawingsGallery gallery(container, runLoop,
                            DrawingLibrary([documents] { return std::optional(documents); }, {}),
                            std::make_shared<GlowThumbnailMaker>(Bundle::mainBundle()), {});
    auto close = [&] {
        if (GalleryView* view = gallery.view()) {
            view->thumbnailQueue()->waitForDone();
            QCoreApplication::processEvents();
        }
        gallery.back();
        container.cancelTransition();
        QCoreApplication::processEvents();
    };
    if (secondOpening) {
        gallery.show();
        close();
    }
    int pictured = 0;
    for (auto _ : state) {
        gallery.show();
        benchmark::DoNotOptimize(container.grab());
        state.PauseTiming();
        pictured = 0;
        for (const int index : gallery.view()->grid()->tilesIn(QRect(0, 0, 320, 440)))
            pictured +=
                gallery.view()->grid()->tiles()[static_cast<std::size_t>(index)].hasPicture();
        close();
        if (!secondOpening)
            removeThumbnails(documents);
        state.ResumeTiming();
    }
    state.counters["visible tiles pictured"] = pictured;
}

void BM_GalleryFirstFrameFirstOpening(benchmark::State& state) {
    openGallery(state, false);
}
BENCHMARK(BM_GalleryFirstFrameFirstOpening)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GalleryFirstFrameSecondOpening(benchmark::State& state) {
    openGallery(state, true);
}
BENCHMARK(BM_GalleryFirstFrameSecondOpening)->Unit(benchmark::kMillisecond)->UseRealTime();

// The whole program in a temporary HOME with 200 or 2,000 kept drawings, from the drawings button
// to the first frame: the board's save of a new stroke (as every opening saves first), the list,
// the gallery and the fade.
void BM_GalleryPressToFirstFrame(benchmark::State& state) {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
    QApplication::setOrganizationName("Murvale");
    QApplication::setApplicationName("Murvale");
    {
        const fs::path documents = *DocumentsDirectory::lookup();
        QTemporaryDir seed;
        const fs::path kept = documentsWith(seed, static_cast<int>(state.range(0))) / "drawings";
        fs::copy(kept, documents / "drawings", fs::copy_options::recursive);
        const LaunchedProgram program;
        MurvaleAppDelegate* controller = program.controller();
        if (!controller) {
            state.SkipWithError("no board");
            return;
        }
        PaintingView* board = controller->drawingView();
        float row = 40;
        for (auto _ : state) {
            state.PauseTiming();
            board->touchesBeganWithEvent({{100, row}, {100, row}});
            board->touchesMovedWithEvent({{200, row}, {100, row}});
            board->touchesEndedWithEvent({{200, row}, {200, row}});
            row = row > 400 ? 40 : row + 7;
            state.ResumeTiming();
            controller->drawingsButton();
            benchmark::DoNotOptimize(controller->form().murvaleContainerView->grab());
            state.PauseTiming();
            GalleryView* view = controller->findChild<DrawingsGallery*>()->view();
            view->thumbnailQueue()->waitForDone();
            controller->findChild<DrawingsGallery*>()->back();
            controller->form().murvaleContainerView->cancelTransition();
            QCoreApplication::processEvents();
            removeThumbnails(documents);
            state.ResumeTiming();
        }
    }
    qputenv("HOME", oldHome);
}
BENCHMARK(BM_GalleryPressToFirstFrame)
    ->Arg(200)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

QSize tilePixels(benchmark::State& state) {
    const auto scale = static_cast<int>(state.range(0));
    return {GalleryGrid::kTileWidth * scale, GalleryGrid::kTileHeight * scale};
}

// One thumbnail of a 500-stroke drawing at the tile's size, at 1 and 2 device pixels a unit:
// read through the board's guards, then drawn with the glow in a context of its own.
void BM_Thumbnail500StrokesGlow(benchmark::State& state) {
    QTemporaryDir root;
    const fs::path folder = root.path().toStdString();
    writeDrawing(folder, 500);
    const GlowThumbnailMaker maker(Bundle::mainBundle());
    const QSize pixels = tilePixels(state);
    for (auto _ : state)
        if (maker.thumbnail(folder, pixels, kWanted).size() != pixels)
            state.SkipWithError("no thumbnail");
}
BENCHMARK(BM_Thumbnail500StrokesGlow)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same drawing as the plain sketch that stands in without GL.
void BM_Thumbnail500StrokesSketch(benchmark::State& state) {
    QTemporaryDir root;
    const fs::path folder = root.path().toStdString();
    writeDrawing(folder, 500);
    const SketchThumbnailMaker maker;
    const QSize pixels = tilePixels(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(maker.thumbnail(folder, pixels, kWanted));
}
BENCHMARK(BM_Thumbnail500StrokesSketch)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The same thumbnail read back from the disk cache: what a second opening does per tile.
void BM_Thumbnail500StrokesFromCache(benchmark::State& state) {
    QTemporaryDir root;
    const fs::path folder = root.path().toStdString();
    writeDrawing(folder, 500);
    const QSize pixels = tilePixels(state);
    ThumbnailCache::thumbnail(GlowThumbnailMaker(Bundle::mainBundle()), folder, pixels, kWanted);
    for (auto _ : state)
        benchmark::DoNotOptimize(ThumbnailCache::cached(folder, pixels));
}
BENCHMARK(BM_Thumbnail500StrokesFromCache)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The list of kept drawings, from names and modification times.
void BM_ListKeptDrawings(benchmark::State& state) {
    QTemporaryDir root;
    const fs::path documents = documentsWith(root, static_cast<int>(state.range(0)));
    const DrawingLibrary library([documents] { return std::optional(documents); }, {});
    for (auto _ : state)
        benchmark::DoNotOptimize(library.keptDrawings());
}
BENCHMARK(BM_ListKeptDrawings)->Arg(200)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
