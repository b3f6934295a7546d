// Starts as murvale does, with the board's own rasterizer count (split), without it (shared) or
// asking for it only once another thread runs (late), then draws a board stroke, replays the
// board, and draws the same drawing offscreen. It reports on standard output what came of it,
// one "name value" a line, and writes the board's shown picture and the offscreen picture as
// PNG files to the two paths it is given.

#include "BoardHost.h"
#include "BoardRasterizerThreads.h"
#include "Bundle.h"
#include "DocumentsDirectory.h"
#include "ImageCache.h"
#include "ManualRunLoop.h"
#include "OffscreenRenderer.h"
#include "PaintingView.h"
#include "TouchStrokes.h"

#include <QApplication>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

struct QuietHost : BoardHost {
    void hidePanel() override {}
    void showPanel() override {}
    void showProgressView() override {}
    void hideProgressView() override {}
};

// The threads named as llvmpipe names its rasterizers.
int rasterizerThreads() {
    int count = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream name(task.path() / "comm");
        std::string line;
        std::getline(name, line);
        count += line.rfind("llvmpipe-", 0) == 0 ? 1 : 0;
    }
    return count;
}

bool applyAsAsked(const std::string& mode) {
    if (mode == "split")
        return BoardRasterizerThreads::apply();
    if (mode == "late") {
        bool applied = false;
        std::thread other([&applied] { applied = BoardRasterizerThreads::apply(); });
        other.join();
        return applied;
    }
    return false;
}

void report(const char* name, const std::string& value) {
    std::printf("%s %s\n", name, value.c_str());
}

// A wavy stroke across the board, in view points.
std::vector<QPointF> wave() {
    std::vector<QPointF> points;
    for (int step = 0; step < 120; ++step)
        points.emplace_back(70 + 2 * step, 240 + 120 * std::sin(step / 12.0));
    return points;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4)
        return 2;
    const bool applied = applyAsAsked(argv[1]);
    report("applied", applied ? "1" : "0");
    const char* variable = std::getenv(BoardRasterizerThreads::kVariable);
    report("variable", variable ? variable : "(unset)");
    QApplication application(argc, argv);

    ManualRunLoop runLoop;
    const Bundle bundle = Bundle::mainBundle();
    ImageCache images(bundle);
    QuietHost host;
    auto board = PaintingView::initWithCoder(
        {&runLoop, &bundle, &images, SoundLoader(), &DocumentsDirectory::lookup});
    if (!board)
        return 3;
    board->setMainAppDelegate(&host);
    board->setPen(2);
    drawThroughTouches(*board, wave());
    const QImage drawn = board->layer().image();
    report("board-threads", std::to_string(rasterizerThreads()));
    board->redrawNewPath();
    while (board->isReplaying() && runLoop.runNext()) {
    }
    QImage shown = board->layer().image();
    // The drag's picture above, the replay's glow below: both must stay as they were.
    if (!drawn.save(QString(argv[2]) + ".drawn.png", "PNG") || !shown.save(argv[2], "PNG"))
        return 4;

    auto made = OffscreenRenderer::create({320, 480}, bundle);
    if (made.failed()) {
        report("failure", std::to_string(static_cast<int>(made.error()->reason())));
        return 5;
    }
    const std::unique_ptr<OffscreenRenderer> renderer = std::move(made).value();
    renderer->beginReplay(DrawingSnapshot(board->record()));
    while (renderer->drawNextStrokes(64) > 0) {
    }
    const QImage picture = renderer->picture();
    report("all-threads", std::to_string(rasterizerThreads()));
    return picture.save(argv[3], "PNG") ? 0 : 6;
}
