#pragma once

// The program's top-level window: it shows the 320 × 480-unit scene (another widget, lent to it)
// at the largest uniform factor that fits, centred, black around it, and follows every resize,
// maximise and fullscreen. Input reaches the scene in its own units, unrounded. F11 toggles
// fullscreen and Escape leaves it; the size, place and state can be kept in the settings. The
// content's own windows (alerts) open centred over the scene as displayed.
// Closing this window closes the content first, so the content's own close handling runs. Should
// the content go first, this window is left empty.

#include "WindowPlacement.h"

#include <QByteArray>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPointer>
#include <optional>

class QShortcut;
class QTouchEvent;
class Settings;

class FittedWindow : public QGraphicsView {
    Q_OBJECT

public:
    static constexpr qreal kSceneWidth = 320;
    static constexpr qreal kSceneHeight = 480;
    static constexpr qreal kMinimumFactor = WindowPlacement::kMinimumFactor;
    // The largest factor a start asks for, a first start's or --scale's.
    static constexpr qreal kMaximumFactor = WindowPlacement::kMaximumFactor;
    static constexpr const char* kGeometryKey = "windowGeometry";

    explicit FittedWindow(QWidget* content);
    ~FittedWindow() override;

    // The factor that fits the scene into a window of that size: min(width / 320, height / 480).
    static qreal fitFactor(QSizeF windowSize);
    // A first start's factor for a screen's available size (see WindowPlacement).
    static qreal firstStartFactor(QSize available);

    QWidget* content() const { return content_; }
    // Window pixels per scene unit.
    qreal factor() const { return factor_; }
    // Device pixels per scene unit: the factor times the window's device pixel ratio.
    qreal pixelScale() const;
    // The device pixels per scene unit the window shows the scene at once its size has taken
    // effect: right after placeAtStart(), before the window is shown and resized.
    qreal placedPixelScale() const;
    // Where the scene lies in the window, in window pixels.
    QRectF sceneArea() const;
    // The scene as displayed, without the margins, at the window's device pixels.
    QImage sceneImage();

    // Sizes the window to show the scene at exactly that factor.
    void resizeToFactor(qreal factor);
    // Places the window for a start: at the requested factor when there is one, else where the
    // settings remember it, brought onto the screens when it no longer fits them, else at the
    // first start's factor for its screen.
    void placeAtStart(const Settings& settings, std::optional<qreal> requestedFactor);
    // False when the settings remember no usable geometry.
    bool restoreGeometryFrom(const Settings& settings);
    void saveGeometryTo(Settings& settings) const;
    void toggleFullScreen();

signals:
    void pixelScaleChanged(qreal devicePixelsPerUnit);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void fitScene();
    void keepOnScreens();
    void followFullScreen(Qt::WindowStates old);
    void addShortcuts();
    void centreOverScene(QWidget* window) const;
    void cancelTouches(const QTouchEvent& event);

    QGraphicsScene scene_;
    QPointer<QWidget> content_;
    // Goes by itself when the content is destroyed first.
    QPointer<QGraphicsProxyWidget> proxy_;
    QShortcut* leaveFullScreen_ = nullptr;
    qreal factor_ = 1;
    qreal pixelScale_ = 0;
    bool maximisedUnderFullScreen_ = false;
};
