/*
 * Passes snapshots from callers to one worker thread through a queue guarded by mutex_. enqueue()
 * gives each a rising generation number; run() takes the front job, has write() put it on disk,
 * then publishes its generation and outcome for the waiting callers. Both sides sleep on the same
 * condition variable, so handing over, stopping and finishing a job each wake everyone, and each
 * sleeper tests its own condition again.
 */
#include "DrawingSaver.h"

#include <utility>

DrawingSaver::DrawingSaver(DrawingFiles files, std::string fileName, Completion completion)
    : files_(std::move(files)), fileName_(std::move(fileName)), completion_(std::move(completion)),
      thread_([this] { run(); }) {}

DrawingSaver::~DrawingSaver() {
    {
        // Set under the mutex, or the worker could miss it between testing its condition and
        // falling asleep, and join() would hang.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::uint64_t DrawingSaver::enqueue(DrawingSnapshot snapshot, Keep keep) {
    std::uint64_t generation = 0;
    {
        const std::lock_guard lock(mutex_);
        generation = ++lastGeneration_;
        // A waiting snapshot is out of date; one that keeps first marks a drawing's boundary.
        if (!queue_.empty() && keep == Keep::No && queue_.back().keep == Keep::No)
            queue_.pop_back();
        queue_.push_back({generation, std::move(snapshot), keep});
    }
    changed_.notify_all();
    return generation;
}

std::uint64_t DrawingSaver::save(DrawingSnapshot snapshot, Keep keep) {
    return enqueue(std::move(snapshot), keep);
}

DrawingSaver::Outcome DrawingSaver::saveAndWait(DrawingSnapshot snapshot, Keep keep) {
    return waitFor(enqueue(std::move(snapshot), keep));
}

DrawingSaver::Outcome DrawingSaver::waitFor(std::uint64_t generation) {
    std::unique_lock lock(mutex_);
    // At least, not equal: if 4 was dropped for 5, the written generation goes from 3 to 5, and a
    // caller waiting for 4 gets the outcome of 5.
    changed_.wait(lock, [&] { return writtenGeneration_ >= generation; });
    return *lastOutcome_;
}

void DrawingSaver::waitForPending() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return writtenGeneration_ >= lastGeneration_; });
}

void DrawingSaver::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (queue_.empty())
            return; // stopping, with nothing left to write
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Released so that callers can hand over snapshots during slow disk work. The completion
        // may therefore call save(), but waiting there would block for ever, as this job's
        // generation is published only afterwards.
        lock.unlock();
        const Outcome outcome = write(job);
        if (completion_)
            completion_(outcome);
        lock.lock();
        writtenGeneration_ = job.generation;
        lastOutcome_ = outcome;
        changed_.notify_all();
    }
}

DrawingSaver::Outcome DrawingSaver::write(const Job& job) {
    Outcome outcome;
    outcome.generation = job.generation;
    // Nothing to write leaves the files, and the drawing they hold, as they are.
    if (!job.snapshot.newPathArray())
        return outcome;
    if (job.keep == Keep::First || keepOwed_) {
        outcome.keep = files_.keepDrawing(fileName_);
        keepOwed_ = outcome.keep->failed();
        if (keepOwed_) {
            outcome.save = SaveResult::failed(*outcome.keep->error());
            return outcome;
        }
        unreadableChecked_ = true;
    } else if (!unreadableChecked_) {
        // The board could not load what the files hold: kept before the first save replaces it.
        const KeepResult kept = files_.keepUnreadableDrawing(fileName_);
        if (kept.failed()) {
            // unreadableChecked_ stays false, so the next save tries this keep again before
            // writing.
            outcome.keep = kept;
            outcome.save = SaveResult::failed(*kept.error());
            return outcome;
        }
        if (isKept(kept))
            outcome.keep = kept;
        unreadableChecked_ = true;
    }
    outcome.save = files_.saveDrawing(job.snapshot, fileName_);
    return outcome;
}
