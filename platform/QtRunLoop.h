#pragma once

// The application's run loop: delayed calls and repeating timers on precise Qt timers, run by the
// event loop of the thread that made it (the UI thread). Destroying it drops everything pending;
// it must not be destroyed from inside one of its own calls or ticks.

#include "RunLoop.h"

#include <QObject>
#include <cstddef>
#include <map>
#include <memory>

class QTimer;

class QtRunLoop : public RunLoop {
public:
    QtRunLoop();
    ~QtRunLoop() override;
    QtRunLoop(const QtRunLoop&) = delete;
    QtRunLoop& operator=(const QtRunLoop&) = delete;

    void performAfterDelay(Target target, double delaySeconds, std::function<void()> call) override;
    void cancelPreviousPerformRequestsWithTarget(Target target) override;
    TimerId scheduleRepeatingTimer(double intervalSeconds, std::function<void()> tick) override;
    void invalidateTimer(TimerId timer) override;

    std::size_t pendingCallCount() const { return calls_.size(); }
    std::size_t timerCount() const { return timers_.size(); }

private:
    struct PendingCall {
        Target target;
        std::function<void()> call;
        QTimer* timer;
    };
    struct Timer {
        // Shared so that a tick that invalidates its own timer does not destroy itself mid-call.
        std::shared_ptr<std::function<void()>> tick;
        QTimer* timer;
    };

    QTimer* makeTimer(double seconds, bool singleShot);
    void runCall(std::uint64_t id);
    void runTick(TimerId id);

    // Parent of every Qt timer, so that they all go when the run loop goes.
    std::unique_ptr<QObject> owner_;
    std::uint64_t nextCallId_ = 1;
    TimerId nextTimerId_ = 1;
    // Keyed by an increasing id, so iteration follows scheduling order.
    std::map<std::uint64_t, PendingCall> calls_;
    std::map<TimerId, Timer> timers_;
};
