#pragma once

// What the window needs before it starts, each checked before the part that would fail on it:
// a display (Qt aborts a program whose platform plugin cannot start, after lines about plugins
// that do not say what is missing) and a resources folder it can read (without it, the window
// would open with no panel and square brushes). Each missing one is told in one line on standard
// error, and the start ends with kFailureStatus.

#include <QCoreApplication>
#include <QString>
#include <optional>

class Bundle;

class StartRequirements {
    Q_DECLARE_TR_FUNCTIONS(StartRequirements)

public:
    static constexpr int kFailureStatus = 1;

    // True when Qt's platform is named (QT_QPA_PLATFORM, or -platform among the arguments) or a
    // display is (DISPLAY for X11, WAYLAND_DISPLAY for Wayland).
    static bool hasDisplay(int argc, char** argv);
    // Says what is missing and what runs without it; returns kFailureStatus. Needs the
    // application object, as every sentence here does, for the user's language.
    static int reportNoDisplay();
    // kFailureStatus, told, when a part of the bundle's folder cannot be read; else nothing.
    static std::optional<int> checkResources(const Bundle& bundle);

private:
    static int fail(const QString& sentence);
};
