#pragma once

// Pieces of the hostile-folder tests: decoys outside the data folder whose checksums show any
// write, rename or change of time that reached them, and pipes that a bounded wait unblocks, so a
// thread that opens one and waits shows up as a failure instead of a test that never ends.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Every name under base with its kind, size, change time and bytes: equal sums mean nothing
// under base was written, renamed, made, removed or given another time.
inline std::map<std::string, std::string> treeChecksum(const std::filesystem::path& base) {
    std::map<std::string, std::string> sums;
    std::error_code error;
    for (auto entry = std::filesystem::recursive_directory_iterator(base, error);
         !error && entry != std::filesystem::recursive_directory_iterator();
         entry.increment(error)) {
        struct stat status {};
        if (::lstat(entry->path().c_str(), &status) != 0)
            continue;
        std::string sum = std::to_string(status.st_mode) + " " + std::to_string(status.st_size) +
                          " " + std::to_string(status.st_mtim.tv_sec) + "." +
                          std::to_string(status.st_mtim.tv_nsec);
        if (S_ISREG(status.st_mode)) {
            std::ifstream in(entry->path(), std::ios::binary);
            sum.append(" ").append(std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>());
        }
        sums[entry->path().lexically_relative(base).string()] = sum;
    }
    return sums;
}

// A decoy file and a decoy folder (holding a file and a folder laid out as a kept drawing) in
// base, outside the data folder.
class Decoys {
public:
    explicit Decoys(std::filesystem::path base) : base_(std::move(base)) {
        std::filesystem::create_directories(folder() / "kept 1");
        std::ofstream(file()) << "the user's own notes";
        std::ofstream(folder() / "inside.txt") << "more of the user's files";
        std::ofstream(folder() / "kept 1" / "drawing0File") << "not a drawing";
        before_ = treeChecksum(base_);
    }
    ~Decoys() {
        std::error_code ignored;
        std::filesystem::remove_all(base_, ignored);
    }
    Decoys(const Decoys&) = delete;
    Decoys& operator=(const Decoys&) = delete;

    std::filesystem::path file() const { return base_ / "decoy.txt"; }
    std::filesystem::path folder() const { return base_ / "decoy folder"; }
    bool isUnchanged() const { return treeChecksum(base_) == before_; }

private:
    std::filesystem::path base_;
    std::map<std::string, std::string> before_;
};

// A pipe at path. Should a thread still wait on it after kBlockedAfter, the guard opens it for
// writing, which lets a blocked open (and then its read) end, and remembers that it had to.
class PipeGuard {
public:
    // Far beyond any open or read of the program's, which never waits on a pipe.
    static constexpr std::chrono::seconds kBlockedAfter{5};

    explicit PipeGuard(std::filesystem::path path) : path_(std::move(path)) {
        made_ = ::mkfifo(path_.c_str(), 0600) == 0;
        watcher_ = std::thread([this] { watch(); });
    }
    ~PipeGuard() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        stopped_.notify_all();
        watcher_.join();
    }
    PipeGuard(const PipeGuard&) = delete;
    PipeGuard& operator=(const PipeGuard&) = delete;

    bool isMade() const { return made_; }
    // True when something still waited on the pipe after kBlockedAfter.
    bool hadToUnblock() const { return fired_; }
    // Ends the watch now; true when it never had to unblock anything.
    bool release() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        stopped_.notify_all();
        if (watcher_.joinable())
            watcher_.join();
        watcher_ = std::thread([] {});
        return !fired_;
    }

private:
    void watch() {
        std::unique_lock lock(mutex_);
        if (stopped_.wait_for(lock, kBlockedAfter, [this] { return stopping_; }))
            return;
        fired_ = true;
        // A writer that comes and goes: a blocked open gets through while it is there, and the
        // read after it ends when it goes; again and again, for readers that come later.
        while (!stopping_) {
            const int fd = ::open(path_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            stopped_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stopping_; });
            if (fd >= 0)
                ::close(fd);
        }
    }

    std::filesystem::path path_;
    bool made_ = false;
    std::atomic<bool> fired_{false};
    std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::thread watcher_;
};
