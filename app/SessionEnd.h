#pragma once

// Ends the program as closing its window does when the desktop session ends
// (QGuiApplication::commitDataRequest) or the program gets SIGTERM, SIGINT or SIGHUP: saves the
// drawing, then asks the event loop to quit with status 0, or kNotSavedStatus when the drawing was
// not saved. Only the first request counts; later ones do nothing.

#include <QObject>
#include <functional>
#include <memory>

class SignalNotifier;

class SessionEnd : public QObject {
    Q_OBJECT

public:
    // Saves the drawing (closing the window the user sees does) and says whether it was saved.
    using SaveForSessionEnd = std::function<bool()>;

    static constexpr int kNotSavedStatus = 1;

    // Watches the signals and the session from here on. Signals that cannot be watched keep their
    // earlier handling (by default, ending the program without a save), with a line in the log.
    explicit SessionEnd(SaveForSessionEnd saveForSessionEnd);
    ~SessionEnd() override;

    // What a signal and the session's end run.
    void end();

    bool isEnding() const { return ending_; }
    bool isWatchingSignals() const { return signals_ != nullptr; }

private:
    SaveForSessionEnd saveForSessionEnd_;
    std::unique_ptr<SignalNotifier> signals_;
    bool ending_ = false;
};
