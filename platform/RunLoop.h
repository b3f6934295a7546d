#pragma once

// Delayed one-shot calls and repeating timers on the UI thread. The application runs them on Qt
// timers; tests use a manual run loop whose virtual clock they advance.

#include <cmath>
#include <cstdint>
#include <functional>

class RunLoop {
public:
    // Requests are grouped by the object they act on, so that all of one object's pending calls
    // can be cancelled together.
    using Target = const void*;
    using TimerId = std::uint64_t;

    // The shortest repeating interval; a shorter one would let a timer starve everything else.
    static constexpr double kMinimumInterval = 0.001;
    // The longest delay or interval a Qt timer can hold (2^31 - 1 milliseconds); longer ones wait
    // this long.
    static constexpr double kMaximumDelay = 2147483.647;

    virtual ~RunLoop() = default;

    // Runs call once, on the UI thread, delaySeconds from now. A negative or NaN delay counts as 0.
    // Calls that fall due together run in the order they were scheduled.
    virtual void performAfterDelay(Target target, double delaySeconds,
                                   std::function<void()> call) = 0;
    // Drops every pending delayed call of target, including one whose time has already come but
    // that has not run yet; repeating timers are not affected.
    virtual void cancelPreviousPerformRequestsWithTarget(Target target) = 0;

    // Runs tick every intervalSeconds until the timer is invalidated. Never returns 0, and never
    // hands out an id twice. An interval below kMinimumInterval, or NaN, is kMinimumInterval.
    virtual TimerId scheduleRepeatingTimer(double intervalSeconds, std::function<void()> tick) = 0;
    // Stops the timer; an unknown or already invalidated id is ignored.
    virtual void invalidateTimer(TimerId timer) = 0;

protected:
    static double clampedDelay(double seconds) {
        if (!(seconds > 0.0))
            return 0.0;
        return std::fmin(seconds, kMaximumDelay);
    }
    static double clampedInterval(double seconds) {
        if (!(seconds > kMinimumInterval))
            return kMinimumInterval;
        return std::fmin(seconds, kMaximumDelay);
    }
};
