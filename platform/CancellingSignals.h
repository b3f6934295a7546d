#pragma once

// Turns signals that ask a program to end (SIGINT, SIGTERM, SIGHUP) into a cancel flag, for work
// that runs to its end on the calling thread without an event loop, such as a command-line
// export: the handler, installed with sigaction, only sets the flag and notes the signal. The
// work stops at its next look at the flag and cleans up; then the program ends by the signal it
// caught, as if it had not been caught. One at a time; destroying it puts back the handlers
// that were there before.

#include "SignalHandlers.h"

#include <atomic>
#include <memory>
#include <vector>

class CancellingSignals {
    struct Key {
        explicit Key() = default;
    };

public:
    // Empty, with a line in the log, when another one is live or a signal cannot be caught;
    // nothing stays installed then.
    static std::unique_ptr<CancellingSignals> install(const std::vector<int>& signalNumbers);
    explicit CancellingSignals(Key);
    ~CancellingSignals();
    CancellingSignals(const CancellingSignals&) = delete;
    CancellingSignals& operator=(const CancellingSignals&) = delete;

    // Set from the first caught signal on.
    const std::atomic<bool>& cancelled() const;
    // The first signal caught, or 0.
    int caughtSignal() const;
    // Puts back the signal's default action, unblocks it and raises it again: the program ends
    // as the signal ends it, and its parent sees that. Returns only when no signal was caught.
    void endByCaughtSignal();

private:
    SignalHandlers handlers_;
};
