// The board's hot paths, each next to the bare GL work it stands on, in the same run:
// a touch move with its present, brush loads from the cache, pens and glow passes, one replay
// tick of a 300-point stroke, and the undo and redo of one.

#include "Bundle.h"
#include "ImageCache.h"
#include "ManualRunLoop.h"
#include "PaintingView.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

struct Board {
    ManualRunLoop runLoop;
    Bundle bundle = Bundle::mainBundle();
    ImageCache images{bundle};
    std::unique_ptr<PaintingView> view =
        PaintingView::initWithCoder({&runLoop, &bundle, &images, {}, {}});
};

// Sprites of a 20-unit horizontal segment, laid out once.
std::vector<Point> twentyUnitSprites() {
    std::vector<Point> sprites;
    for (int i = 0; i < 20; ++i)
        sprites.push_back({100.0f + float(i), 240.0f});
    return sprites;
}

void BM_TouchMoveThroughHandler(benchmark::State& state) {
    Board board;
    board.view->setPen(3);
    board.view->touchesBeganWithEvent({{100, 240}, {100, 240}});
    bool forward = true;
    for (auto _ : state) {
        const QPointF from(forward ? 100 : 120, 240);
        const QPointF to(forward ? 120 : 100, 240);
        board.view->touchesMovedWithEvent({to, from});
        // One move a display frame: its present, as the widget's paint makes it.
        board.view->presentPending();
        forward = !forward;
    }
}
BENCHMARK(BM_TouchMoveThroughHandler);

void BM_TouchMoveBareDrawAndPresent(benchmark::State& state) {
    Board board;
    board.view->setPen(3);
    const std::vector<Point> sprites = twentyUnitSprites();
    for (auto _ : state) {
        glVertexPointer(2, GL_FLOAT, 0, sprites.data());
        glDrawArrays(GL_POINTS, 0, GLsizei(sprites.size()));
        board.view->swapBuffers();
    }
}
BENCHMARK(BM_TouchMoveBareDrawAndPresent);

void BM_BrushLoadFromCache(benchmark::State& state) {
    Board board;
    board.view->loadPenBrush();
    for (auto _ : state)
        board.view->loadPenBrush();
}
BENCHMARK(BM_BrushLoadFromCache);

void BM_SetPen(benchmark::State& state) {
    Board board;
    const auto pen = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state)
        board.view->setPen(pen);
}
BENCHMARK(BM_SetPen)->DenseRange(1, 8);

void BM_SetGlow(benchmark::State& state) {
    Board board;
    board.view->setPen(4);
    const auto pass = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state)
        board.view->setGlow(pass);
}
BENCHMARK(BM_SetGlow)->DenseRange(9, 11);

StrokeBytes wavyStroke(int points) {
    std::vector<Point> drawingOrder;
    for (int i = 0; i < points; ++i)
        drawingOrder.push_back({40.0f + float(i % 60) * 4.0f, 60.0f + float(i) * 1.2f});
    return StrokeBytes::fromPoints(drawingOrder);
}

void BM_ReplayTick300Points(benchmark::State& state) {
    Board board;
    board.view->setPen(2);
    board.view->record().newPathColorArray = ColorList{2, 2};
    const StrokeBytes stroke = wavyStroke(300);
    // A replay under way, so that the pens keep the glow passes' brushes.
    board.view->record().newPathArray = PathList{stroke, stroke};
    board.view->redrawNewPath();
    for (auto _ : state) {
        PathList list{stroke, stroke};
        board.view->playback(list);
        glFinish();
        board.runLoop.cancelPreviousPerformRequestsWithTarget(board.view.get());
    }
}
BENCHMARK(BM_ReplayTick300Points);

// The same three passes straight on GL: state set by hand, the segments' sprites laid out
// beforehand, one draw per segment.
void BM_ReplayTickBareGL(benchmark::State& state) {
    Board board;
    board.view->setPen(2);
    board.view->setGlow(9);
    const GLuint glow = board.view->brushTexture();
    const StrokeBytes stroke = wavyStroke(300);
    std::vector<std::vector<Point>> segments;
    for (std::size_t i = 0; i + 1 < stroke.pointCount(); ++i) {
        SpriteBuffer buffer;
        const std::size_t count = buffer.layOutSegment(stroke.pointAt(i), stroke.pointAt(i + 1));
        segments.emplace_back(buffer.data(), buffer.data() + count);
    }
    const auto drawAll = [&] {
        for (const auto& sprites : segments) {
            glVertexPointer(2, GL_FLOAT, 0, sprites.data());
            glDrawArrays(GL_POINTS, 0, GLsizei(sprites.size()));
        }
    };
    for (auto _ : state) {
        glBindTexture(GL_TEXTURE_2D, glow);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glPointSize(64);
        glColor4f(0.9f, 0.9f, 0, 0.05f);
        drawAll();
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glPointSize(32);
        glColor4f(0.9f, 0.9f, 0, 0.2f);
        drawAll();
        glPointSize(16);
        glColor4f(0.9f, 0.9f, 0.9f, 0.9f);
        drawAll();
        glFinish();
    }
}
BENCHMARK(BM_ReplayTickBareGL);

// Undo of a 300-point stroke and its redo: the undo reads the pixels under the eraser's trail
// back first, and the redo puts them back.
void BM_UndoThenRedo300Points(benchmark::State& state) {
    Board board;
    board.view->storeUserPenIndex(2);
    board.view->record().newPathArray = PathList{wavyStroke(300)};
    board.view->record().newPathColorArray = ColorList{2};
    for (auto _ : state) {
        board.view->undoLastStroke();
        board.view->redoLastUndo();
        glFinish();
    }
}
BENCHMARK(BM_UndoThenRedo300Points);

// The same undo, with the stroke then drawn again with its pen and presented once, as a redo
// does when the board was redrawn since: what the read-back and the put-back stand beside.
void BM_UndoThenDrawAgain300Points(benchmark::State& state) {
    Board board;
    board.view->storeUserPenIndex(2);
    const StrokeBytes stroke = wavyStroke(300);
    board.view->record().newPathArray = PathList{stroke};
    board.view->record().newPathColorArray = ColorList{2};
    for (auto _ : state) {
        board.view->undoLastStroke();
        board.view->forgetUndoHistory();
        board.view->setPen(2);
        for (std::size_t i = 0; i + 1 < stroke.pointCount(); ++i)
            board.view->renderLineFromPointToPoint(stroke.pointAt(i), stroke.pointAt(i + 1));
        board.view->swapBuffers();
        board.view->record().restoreNewest(stroke, 2);
        glFinish();
    }
}
BENCHMARK(BM_UndoThenDrawAgain300Points);

} // namespace
