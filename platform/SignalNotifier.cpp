#include "SignalNotifier.h"

#include "Log.h"

#include <QPointer>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace {

// The write end of the live notifier's pipe, or -1. This is the program's one piece of global
// mutable state: a signal handler gets nothing but the signal's number, so this is the only way
// it can reach the notifier. Lock-free, so the handler may read it.
std::atomic<int> liveWriteEnd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

// Runs in signal context: only async-signal-safe calls, errno left as it was.
void writeSignalNumber(int signalNumber) {
    const int savedErrno = errno;
    const int fd = liveWriteEnd.load(std::memory_order_relaxed);
    const auto byte = static_cast<unsigned char>(signalNumber);
    if (fd >= 0) {
        // The pipe does not block, and a failed write needs nothing: when the pipe is full, the
        // reader has numbers waiting already.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

void closeDescriptor(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

std::unique_ptr<SignalNotifier> SignalNotifier::create(const std::vector<int>& signalNumbers) {
    auto notifier = std::make_unique<SignalNotifier>(Key{});
    // On failure, the destructor puts back what was installed.
    if (!notifier->openPipe() || !notifier->handlers_.installAll(signalNumbers))
        return {};
    return notifier;
}

SignalNotifier::SignalNotifier(Key) : handlers_(writeSignalNumber) {}

SignalNotifier::~SignalNotifier() {
    handlers_.restore();
    int mine = writeEnd_;
    liveWriteEnd.compare_exchange_strong(mine, -1);
    notifier_.reset();
    closeDescriptor(readEnd_);
    closeDescriptor(writeEnd_);
}

bool SignalNotifier::openPipe() {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        logLine(std::string("murvale: cannot make the pipe for signals: ") + std::strerror(errno));
        return false;
    }
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    int none = -1;
    if (!liveWriteEnd.compare_exchange_strong(none, writeEnd_)) {
        logLine("murvale: signals are being watched already");
        return false;
    }
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, &SignalNotifier::drain);
    return true;
}

void SignalNotifier::drain() {
    std::vector<int> numbers;
    unsigned char bytes[64];
    for (;;) {
        const ssize_t got = ::read(readEnd_, bytes, sizeof bytes);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break; // empty (EAGAIN) or closed
        numbers.insert(numbers.end(), bytes, bytes + got);
    }
    // A receiver may destroy the notifier; the numbers left then go with it.
    const QPointer<SignalNotifier> self(this);
    for (const int number : numbers) {
        if (!self)
            return;
        emit received(number);
    }
}
