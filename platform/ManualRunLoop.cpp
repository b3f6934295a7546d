/*
 * Keeps one-shot calls and timer ticks in one queue ordered by due time, and runs them by taking
 * out the first entry and moving the clock to it. Between runs each timer has exactly one entry
 * queued, its next tick, and remembers that entry's slot. Scheduling and invalidating a timer must
 * keep the two containers in step, since the pending count is the difference of their sizes.
 */
#include "ManualRunLoop.h"

#include <algorithm>
#include <utility>

void ManualRunLoop::performAfterDelay(Target target, double delaySeconds,
                                      std::function<void()> call) {
    queue_.emplace(makeSlot(now_ + clampedDelay(delaySeconds)), Entry{target, std::move(call), 0});
}

void ManualRunLoop::cancelPreviousPerformRequestsWithTarget(Target target) {
    // Ticks are queued with a null target, so without the timer test a cancel for the null target
    // would erase them and leave their timers without a next tick.
    std::erase_if(queue_, [target](const auto& item) {
        return item.second.timer == 0 && item.second.target == target;
    });
}

RunLoop::TimerId ManualRunLoop::scheduleRepeatingTimer(double intervalSeconds,
                                                       std::function<void()> tick) {
    // Ids start at 1 because 0 marks a one-shot call in the queue.
    const TimerId id = nextTimerId_++;
    auto shared = std::make_shared<std::function<void()>>(std::move(tick));
    auto [it, inserted] =
        timers_.emplace(id, Timer{now_, clampedInterval(intervalSeconds), 0, shared, {}});
    scheduleNextTick(id, it->second);
    return id;
}

void ManualRunLoop::invalidateTimer(TimerId timer) {
    const auto it = timers_.find(timer);
    if (it == timers_.end())
        return;
    queue_.erase(it->second.slot);
    timers_.erase(it);
}

std::size_t ManualRunLoop::advanceBy(double seconds) {
    const double end = now_ + clampedDelay(seconds);
    std::size_t runs = 0;
    while (runs < kMaximumRunsPerAdvance && !queue_.empty() &&
           queue_.begin()->first.due <= end + kDueTolerance) {
        runNext();
        ++runs;
    }
    // At the run limit, entries due before end may still be queued, so the clock stays at the last
    // one run. Otherwise max keeps it from stepping back when that one lay just past end, within
    // the tolerance.
    if (runs < kMaximumRunsPerAdvance)
        now_ = std::max(now_, end);
    return runs;
}

bool ManualRunLoop::runNext() {
    if (queue_.empty())
        return false;
    // Taken out before it runs, so the call may schedule or cancel freely while the node keeps its
    // function alive.
    auto node = queue_.extract(queue_.begin());
    now_ = std::max(now_, node.key().due);
    runEntry(node.mapped());
    return true;
}

std::size_t ManualRunLoop::pendingCallCount(Target target) const {
    return static_cast<std::size_t>(
        std::count_if(queue_.begin(), queue_.end(), [target](const auto& item) {
            return item.second.timer == 0 && item.second.target == target;
        }));
}

std::size_t ManualRunLoop::pendingCallCount() const {
    // With 5 entries queued and 2 timers, 3 are one-shot calls.
    return queue_.size() - timers_.size();
}

std::optional<double> ManualRunLoop::nextDueTime() const {
    if (queue_.empty())
        return std::nullopt;
    return queue_.begin()->first.due;
}

// A timer started at 5 with interval 0.5 that has ticked twice is next due at 5 + 3 * 0.5 = 6.5.
void ManualRunLoop::scheduleNextTick(TimerId id, Timer& timer) {
    // Each due time is counted from the start, so a long run of ticks does not drift.
    const double due = timer.start + static_cast<double>(timer.ticks + 1) * timer.interval;
    timer.slot = makeSlot(due);
    queue_.emplace(timer.slot, Entry{nullptr, {}, id});
}

void ManualRunLoop::runEntry(const Entry& entry) {
    if (entry.timer == 0) {
        entry.call();
        return;
    }
    const auto it = timers_.find(entry.timer);
    if (it == timers_.end())
        return;
    // The next tick is queued before this one runs, so that the tick may invalidate its own timer.
    ++it->second.ticks;
    // After the call nothing may use the iterator: the tick can erase its timer, or add one and
    // make the map rehash.
    const auto tick = it->second.tick;
    scheduleNextTick(entry.timer, it->second);
    (*tick)();
}
