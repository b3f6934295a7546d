#pragma once

// A run loop for tests: nothing runs until the test moves its virtual clock, which starts at 0.
// Everything that falls due runs in time order, ties in the order it was scheduled.

#include "RunLoop.h"

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

class ManualRunLoop : public RunLoop {
public:
    // Guards one advance against a call that keeps rescheduling itself with no delay.
    static constexpr std::size_t kMaximumRunsPerAdvance = 100000;
    // Due times this close past the end of an advance still run in it, so that sums of decimal
    // steps (0.7 + 0.1 < 0.8 in binary) do not leave a call behind.
    static constexpr double kDueTolerance = 1e-9;

    void performAfterDelay(Target target, double delaySeconds, std::function<void()> call) override;
    void cancelPreviousPerformRequestsWithTarget(Target target) override;
    TimerId scheduleRepeatingTimer(double intervalSeconds, std::function<void()> tick) override;
    void invalidateTimer(TimerId timer) override;

    double now() const { return now_; }
    // Runs, in time order, every call and tick due up to now + seconds, moving the clock to each
    // due time before running it; what they schedule runs too if it falls due in time. The clock
    // ends at now + seconds, or at the last due time if kMaximumRunsPerAdvance runs were reached.
    // A negative or NaN advance counts as 0. Returns the number of calls and ticks run.
    std::size_t advanceBy(double seconds);
    // Moves the clock to the next due call or tick and runs it; false if nothing is scheduled.
    bool runNext();

    std::size_t pendingCallCount(Target target) const;
    std::size_t pendingCallCount() const;
    std::size_t timerCount() const { return timers_.size(); }
    // When the next call or tick falls due; empty if nothing is scheduled.
    std::optional<double> nextDueTime() const;

private:
    // Due time, then scheduling order.
    struct Slot {
        double due;
        std::uint64_t sequence;
        bool operator<(const Slot& other) const {
            return due != other.due ? due < other.due : sequence < other.sequence;
        }
    };
    // A one-shot call, or the next tick of a timer (timer != 0).
    struct Entry {
        Target target = nullptr;
        std::function<void()> call;
        TimerId timer = 0;
    };
    struct Timer {
        double start;
        double interval;
        std::uint64_t ticks = 0;
        // Shared so that a tick that invalidates its own timer does not destroy itself mid-call.
        std::shared_ptr<std::function<void()>> tick;
        Slot slot;
    };

    Slot makeSlot(double due) { return Slot{due, nextSequence_++}; }
    void scheduleNextTick(TimerId id, Timer& timer);
    void runEntry(const Entry& entry);

    double now_ = 0.0;
    std::uint64_t nextSequence_ = 0;
    TimerId nextTimerId_ = 1;
    std::map<Slot, Entry> queue_;
    std::unordered_map<TimerId, Timer> timers_;
};
