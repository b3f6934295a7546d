#pragma once

// Turns POSIX signals (SIGTERM and the like) into a Qt signal on the thread that made the notifier,
// the UI thread: the handler, installed with sigaction, only writes the signal's number to a
// pipe, which a socket notifier reads. One notifier at a time; destroying it puts back the
// handlers that were there before.

#include "SignalHandlers.h"

#include <QObject>
#include <memory>
#include <vector>

class QSocketNotifier;

class SignalNotifier : public QObject {
    Q_OBJECT

    struct Key {
        explicit Key() = default;
    };

public:
    // Empty, with a line in the log, when another notifier is live, the pipe cannot be made, or a
    // signal cannot be caught (SIGKILL, SIGSTOP, a number that names no signal); nothing stays
    // installed then.
    static std::unique_ptr<SignalNotifier> create(const std::vector<int>& signalNumbers);
    explicit SignalNotifier(Key);
    ~SignalNotifier() override;
    SignalNotifier(const SignalNotifier&) = delete;
    SignalNotifier& operator=(const SignalNotifier&) = delete;

signals:
    // Once for each delivery that reached the pipe, on the notifier's thread. The system merges a
    // signal sent again before the first was handled, and a pipe full of unread numbers drops more.
    void received(int signalNumber);

private:
    bool openPipe();
    void drain();

    int readEnd_ = -1;
    int writeEnd_ = -1;
    std::unique_ptr<QSocketNotifier> notifier_;
    SignalHandlers handlers_;
};
