#include "LogCapture.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <mutex>
#include <utility>

namespace {

// The live captures: for each stream the newest, each linking to the one made before it. The
// log's only state; constant-initialised, so a line logged during start-up or exit finds it.
constinit std::mutex captureMutex;
constinit std::array<LogCapture*, 2> newestCapture{};

LogCapture*& newestOf(LogStream stream) {
    return newestCapture[static_cast<std::size_t>(stream)];
}

} // namespace

LogCapture::LogCapture(LogStream stream) : stream_(stream) {
    const std::lock_guard lock(captureMutex);
    previous_ = newestOf(stream_);
    newestOf(stream_) = this;
}

LogCapture::~LogCapture() {
    const std::lock_guard lock(captureMutex);
    // Captures normally end newest first; one that ends early is unlinked from the chain.
    for (LogCapture** link = &newestOf(stream_); *link; link = &(*link)->previous_) {
        if (*link == this) {
            *link = previous_;
            break;
        }
    }
}

std::string LogCapture::text() const {
    const std::lock_guard lock(captureMutex);
    return text_;
}

std::vector<std::string> LogCapture::lines() const {
    const std::string captured = text();
    std::vector<std::string> result;
    for (std::size_t begin = 0; begin < captured.size();) {
        const std::size_t end = std::min(captured.find('\n', begin), captured.size());
        result.push_back(captured.substr(begin, end - begin));
        begin = end + 1;
    }
    return result;
}

std::string LogCapture::takeText() {
    const std::lock_guard lock(captureMutex);
    return std::exchange(text_, std::string());
}

bool LogCapture::intercept(LogStream stream, std::string_view line) {
    const std::lock_guard lock(captureMutex);
    LogCapture* capture = newestOf(stream);
    if (!capture)
        return false;
    capture->text_ += line;
    return true;
}
