#pragma once

// Delayed one-shot calls and repeating timers on the UI thread. The application runs them on Qt
// timers; tests use a manual run loop whose virtual clock they advance.

#include <cstdint>
#include <functional>

class RunLoop {
public:
    // Requests are grouped by the object they act on, so that all of one object's pending calls
    // can be cancelled together.
    using Target = const void*;
    using TimerId = std::uint64_t;

    virtual ~RunLoop() = default;

    // Runs call once, on the UI thread, delaySeconds from now.
    virtual void performAfterDelay(Target target, double delaySeconds,
                                   std::function<void()> call) = 0;
    // Drops every pending delayed call of target; repeating timers are not affected.
    virtual void cancelPreviousPerformRequestsWithTarget(Target target) = 0;

    // Runs tick every intervalSeconds until the timer is invalidated. Never returns 0.
    virtual TimerId scheduleRepeatingTimer(double intervalSeconds, std::function<void()> tick) = 0;
    // Stops the timer; an unknown or already invalidated id is ignored.
    virtual void invalidateTimer(TimerId timer) = 0;
};
