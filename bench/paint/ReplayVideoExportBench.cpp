// The replay video export of a 300-stroke drawing at 720 × 1080, 361 frames, beside its peer in
// the same run: the same renderer's frames piped to the ffmpeg program with the encoder's own
// settings. The export's counters give frames a second and where the time went: rendering and
// read-back on the exporting thread, conversion and encoding on the encoder's, and how long each
// side waited for the other.

#include "Bundle.h"
#include "OffscreenRenderer.h"
#include "ReplayFramePlan.h"
#include "ReplayVideoExport.h"

#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Both sides are even, as yuv420p needs with its colour planes at half size, and 2:3 is the shape
// of the 320 x 480 board.
constexpr QSize kSize{720, 1080};
constexpr int kStrokes = 300;

// 300 wavy strokes of 24 points in the seven pens, spread over the board.
DrawingSnapshot drawing() {
    PathList paths;
    ColorList colours;
    const std::int32_t pens[] = {1, 2, 3, 4, 6, 7, 8};
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        std::vector<Point> points;
        // 37 shares no factor with 440, so the 300 strokes all start from different heights:
        // stroke 11 has 20 + 407 = 427, stroke 12 wraps to 20 + 4 = 24. With the wave of 15 either
        // way, y stays between 5 and 474, and x ends at 20 + 23 * 12 = 296, so nothing leaves the
        // board.
        const float y = 20.0f + static_cast<float>((stroke * 37) % 440);
        for (int index = 0; index < 24; ++index) {
            const float x = 20.0f + static_cast<float>(index) * 12.0f;
            points.push_back({x, y + 15.0f * std::sin(static_cast<float>(index + stroke) * 0.5f)});
        }
        // Both lists grow at the front, so the newest stroke comes first and a path and its pen
        // keep the same index. Changing one call alone would give strokes the wrong pens.
        paths.push_front(StrokeBytes::fromPoints(points));
        colours.push_front(pens[stroke % 7]);
    }
    return DrawingSnapshot(paths, colours);
}

double seconds(std::chrono::nanoseconds time) {
    return std::chrono::duration<double>(time).count();
}

void BM_ReplayVideoExport(benchmark::State& state, const char* extension) {
    QTemporaryDir folder;
    const DrawingSnapshot snapshot = drawing();
    const std::atomic<bool> cancelled{false};
    ReplayVideoExport::Timings timings;
    // Numbers the targets, replay0, replay1 and so on, so that no iteration meets the file of an
    // earlier one in the folder.
    int run = 0;
    for (auto _ : state) {
        const std::string target =
            folder.filePath(QString("replay%1.%2").arg(run++).arg(extension)).toStdString();
        ReplayVideoExport::Options options;
        options.size = kSize;
        ReplayVideoExport job(snapshot, target, options, Bundle::mainBundle());
        // The progress callback does nothing and the cancel flag is never set, so the job runs to
        // its end or fails.
        const auto outcome = job.run([](std::int64_t, std::int64_t) {}, cancelled);
        if (!outcome.is(ExportJob::Ended::Done)) {
            state.SkipWithError("the video was not written");
            return;
        }
        // Overwritten by each run, so the counters below describe the last one. Leaving early on a
        // failure keeps them from being set at all.
        timings = job.timings();
    }
    const double wall = seconds(timings.total);
    // A part as a fraction of the whole run: 2 s out of 8 s gives 0.25. The shares may add up to
    // more than 1, because the two threads work at the same time.
    const auto share = [wall](std::chrono::nanoseconds part) { return seconds(part) / wall; };
    state.counters["fps"] =
        static_cast<double>(timings.encoder.framesWritten) / (wall > 0 ? wall : 1);
    state.counters["render"] = share(timings.rendering);
    state.counters["readBack"] = share(timings.readBack);
    state.counters["copy"] = share(timings.copying);
    state.counters["convert"] = share(timings.encoder.conversion);
    state.counters["encode"] = share(timings.encoder.encoding);
    // The exporting thread waiting for room in the encoder's queue, and the encoder idle.
    state.counters["waitEncoder"] = share(timings.encoder.pushBlocked);
    state.counters["waitFrames"] = share(timings.encoder.waitingForFrames);
}
// One iteration makes each repetition a single whole export, which the timings then cover
// completely. Real time is measured because the CPU time of the benchmark's thread would miss the
// encoder's thread.
BENCHMARK_CAPTURE(BM_ReplayVideoExport, webm, "webm")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_ReplayVideoExport, mp4, "mp4")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

// The ffmpeg program's command for the encoder's settings, reading raw frames bottom row first.
std::string ffmpegCommand(const char* extension, const std::string& target) {
    // Any extension other than webm gets the H.264 settings.
    const std::string codec = std::string(extension) == "webm"
                                  ? "-c:v libvpx-vp9 -deadline realtime -cpu-used 8 -crf 30 "
                                    "-b:v 0 -row-mt 1"
                                  : "-c:v libx264 -preset veryfast -crf 20 -movflags +faststart";
    // Raw video has no header, so pixel format, size and rate must be given before the input. The
    // vflip filter turns the bottom-first rows upright, and -y overwrites the file of an earlier
    // iteration without asking, as standard input carries the frames.
    return "ffmpeg -loglevel error -y -f rawvideo -pix_fmt rgba -s " +
           std::to_string(kSize.width()) + "x" + std::to_string(kSize.height()) +
           " -r 30 -i - -vf vflip " + codec + " -pix_fmt yuv420p '" + target + "'";
}

void BM_PeerFfmpegProgram(benchmark::State& state, const char* extension) {
    QTemporaryDir folder;
    const DrawingSnapshot snapshot = drawing();
    Expected<std::unique_ptr<OffscreenRenderer>> made =
        OffscreenRenderer::create(kSize, Bundle::mainBundle());
    if (made.failed()) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    // Made once before the timed loop, so its set-up is not part of the measured time.
    const std::unique_ptr<OffscreenRenderer> renderer = std::move(made).value();
    std::int64_t frames = 0;
    for (auto _ : state) {
        const std::string target = folder.filePath(QString("peer.%1").arg(extension)).toStdString();
        std::FILE* pipe = ::popen(ffmpegCommand(extension, target).c_str(), "w");
        if (!pipe) {
            state.SkipWithError("the ffmpeg program cannot be started");
            return;
        }
        renderer->beginReplay(snapshot);
        const ReplayFramePlan plan(static_cast<std::int64_t>(renderer->strokeCount()));
        std::vector<std::uint8_t> pixels;
        // Reads the picture back once and writes it count times, so a held picture costs more pipe
        // traffic but no further read-back.
        const auto send = [&](std::int64_t count) {
            renderer->readPixels(pixels);
            for (std::int64_t frame = 0; frame < count; ++frame, ++frames)
                std::fwrite(pixels.data(), 1, pixels.size(), pipe);
        };
        // The board before its first stroke is sent once, then each stroke's result, then the
        // finished picture is held: n strokes give 1 + n * framesPerStroke() + kHoldFrames frames.
        send(1);
        while (renderer->drawNextStroke())
            send(plan.framesPerStroke());
        send(ReplayFramePlan::kHoldFrames);
        // Closing the pipe ends ffmpeg's input and waits for it to exit, so the encoding still
        // outstanding is counted in the iteration.
        if (::pclose(pipe) != 0) {
            state.SkipWithError("the ffmpeg program failed");
            return;
        }
    }
    // The frames of all iterations together, which the library divides by the measured time.
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK_CAPTURE(BM_PeerFfmpegProgram, webm, "webm")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_PeerFfmpegProgram, mp4, "mp4")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->UseRealTime();

} // namespace
