// The CPU a drag costs per delivered pointer move (user and system time of the whole process, the
// GL driver's threads included), in the whole program at scale 1 beside a bare Qt widget that
// paints a dot per move. Both get the same synthetic moves: a press, 200 moves along a zigzag
// over the board, a release; the moves come in display frames of 1 or 4, the events of a frame
// are processed and painted together, as a pointer faster than the screen delivers them.

#include "LaunchedProgram.h"
#include "PaintingView.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int kMovesPerStroke = 200;

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return double(t.tv_sec) + double(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The i-th point of the drag: 3 units a move along rows that zigzag down the board.
QPointF dragPoint(int i) {
    const int column = i % 80;
    const int row = (i / 80) % 40;
    const int x = row % 2 == 0 ? 40 + column * 3 : 280 - column * 3;
    return {double(x), 40.0 + row * 10.0};
}

void send(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons held) {
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

// One stroke of kMovesPerStroke moves, movesPerFrame of them before each processing of events;
// gives the process CPU seconds it took.
double dragOnce(QWidget* target, int movesPerFrame, int& along) {
    const double before = processCpuSeconds();
    send(target, QEvent::MouseButtonPress, dragPoint(along), Qt::LeftButton, Qt::LeftButton);
    for (int move = 0; move < kMovesPerStroke; ++move) {
        send(target, QEvent::MouseMove, dragPoint(++along), Qt::NoButton, Qt::LeftButton);
        if ((move + 1) % movesPerFrame == 0)
            QCoreApplication::processEvents();
    }
    send(target, QEvent::MouseButtonRelease, dragPoint(along), Qt::LeftButton, Qt::NoButton);
    QCoreApplication::processEvents();
    return processCpuSeconds() - before;
}

void reportPerMove(benchmark::State& state, double cpuSeconds) {
    state.counters["cpu_ms_per_move"] =
        benchmark::Counter(cpuSeconds * 1e3 / (double(state.iterations()) * kMovesPerStroke));
}

// The whole program in a temporary HOME, its window shown at scale 1, the board taking the moves.
void BM_DragMurvale(benchmark::State& state) {
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    {
        const LaunchedProgram program;
        if (!program.controller()) {
            state.SkipWithError("no board");
            return;
        }
        QCoreApplication::processEvents();
        PaintingView* board = program.controller()->drawingView();
        const auto movesPerFrame = static_cast<int>(state.range(0));
        int along = 0;
        double cpu = 0;
        for (auto _ : state)
            cpu += dragOnce(board, movesPerFrame, along);
        reportPerMove(state, cpu);
    }
    qputenv("HOME", oldHome);
}
BENCHMARK(BM_DragMurvale)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The peer: a 320 x 480 widget that paints a 3-pixel dot into its image per move and repaints
// the dot's rectangle.
class DotWidget : public QWidget {
public:
    DotWidget() : image_(320, 480, QImage::Format_RGB32) {
        image_.fill(Qt::black);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(320, 480);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        const QRect dot(event->position().toPoint() - QPoint(2, 2), QSize(5, 5));
        QPainter painter(&image_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(event->position(), 1.5, 1.5);
        update(dot);
    }
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawImage(event->rect(), image_, event->rect());
    }

private:
    QImage image_;
};

void BM_DragBareWidget(benchmark::State& state) {
    DotWidget widget;
    widget.show();
    QCoreApplication::processEvents();
    const auto movesPerFrame = static_cast<int>(state.range(0));
    int along = 0;
    double cpu = 0;
    for (auto _ : state)
        cpu += dragOnce(&widget, movesPerFrame, along);
    reportPerMove(state, cpu);
}
BENCHMARK(BM_DragBareWidget)
    ->Arg(1)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

} // namespace
