#include "CancellingSignals.h"

#include "Log.h"

#include <csignal>
#include <pthread.h>

namespace {

// What the handler writes: a signal handler gets nothing but the signal's number, so these are
// global. Lock-free, so the handler may write them.
std::atomic<bool> cancelFlag{false};
std::atomic<int> firstSignal{0};
std::atomic<bool> live{false};
static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

// Runs in signal context: only lock-free atomics.
void noteSignal(int signalNumber) {
    int none = 0;
    firstSignal.compare_exchange_strong(none, signalNumber);
    cancelFlag.store(true);
}

} // namespace

std::unique_ptr<CancellingSignals>
CancellingSignals::install(const std::vector<int>& signalNumbers) {
    if (live.exchange(true)) {
        logLine("murvale: signals are being caught already");
        return {};
    }
    cancelFlag.store(false);
    firstSignal.store(0);
    auto made = std::make_unique<CancellingSignals>(Key{});
    // On failure, the destructor puts back what was installed.
    return made->handlers_.installAll(signalNumbers) ? std::move(made) : nullptr;
}

CancellingSignals::CancellingSignals(Key) : handlers_(noteSignal) {}

CancellingSignals::~CancellingSignals() {
    handlers_.restore();
    live.store(false);
}

const std::atomic<bool>& CancellingSignals::cancelled() const {
    return cancelFlag;
}

int CancellingSignals::caughtSignal() const {
    return firstSignal.load();
}

void CancellingSignals::endByCaughtSignal() {
    const int signalNumber = caughtSignal();
    if (signalNumber == 0)
        return;
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(signalNumber, &standard, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signalNumber);
    ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(signalNumber);
}
