#pragma once

// One handler put in place for a set of signals with sigaction (calls they interrupt carry on
// rather than fail with EINTR), and the handlers found before put back when it goes, in reverse
// order, so that a signal named twice gets its first earlier handler back.

#include <signal.h>
#include <utility>
#include <vector>

class SignalHandlers {
public:
    using Handler = void (*)(int);

    explicit SignalHandlers(Handler handler) : handler_(handler) {}
    ~SignalHandlers() { restore(); }
    SignalHandlers(const SignalHandlers&) = delete;
    SignalHandlers& operator=(const SignalHandlers&) = delete;

    // False, with a line in the log, when the signal cannot be caught (SIGKILL, SIGSTOP, a
    // number that names no signal).
    bool install(int signalNumber);
    // Each in turn; false at the first that cannot be caught, those before it staying installed.
    bool installAll(const std::vector<int>& signalNumbers);
    // Puts back every handler replaced so far.
    void restore();

private:
    Handler handler_;
    // The handlers found before, in the order they were replaced.
    std::vector<std::pair<int, struct sigaction>> previous_;
};
