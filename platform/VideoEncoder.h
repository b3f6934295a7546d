#pragma once

// Writes frames into a video file that browsers and common players play: WebM (VP9) or MP4
// (H.264, moov first). Frames go through a queue of a few frames to a thread of the encoder's
// own, which converts and encodes them, so the caller renders the next frame meanwhile and memory
// stays bounded however many frames come. Use it from one thread.

#include "VideoFrame.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class LoadedVideoFile;

class VideoEncoder {
public:
    enum class Container { WebM, MP4 };

    // Cumulative figures of the encoding so far.
    struct Stats {
        // On the encoder's thread: RGBA to yuv420p, and encoding with muxing (flush included).
        std::chrono::nanoseconds conversion{};
        std::chrono::nanoseconds encoding{};
        // The caller waiting in push() for room in the queue, and the encoder waiting for frames.
        std::chrono::nanoseconds pushBlocked{};
        std::chrono::nanoseconds waitingForFrames{};
        std::int64_t framesPushed = 0;
        std::int64_t framesWritten = 0;
        // Frames a cancel or a failure threw away before they were encoded.
        std::int64_t framesDropped = 0;
        // Pushes that found the queue full, and the most frames the queue ever held.
        std::int64_t blockedPushes = 0;
        std::size_t peakQueued = 0;
    };

    // Frames waiting between push() and the encoder's thread, at most.
    static constexpr std::size_t kQueueCapacity = 3;
    // Beyond this a frame costs more memory than an export should, and H.264 leaves the levels
    // that players decode.
    static constexpr int kMaximumSide = 4096;
    static constexpr int kMaximumFramesPerSecond = 240;

    // The container a file name asks for by its extension (.webm or .mp4, in any case).
    static std::optional<Container> containerForPath(const std::filesystem::path& path);

    // Starts a video of width × height pixels (both even and positive; the caller rounds) at
    // framesPerSecond, written to output (replaced if it exists). Nothing, with a short sentence
    // in error, when it cannot start.
    static std::unique_ptr<VideoEncoder> open(const std::filesystem::path& output,
                                              Container container, int width, int height,
                                              int framesPerSecond, std::string& error);

    // Stops as cancel() does when finish() has not run.
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    // Hands one frame of the video's size to the encoder's thread; waits while the queue is
    // full. False once the encoder has failed, finished or been cancelled; error() says why.
    bool push(VideoFrame frame);
    // Encodes what is queued, completes the file and closes it. False, with a short sentence in
    // error, when any part of the video could not be written (a full disk, for example).
    bool finish(std::string& error);
    // Throws the queued frames away, stops the encoder's thread and closes the unfinished file,
    // which the caller removes. Returns as soon as the frame in hand is encoded.
    void cancel();

    // Why push() or finish() failed: the failure, the cancel or the finish before; empty while
    // the encoder runs.
    std::string error() const;
    Stats stats() const;
    int width() const { return width_; }
    int height() const { return height_; }
    int framesPerSecond() const { return framesPerSecond_; }

private:
    enum class State { Running, Finishing, Finished, Failed, Cancelled };

    VideoEncoder(std::unique_ptr<LoadedVideoFile> file, int width, int height, int framesPerSecond);

    void run();
    std::optional<VideoFrame> nextFrame();
    bool encode(const VideoFrame& frame);
    bool complete();
    void fail(std::string reason);
    void stop(State state);

    int width_;
    int height_;
    int framesPerSecond_;
    // Used by the encoder's thread only, until it is joined.
    std::unique_ptr<LoadedVideoFile> file_;

    mutable std::mutex mutex_;
    std::condition_variable frameQueued_;
    std::condition_variable roomFreed_;
    std::deque<VideoFrame> queue_;
    State state_ = State::Running;
    std::string error_;
    Stats stats_;
    // Last, so that it starts when everything it uses is ready.
    std::thread thread_;
};
