#pragma once

// Tells when a window's first frame has reached the screen, so that work the first frame does not
// need can wait for it. For start-up measurements it also says so on standard error when the
// environment variable MURVALE_FIRST_FRAME_MARKER is set: "first frame N", N nanoseconds on the
// monotonic clock; the value "quit" then also ends the program.

#include <QObject>

class QWidget;

class FirstFrameWatcher : public QObject {
    Q_OBJECT

public:
    static constexpr const char* kMarkerVariable = "MURVALE_FIRST_FRAME_MARKER";

    // Owned by window.
    explicit FirstFrameWatcher(QWidget* window);

signals:
    // Once, after the first frame has been flushed to the screen.
    void firstFrameShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void frameShown();

    QWidget* window_ = nullptr;
};
