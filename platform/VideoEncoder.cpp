/*
 * Runs the encoding of a video on a second thread, fed through a bounded queue. open() checks the
 * size and opens the file, and the constructor starts run(), which takes the frames push() queued
 * and passes them to the file one at a time. mutex_ guards the queue, the state, the error text
 * and the figures, while the slow work on the file happens outside it. The state goes from
 * Running, through Finishing when finish() is called, to Finished, Failed or Cancelled, and stays
 * at whichever end it reaches first.
 */
#include "VideoEncoder.h"

#include "LoadedVideoFile.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

std::string lowercase(std::string text) {
    // The unsigned char matters: std::tolower is undefined for the negative values a plain char
    // can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string sizeError(int width, int height, int framesPerSecond) {
    // Parity is checked before the maximum, so 1280 × 721 and 4097 × 4096 both get this message,
    // while 4098 × 4096 gets the next one.
    if (width <= 0 || height <= 0 || width % 2 != 0 || height % 2 != 0)
        return "A video must be an even number of pixels wide and high, not " +
               std::to_string(width) + " × " + std::to_string(height) + ".";
    if (width > VideoEncoder::kMaximumSide || height > VideoEncoder::kMaximumSide)
        return "A video can be at most " + std::to_string(VideoEncoder::kMaximumSide) +
               " pixels wide and high, not " + std::to_string(width) + " × " +
               std::to_string(height) + ".";
    if (framesPerSecond <= 0 || framesPerSecond > VideoEncoder::kMaximumFramesPerSecond)
        return "A video can have 1 to " + std::to_string(VideoEncoder::kMaximumFramesPerSecond) +
               " frames per second, not " + std::to_string(framesPerSecond) + ".";
    return {};
}

} // namespace

std::optional<VideoEncoder::Container>
VideoEncoder::containerForPath(const std::filesystem::path& path) {
    // Only the last extension counts, dot included: "clip.WEBM" gives ".webm". A file named just
    // ".mp4" has no extension and gives nothing.
    const std::string extension = lowercase(path.extension().string());
    if (extension == ".webm")
        return Container::WebM;
    if (extension == ".mp4")
        return Container::MP4;
    return std::nullopt;
}

std::unique_ptr<VideoEncoder> VideoEncoder::open(const std::filesystem::path& output,
                                                 Container container, int width, int height,
                                                 int framesPerSecond, std::string& error) {
    // A valid size leaves error empty, which also clears any text the caller had in it.
    error = sizeError(width, height, framesPerSecond);
    if (!error.empty())
        return nullptr;
    auto file = LoadedVideoFile::open(output, container, width, height, framesPerSecond, error);
    if (!file)
        return nullptr;
    return std::unique_ptr<VideoEncoder>(
        new VideoEncoder(std::move(file), width, height, framesPerSecond));
}

VideoEncoder::VideoEncoder(std::unique_ptr<LoadedVideoFile> file, int width, int height,
                           int framesPerSecond)
    : width_(width), height_(height), framesPerSecond_(framesPerSecond), file_(std::move(file)),
      thread_([this] { run(); }) {}

VideoEncoder::~VideoEncoder() {
    // A std::thread destroyed while joinable ends the program, so the join in stop() has to happen
    // here. After a successful finish() the state stays Finished.
    cancel();
}

bool VideoEncoder::push(VideoFrame frame) {
    // A 720 × 1080 frame must hold 3,110,400 bytes. A mismatch fails the whole video, not just
    // this frame, and fail() takes mutex_ itself, so this comes before the lock.
    if (frame.width != width_ || frame.height != height_ ||
        frame.rgba.size() != static_cast<std::size_t>(width_) * height_ * 4) {
        fail("A frame of " + std::to_string(frame.width) + " × " + std::to_string(frame.height) +
             " pixels (" + std::to_string(frame.rgba.size()) +
             " bytes) cannot go into a video of " + std::to_string(width_) + " × " +
             std::to_string(height_) + ".");
        return false;
    }
    std::unique_lock lock(mutex_);
    if (state_ == State::Running && queue_.size() >= kQueueCapacity) {
        ++stats_.blockedPushes;
        const auto start = Clock::now();
        // A failure must wake this wait as well, or the caller would wait for room that an ended
        // thread no longer makes.
        roomFreed_.wait(
            lock, [this] { return state_ != State::Running || queue_.size() < kQueueCapacity; });
        stats_.pushBlocked += Clock::now() - start;
    }
    // Checked again after the wait; a frame refused here counts as neither pushed nor dropped.
    if (state_ != State::Running)
        return false;
    queue_.push_back(std::move(frame));
    ++stats_.framesPushed;
    stats_.peakQueued = std::max(stats_.peakQueued, queue_.size());
    frameQueued_.notify_one();
    return true;
}

