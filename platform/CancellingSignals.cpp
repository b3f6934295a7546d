#include "CancellingSignals.h"

#include "Log.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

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
    for (const int signalNumber : signalNumbers)
        if (!made->catchSignal(signalNumber))
            return {}; // the destructor puts back what was installed
    return made;
}

CancellingSignals::CancellingSignals(Key) {}

CancellingSignals::~CancellingSignals() {
    // Reverse order, so that a signal named twice gets its first earlier handler back.
    for (auto it = previous_.rbegin(); it != previous_.rend(); ++it)
        ::sigaction(it->first, &it->second, nullptr);
    live.store(false);
}

bool CancellingSignals::catchSignal(int signalNumber) {
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // Interrupted reads and writes go on, so that the work sees the flag, not a failed call.
    action.sa_flags = SA_RESTART;
    struct sigaction before {};
    if (::sigaction(signalNumber, &action, &before) != 0) {
        logLine("murvale: cannot catch signal " + std::to_string(signalNumber) + ": " +
                std::strerror(errno));
        return false;
    }
    previous_.emplace_back(signalNumber, before);
    return true;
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
