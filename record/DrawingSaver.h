#pragma once

// Writes snapshots of the drawing on a thread of its own, one at a time and in the order they
// were handed over, so a save never blocks the UI thread and the files never go back to an older
// drawing: a snapshot still waiting when a newer one arrives is dropped for it. A snapshot marked
// to keep first puts the drawing the files hold into "drawings/" before it replaces it, and
// neither it nor the one before it is ever dropped for a later one. A keep that failed is owed:
// every later save tries it first and writes nothing until it succeeds, so no drawing is lost.
// The first save also keeps a drawing in the files that cannot be read (so the board never held
// it) before it replaces it.

#include "DrawingFiles.h"
#include "DrawingSnapshot.h"
#include "KeepResult.h"
#include "SaveResult.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class DrawingSaver {
public:
    enum class Keep { No, First };

    struct Outcome {
        std::uint64_t generation = 0;   // of the snapshot written, counting from 1
        std::optional<KeepResult> keep; // when the drawing in the files was kept first
        SaveResult save = SaveResult(Saved::NothingToSave);
    };
    // Called on the saver's thread after each write.
    using Completion = std::function<void(const Outcome&)>;

    DrawingSaver(DrawingFiles files, std::string fileName, Completion completion);
    // Writes what is still waiting, then stops.
    ~DrawingSaver();
    DrawingSaver(const DrawingSaver&) = delete;
    DrawingSaver& operator=(const DrawingSaver&) = delete;

    // Hands a snapshot over and returns its generation.
    std::uint64_t save(DrawingSnapshot snapshot, Keep keep = Keep::No);
    // Hands a snapshot over and waits until it is written.
    Outcome saveAndWait(DrawingSnapshot snapshot, Keep keep = Keep::No);
    // Waits until the snapshot of that generation, or a later one that replaced it, is written.
    Outcome waitFor(std::uint64_t generation);
    // Waits until everything handed over is written.
    void waitForPending();

private:
    struct Job {
        std::uint64_t generation;
        DrawingSnapshot snapshot;
        Keep keep;
    };

    void run();
    Outcome write(const Job& job);
    std::uint64_t enqueue(DrawingSnapshot snapshot, Keep keep);

    const DrawingFiles files_;
    const std::string fileName_;
    const Completion completion_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    std::uint64_t lastGeneration_ = 0;
    std::uint64_t writtenGeneration_ = 0;
    std::optional<Outcome> lastOutcome_;
    bool stopping_ = false;
    // Only the saver's thread reads and writes this: a keep failed and is still owed.
    bool keepOwed_ = false;
    // Only the saver's thread: the files were looked at for a drawing that cannot be read, which
    // the first save keeps before it replaces it.
    bool unreadableChecked_ = false;
    std::thread thread_; // last, so that it starts with everything above in place
};