bool VideoEncoder::finish(std::string& error) {
    {
        // The lock ends with this block, before the join: the encoder's thread needs mutex_ to
        // take the remaining frames.
        std::lock_guard lock(mutex_);
        if (state_ == State::Running)
            state_ = State::Finishing;
        frameQueued_.notify_one();
    }
    if (thread_.joinable())
        thread_.join();
    std::lock_guard lock(mutex_);
    if (state_ == State::Finished)
        return true;
    // Once the thread has ended, a state other than Finished is either Failed or Cancelled.
    error = state_ == State::Failed ? error_ : "The video was cancelled.";
    return false;
}

void VideoEncoder::cancel() {
    stop(State::Cancelled);
}

std::string VideoEncoder::error() const {
    std::lock_guard lock(mutex_);
    switch (state_) {
    case State::Running:
        return {};
    case State::Failed:
        return error_;
    case State::Cancelled:
        return "The video was cancelled.";
    case State::Finishing:
    case State::Finished:
        break;
    }
    return "The video is already finished.";
}

VideoEncoder::Stats VideoEncoder::stats() const {
    std::lock_guard lock(mutex_);
    return stats_;
}

void VideoEncoder::run() {
    while (std::optional<VideoFrame> frame = nextFrame())
        if (!encode(*frame))
            return;
    std::unique_lock lock(mutex_);
    if (state_ != State::Finishing)
        return;
    // complete() locks mutex_ itself, and the mutex is not recursive.
    lock.unlock();
    if (complete()) {
        lock.lock();
        state_ = State::Finished;
    }
}

std::optional<VideoFrame> VideoEncoder::nextFrame() {
    std::unique_lock lock(mutex_);
    const auto start = Clock::now();
    // In Finishing the queue still drains: with two frames left, two calls return them and the
    // third returns nothing, which ends the loop in run().
    frameQueued_.wait(lock, [this] { return state_ != State::Running || !queue_.empty(); });
    stats_.waitingForFrames += Clock::now() - start;
    if (queue_.empty() || (state_ != State::Running && state_ != State::Finishing))
        return std::nullopt;
    VideoFrame frame = std::move(queue_.front());
    queue_.pop_front();
    roomFreed_.notify_one();
    return frame;
}

bool VideoEncoder::encode(const VideoFrame& frame) {
    std::string reason;
    const auto start = Clock::now();
    const bool converted = file_->convert(frame, reason);
    const auto convertedAt = Clock::now();
    // A failed conversion skips the encoding, so reason keeps the conversion's message.
    const bool encoded = converted && file_->encode(reason);
    const auto end = Clock::now();
    {
        std::lock_guard lock(mutex_);
        stats_.conversion += convertedAt - start;
        stats_.encoding += end - convertedAt;
        if (encoded)
            ++stats_.framesWritten;
    }
    if (!encoded)
        fail(reason);
    return encoded;
}

bool VideoEncoder::complete() {
    std::string reason;
    const auto start = Clock::now();
    const bool finished = file_->finish(reason);
    {
        std::lock_guard lock(mutex_);
        stats_.encoding += Clock::now() - start;
    }
    if (!finished)
        fail(reason);
    return finished;
}

void VideoEncoder::fail(std::string reason) {
    std::lock_guard lock(mutex_);
    // The first outcome wins: a later failure replaces neither an earlier error text nor a cancel.
    if (state_ == State::Running || state_ == State::Finishing) {
        state_ = State::Failed;
        error_ = std::move(reason);
    }
    // Counted before clearing, so a second call finds an empty queue and adds nothing.
    stats_.framesDropped += static_cast<std::int64_t>(queue_.size());
    queue_.clear();
    frameQueued_.notify_one();
    roomFreed_.notify_all();
}

void VideoEncoder::stop(State state) {
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::Running || state_ == State::Finishing)
            state_ = state;
        stats_.framesDropped += static_cast<std::int64_t>(queue_.size());
        queue_.clear();
        frameQueued_.notify_one();
        roomFreed_.notify_all();
    }
    // Joined outside the lock, so that the thread can take mutex_ and see the new state, and
    // before the file goes, since the thread may still be encoding into it.
    if (thread_.joinable())
        thread_.join();
    // Closes the unfinished file now rather than with the encoder.
    file_.reset();
}
