#pragma once

// Keeps Qt Multimedia quiet about a machine without sound: its logging categories are turned
// off, and the lines Qt 6.4 writes without a category when no audio device answers
// ("PulseAudioService: ...", "No audio device detected") are dropped. QT_LOGGING_RULES that name
// qt.multimedia bring all of them back. One at a time, made before any sound is set up; it owns
// the filter rules set in code while it lives.

#include <QByteArray>
#include <QString>
#include <QtGlobal>

class QuietAudioLog {
public:
    QuietAudioLog();
    ~QuietAudioLog();
    QuietAudioLog(const QuietAudioLog&) = delete;
    QuietAudioLog& operator=(const QuietAudioLog&) = delete;

    // Whether logging rules ask for Qt Multimedia's messages.
    static bool asksForMultimedia(const QByteArray& rules);
    // Whether a message without a category is Qt Multimedia's report of a missing audio device.
    static bool isMissingDeviceNoise(const QString& message);

private:
    bool quiet_ = false;
    QtMessageHandler previous_ = nullptr;
};
