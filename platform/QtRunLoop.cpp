#include "QtRunLoop.h"

#include <QThread>
#include <QTimer>
#include <cmath>
#include <utility>

namespace {

int toMilliseconds(double seconds) {
    return static_cast<int>(std::llround(seconds * 1000.0));
}

// A retired Qt timer may be the one whose signal is running, so it is only stopped here and
// deleted by the event loop.
void retire(QTimer* timer) {
    timer->stop();
    timer->deleteLater();
}

} // namespace

QtRunLoop::QtRunLoop() : owner_(std::make_unique<QObject>()) {}

QtRunLoop::~QtRunLoop() = default;

void QtRunLoop::performAfterDelay(Target target, double delaySeconds, std::function<void()> call) {
    const std::uint64_t id = nextCallId_++;
    QTimer* timer = makeTimer(clampedDelay(delaySeconds), true);
    QObject::connect(timer, &QTimer::timeout, owner_.get(), [this, id] { runCall(id); });
    calls_.emplace(id, PendingCall{target, std::move(call), timer});
    timer->start();
}

void QtRunLoop::cancelPreviousPerformRequestsWithTarget(Target target) {
    for (auto it = calls_.begin(); it != calls_.end();) {
        if (it->second.target != target) {
            ++it;
            continue;
        }
        retire(it->second.timer);
        it = calls_.erase(it);
    }
}

RunLoop::TimerId QtRunLoop::scheduleRepeatingTimer(double intervalSeconds,
                                                   std::function<void()> tick) {
    const TimerId id = nextTimerId_++;
    QTimer* timer = makeTimer(clampedInterval(intervalSeconds), false);
    QObject::connect(timer, &QTimer::timeout, owner_.get(), [this, id] { runTick(id); });
    timers_.emplace(id, Timer{std::make_shared<std::function<void()>>(std::move(tick)), timer});
    timer->start();
    return id;
}

void QtRunLoop::invalidateTimer(TimerId timer) {
    const auto it = timers_.find(timer);
    if (it == timers_.end())
        return;
    retire(it->second.timer);
    timers_.erase(it);
}

QTimer* QtRunLoop::makeTimer(double seconds, bool singleShot) {
    Q_ASSERT(QThread::currentThread() == owner_->thread());
    auto* timer = new QTimer(owner_.get());
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(singleShot);
    // Never 0 for a repeating timer: the interval was clamped to at least a millisecond.
    timer->setInterval(toMilliseconds(seconds));
    return timer;
}

void QtRunLoop::runCall(std::uint64_t id) {
    // A call cancelled after its Qt timer fired is no longer listed and does not run.
    const auto it = calls_.find(id);
    if (it == calls_.end())
        return;
    std::function<void()> call = std::move(it->second.call);
    retire(it->second.timer);
    calls_.erase(it);
    call();
}

void QtRunLoop::runTick(TimerId id) {
    const auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    const auto tick = it->second.tick;
    (*tick)();
}
