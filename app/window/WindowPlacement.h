#pragma once

// Where the window opens: the first start's factor for a screen, and a remembered place brought
// back onto the screens, whatever a settings file says. Pure arithmetic on rectangles, so that
// hostile values (huge sizes, INT_MAX places) are handled without a window.

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>

class WindowPlacement {
public:
    static constexpr double kSceneWidth = 320;
    static constexpr double kSceneHeight = 480;
    // The window never gets smaller than this factor of the scene.
    static constexpr double kMinimumFactor = 0.5;
    // The largest factor a start asks for, a first start's or --scale's.
    static constexpr double kMaximumFactor = 4.0;
    static constexpr double kStep = 0.5;
    // The share of the screen's height a first start takes at most, so it never looks crowded.
    static constexpr double kScreenShare = 0.85;

    // The largest step of 0.5 whose scene fits the width and 85 % of the height; on a screen too
    // small for 1 the largest factor that fits, never below the minimum nor above the maximum.
    static double firstStartFactor(QSize available);
    // The scene's size at a factor, in whole pixels.
    static QSize sizeAtFactor(double factor);
    // Where a window remembered at that place and size opens: unchanged when it lies inside one
    // of the screens' available areas, else on the screen it overlaps most (the first when none),
    // at its size when that fits there and at the first start's size when not, moved inside. No
    // screens: the first start's size at the origin. Any ints are taken, INT_MAX included.
    static QRect fitOnScreens(QPoint topLeft, QSize size, const QList<QRect>& screens);
    // Marks geometry saved by QWidget::saveGeometry as maximised (under fullscreen, when it is
    // that too); geometry of another layout is left alone.
    static void markMaximised(QByteArray& geometry);

private:
    struct Span; // a window's or screen's rectangle in 64-bit edges, so that no sum overflows
    static qint64 overlap(const Span& window, const Span& screen);
};
