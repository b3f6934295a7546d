// The replay's video export, 300 strokes at 720 × 1080: VideoEncoder against the ffmpeg program
// encoding the same raw frames with the same settings, in both containers. Both read the frames
// from one raw file (in the page cache), which stands in for the renderer. Ours reports frames per
// second and the shares of the wall time spent reading frames, converting, encoding and muxing,
// blocked in push() and with the encoder waiting for frames; it should take at most 1.2 times
// the peer's time.

#include "VideoEncoder.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <fstream>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Container = VideoEncoder::Container;
using Clock = std::chrono::steady_clock;

constexpr int kWidth = 720;
constexpr int kHeight = 1080;
constexpr int kFramesPerSecond = 30;
constexpr int kStrokes = 300;
constexpr std::size_t kFrameBytes = static_cast<std::size_t>(kWidth) * kHeight * 4;

struct Rgb {
    float r, g, b;
};
constexpr Rgb kPens[] = {{1, 1, 1}, {1, 1, 0}, {1, 0, 0},   {0, 0, 1},
                         {0, 1, 0}, {1, 0, 1}, {1, 0.5f, 0}};

// Adds one soft dot, brightest in its middle, to the picture.
void addDot(std::vector<std::uint8_t>& rgba, float cx, float cy, const Rgb& pen) {
    constexpr int kRadius = 14;
    for (int y = static_cast<int>(cy) - kRadius; y <= static_cast<int>(cy) + kRadius; ++y)
        for (int x = static_cast<int>(cx) - kRadius; x <= static_cast<int>(cx) + kRadius; ++x) {
            if (x < 0 || y < 0 || x >= kWidth || y >= kHeight)
                continue;
            const float distance =
                std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
            const float weight = std::max(0.0f, 1.0f - distance / kRadius);
            std::uint8_t* pixel = &rgba[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            const float add[3] = {pen.r, pen.g, pen.b};
            for (int c = 0; c < 3; ++c)
                pixel[c] = static_cast<std::uint8_t>(
                    std::min(255.0f, pixel[c] + 60.0f * weight * weight * add[c]));
        }
}

// A wavy stroke of soft dots from a random point.
void addStroke(std::vector<std::uint8_t>& rgba, std::minstd_rand& random, int index) {
    std::uniform_real_distribution<float> unit(0, 1);
    float x = unit(random) * kWidth;
    float y = unit(random) * kHeight;
    float angle = unit(random) * 6.283f;
    const int dots = 40 + static_cast<int>(unit(random) * 120);
    for (int dot = 0; dot < dots; ++dot) {
        addDot(rgba, x, y, kPens[index % 7]);
        angle += (unit(random) - 0.5f) * 0.4f;
        x += 3 * std::cos(angle);
        y += 3 * std::sin(angle);
    }
}

// The replay as frames, one stroke more in each, written once to a raw RGBA file bottom row
// first, as the renderer reads them back.
class RawReplay {
public:
    RawReplay() : path_(folder_.filePath("replay.rgba").toStdString()) {
        std::vector<std::uint8_t> picture(kFrameBytes, 0);
        for (std::size_t i = 3; i < picture.size(); i += 4)
            picture[i] = 255;
        std::minstd_rand random(11);
        std::ofstream file(path_, std::ios::binary);
        for (int stroke = 0; stroke < kStrokes; ++stroke) {
            addStroke(picture, random, stroke);
            file.write(reinterpret_cast<const char*>(picture.data()),
                       static_cast<std::streamsize>(picture.size()));
        }
        ok_ = static_cast<bool>(file.flush());
    }
    const std::string& path() const { return path_; }
    bool isWritten() const { return ok_; }
    std::string outputPath(Container container) const {
        return folder_.filePath(container == Container::WebM ? "out.webm" : "out.mp4")
            .toStdString();
    }

private:
    QTemporaryDir folder_;
    std::string path_;
    bool ok_ = false;
};

const RawReplay& replay() {
    static const RawReplay made;
    return made;
}

Container containerOf(const benchmark::State& state) {
    return state.range(0) == 0 ? Container::WebM : Container::MP4;
}

double share(std::chrono::nanoseconds part, std::chrono::nanoseconds whole) {
    return whole.count() > 0 ? double(part.count()) / double(whole.count()) : 0;
}

void BM_VideoEncoder(benchmark::State& state) {
    const Container container = containerOf(state);
    if (!replay().isWritten()) {
        state.SkipWithError("the raw frames could not be written");
        return;
    }
    VideoEncoder::Stats total;
    std::chrono::nanoseconds reading{};
    std::chrono::nanoseconds wall{};
    for (auto _ : state) {
        const auto start = Clock::now();
        std::string error;
        auto encoder = VideoEncoder::open(replay().outputPath(container), container, kWidth,
                                          kHeight, kFramesPerSecond, error);
        std::ifstream input(replay().path(), std::ios::binary);
        for (int frame = 0; encoder && frame < kStrokes; ++frame) {
            const auto readStart = Clock::now();
            VideoFrame next{kWidth, kHeight, std::vector<std::uint8_t>(kFrameBytes)};
            input.read(reinterpret_cast<char*>(next.rgba.data()),
                       static_cast<std::streamsize>(kFrameBytes));
            reading += Clock::now() - readStart;
            if (!input || !encoder->push(std::move(next)))
                break;
        }
        if (!encoder || !encoder->finish(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        wall += Clock::now() - start;
        const VideoEncoder::Stats stats = encoder->stats();
        total.conversion += stats.conversion;
        total.encoding += stats.encoding;
        total.pushBlocked += stats.pushBlocked;
        total.waitingForFrames += stats.waitingForFrames;
        total.framesWritten += stats.framesWritten;
    }
    state.counters["fps"] =
        benchmark::Counter(double(total.framesWritten), benchmark::Counter::kIsRate);
    state.counters["read"] = share(reading, wall);
    state.counters["convert"] = share(total.conversion, wall);
    state.counters["encode"] = share(total.encoding, wall);
    state.counters["pushWait"] = share(total.pushBlocked, wall);
    state.counters["encWait"] = share(total.waitingForFrames, wall);
    // The process's peak so far: the raw replay is written one picture at a time and the ffmpeg
    // program runs in a process of its own, so this is the encoder's, a few frames' worth.
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peakMiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The same encoding by the ffmpeg program, started as a process of its own.
std::vector<std::string> ffmpegArguments(Container container) {
    std::vector<std::string> arguments = {
        "ffmpeg",
        "-v",
        "error",
        "-nostdin",
        "-y",
        "-f",
        "rawvideo",
        "-pix_fmt",
        "rgba",
        "-s",
        std::to_string(kWidth) + "x" + std::to_string(kHeight),
        "-r",
        std::to_string(kFramesPerSecond),
        "-i",
        replay().path(),
        "-vf",
        "vflip,scale=flags=bilinear:out_color_matrix=bt709:out_range=tv,format=yuv420p",
        "-g",
        std::to_string(kFramesPerSecond * 5),
        "-threads",
        std::to_string(std::clamp(std::thread::hardware_concurrency(), 1u, 16u)),
        "-colorspace",
        "bt709",
        "-color_primaries",
        "bt709",
        "-color_trc",
        "bt709",
        "-color_range",
        "tv"};
    const std::vector<std::string> vp9 = {
        "-c:v", "libvpx-vp9", "-deadline", "realtime", "-cpu-used",     "8", "-crf",       "30",
        "-b:v", "0",          "-row-mt",   "1",        "-tile-columns", "1", "-profile:v", "0"};
    const std::vector<std::string> h264 = {"-c:v",      "libx264",   "-preset",    "veryfast",
                                           "-crf",      "20",        "-profile:v", "high",
                                           "-movflags", "+faststart"};
    const auto& codec = container == Container::WebM ? vp9 : h264;
    arguments.insert(arguments.end(), codec.begin(), codec.end());
    arguments.push_back(replay().outputPath(container));
    return arguments;
}

bool runToTheEnd(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, MURVALE_FFMPEG, nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_FfmpegProgram(benchmark::State& state) {
    const Container container = containerOf(state);
    if (!replay().isWritten()) {
        state.SkipWithError("the raw frames could not be written");
        return;
    }
    for (auto _ : state)
        if (!runToTheEnd(ffmpegArguments(container))) {
            state.SkipWithError("ffmpeg failed");
            return;
        }
    state.counters["fps"] =
        benchmark::Counter(double(state.iterations() * kStrokes), benchmark::Counter::kIsRate);
}

constexpr int kRepetitions = 5;

BENCHMARK(BM_VideoEncoder)
    ->ArgName("mp4")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions);
BENCHMARK(BM_FfmpegProgram)
    ->ArgName("mp4")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(kRepetitions);

} // namespace
