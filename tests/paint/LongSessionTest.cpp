// A long evening at the board: 10,000 strokes drawn through the touch handlers with varied pens,
// undos, clears (one of them cutting a replay short) and replays through the drawing files
// between them. The record must stay consistent with what was drawn, and once the record stops
// growing the live heap must stop growing too. Under the sanitizer build LeakSanitizer checks the
// whole session as well.

#include "BoardFixture.h"

#include <QPointF>
#include <algorithm>
#include <cstdio>
#include <deque>
#include <malloc.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
extern "C" int __lsan_do_recoverable_leak_check();
#endif

namespace {

constexpr std::string_view kDrawingFile = "drawing0File";
constexpr int kStrokes = 10000;

// Bytes the program holds on the heap: the sanitizer's count of live allocations, which leaves
// out its quarantine of freed blocks, or else the C library's.
std::size_t heapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

std::size_t residentBytes() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<std::size_t>(resident) * static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
}

constexpr double kMiB = 1024.0 * 1024.0;

struct Sample {
    std::string phase;
    int strokes;
    std::size_t heap;
    std::size_t resident;
};

// What the record must hold: the strokes of the path list and the colour list, newest first.
struct ExpectedRecord {
    std::optional<PathList> paths;
    ColorList colors;
};

} // namespace

class LongSession : public BoardFixture {
protected:
    // Stroke n: the pen action for one of the seven pens, a touch-down, one or two short moves
    // and the touch-up, in view points (y down).
    void drawStroke() {
        constexpr std::int32_t kPens[] = {1, 2, 3, 4, 6, 7, 8};
        const int n = strokes_++;
        const std::int32_t pen = kPens[n % 7];
        board->setPen(pen);
        board->storeUserPenIndex(pen);

        std::vector<Point> drawn;
        QPointF at(20 + (n * 37) % 280, 20 + (n * 53) % 440);
        board->touchesBeganWithEvent({at, at});
        for (int move = 0; move <= n % 2; ++move) {
            const QPointF next = at + QPointF(6 + (n + move) % 11, 4 - (n * move) % 9);
            board->touchesMovedWithEvent({next, at});
            drawn.push_back(boardPoint(at));
            at = next;
        }
        board->touchesEndedWithEvent({at, at});
        drawn.push_back(boardPoint(at));

        if (!expected_.paths)
            expected_.paths.emplace();
        expected_.paths->push_front(StrokeBytes::fromPoints(drawn));
        expected_.colors.push_front(pen);
    }

    void undo() {
        board->undoLastStroke();
        if (expected_.paths && !expected_.paths->empty()) {
            expected_.paths->pop_front();
            expected_.colors.pop_front();
        }
    }

    // The clear command's board messages.
    void clear() {
        board->resetnewPathArray();
        board->cancelReplay();
        board->erase();
        expected_.paths.reset();
    }

    // The replay command's board messages; runs the replay to its end unless told to stop after
    // a number of strokes.
    void replay(std::optional<std::size_t> stopAfter = std::nullopt) {
        board->saveDrawingToFile(kDrawingFile);
        board->resetnewPathArray();
        board->swapBuffers();
        board->loadDrawingFromFile(kDrawingFile);
        board->redrawNewPath();
        for (std::size_t ticks = 0; board->isReplaying() && ticks != stopAfter; ++ticks)
            ASSERT_TRUE(runLoop.runNext());
        EXPECT_EQ(board->isReplaying(), stopAfter.has_value());
    }

    void sample(std::string phase) {
        samples_.push_back({std::move(phase), strokes_, heapBytes(), residentBytes()});
    }

    void expectRecordAsDrawn() {
        const StrokeRecord& record = board->record();
        ASSERT_EQ(record.newPathArray.has_value(), expected_.paths.has_value());
        if (record.newPathArray) {
            EXPECT_TRUE(*record.newPathArray == *expected_.paths);
        }
        EXPECT_EQ(record.newPathColorArray, expected_.colors);
        EXPECT_TRUE(record.currentStrokeArray.empty());
    }

    void printSamples() const {
        std::printf("%-34s %7s %10s %10s\n", "after", "strokes", "heap MiB", "RSS MiB");
        for (const Sample& s : samples_)
            std::printf("%-34s %7d %10.2f %10.2f\n", s.phase.c_str(), s.strokes,
                        static_cast<double>(s.heap) / kMiB, static_cast<double>(s.resident) / kMiB);
    }

    int strokes() const { return strokes_; }
    const std::vector<Sample>& samples() const { return samples_; }

private:
    static Point boardPoint(QPointF view) {
        return {static_cast<float>(view.x()), PaintingView::kBoardHeight - float(view.y())};
    }

    int strokes_ = 0;
    ExpectedRecord expected_;
    std::vector<Sample> samples_;
};

TEST_F(LongSession, TenThousandStrokesKeepTheRecordConsistentAndMemoryBounded) {
    // Growing: rounds of 1,000 strokes, every fifth one undone, each round replayed from the
    // files and cleared; every other clear cuts its replay short.
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < 1000; ++i) {
            drawStroke();
            if (i % 5 == 4)
                undo();
        }
        ASSERT_NO_FATAL_FAILURE(expectRecordAsDrawn());
        ASSERT_NO_FATAL_FAILURE(replay(round % 2 ? std::optional<std::size_t>(100) : std::nullopt));
        ASSERT_NO_FATAL_FAILURE(expectRecordAsDrawn());
        clear();
        sample("round " + std::to_string(round + 1) + ": draw, undo, replay, clear");
    }

    // Steady: a drawing of 300 strokes, then every stroke undone at once, so the record keeps
    // its size, with a replay every 500 strokes.
    for (int i = 0; i < 300; ++i)
        drawStroke();
    ASSERT_NO_FATAL_FAILURE(replay());
    sample("300 strokes, replay");
    const std::size_t steadyFrom = samples().size() - 1;
    while (strokes() < kStrokes) {
        for (int i = 0; i < 500 && strokes() < kStrokes; ++i) {
            drawStroke();
            undo();
        }
        ASSERT_NO_FATAL_FAILURE(expectRecordAsDrawn());
        ASSERT_NO_FATAL_FAILURE(replay());
        sample("draw and undo 500, replay");
    }
    ASSERT_NO_FATAL_FAILURE(expectRecordAsDrawn());
    EXPECT_EQ(strokes(), kStrokes);
    EXPECT_EQ(board->record().newPathArray->size(), 300u);
    printSamples();

    constexpr double kSlackMiB = 5.0;
    const Sample& first = samples()[steadyFrom];
    for (std::size_t i = steadyFrom + 1; i < samples().size(); ++i) {
        SCOPED_TRACE(samples()[i].phase + " at stroke " + std::to_string(samples()[i].strokes));
        EXPECT_LT((double(samples()[i].heap) - double(first.heap)) / kMiB, kSlackMiB);
#if !defined(__SANITIZE_ADDRESS__)
        // The sanitizer's quarantine of freed blocks makes the resident size grow by design.
        EXPECT_LT((double(samples()[i].resident) - double(first.resident)) / kMiB, kSlackMiB);
#endif
    }
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}
