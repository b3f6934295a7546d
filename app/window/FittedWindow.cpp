#include "FittedWindow.h"

#include "Settings.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTouchEvent>
#include <QWindowStateChangeEvent>
#include <algorithm>
#include <cmath>

namespace {

int pixels(qreal length) {
    return static_cast<int>(std::lround(length));
}

} // namespace

FittedWindow::FittedWindow(QWidget* content) : content_(content) {
    // The content's own windows, such as an alert, stay windows of their own.
    content->setWindowFlag(Qt::BypassGraphicsProxyWidget);
    proxy_ = scene_.addWidget(content);
    setScene(&scene_);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHint(QPainter::SmoothPixmapTransform);
    setBackgroundBrush(Qt::black);
    setSceneRect(0, 0, kSceneWidth, kSceneHeight);
    setAlignment(Qt::AlignCenter);
    setMinimumSize(pixels(kSceneWidth * kMinimumFactor), pixels(kSceneHeight * kMinimumFactor));
    setWindowTitle(content->windowTitle());
    setWindowIcon(content->windowIcon());
    addShortcuts();
    content->installEventFilter(this);
    resizeToFactor(1);
    fitScene();
    proxy_->setFocus();
}

FittedWindow::~FittedWindow() {
    // The content goes back to its owner rather than with the scene; the view lets go of the
    // scene, a member that is gone by the time the view's own destructor runs.
    if (proxy_ && content_)
        proxy_->setWidget(nullptr);
    setScene(nullptr);
}

qreal FittedWindow::fitFactor(QSizeF windowSize) {
    return std::min(windowSize.width() / kSceneWidth, windowSize.height() / kSceneHeight);
}

qreal FittedWindow::firstStartFactor(QSize available) {
    return WindowPlacement::firstStartFactor(available);
}

qreal FittedWindow::pixelScale() const {
    return factor_ * devicePixelRatioF();
}

qreal FittedWindow::placedPixelScale() const {
    // A hidden window has its new size at once but hears of it (and fits the scene) when shown;
    // the viewport fills the frameless window without scroll bars.
    return fitFactor(size()) * devicePixelRatioF();
}

QRectF FittedWindow::sceneArea() const {
    return viewportTransform().mapRect(sceneRect());
}

QImage FittedWindow::sceneImage() {
    return viewport()->grab(sceneArea().toAlignedRect()).toImage();
}

void FittedWindow::resizeToFactor(qreal factor) {
    resize(pixels(kSceneWidth * factor), pixels(kSceneHeight * factor));
}

void FittedWindow::placeAtStart(const Settings& settings, std::optional<qreal> requestedFactor) {
    if (requestedFactor) {
        resizeToFactor(*requestedFactor);
        return;
    }
    if (restoreGeometryFrom(settings)) {
        keepOnScreens();
        return;
    }
    const QScreen* shown = screen();
    resizeToFactor(firstStartFactor(shown ? shown->availableGeometry().size() : QSize()));
}

// A remembered place from another machine, an unplugged monitor or a hostile file opens on a
// screen at a size that fits it; a maximised or fullscreen window gets its normal place mended.
void FittedWindow::keepOnScreens() {
    QList<QRect> areas;
    for (const QScreen* each : QGuiApplication::screens())
        areas.append(each->availableGeometry());
    const Qt::WindowStates states = windowState();
    const bool stretched = states & (Qt::WindowMaximized | Qt::WindowFullScreen);
    const QPoint place = stretched ? normalGeometry().topLeft() : pos();
    const QSize normalSize = stretched ? normalGeometry().size() : size();
    const QRect fitted = WindowPlacement::fitOnScreens(place, normalSize, areas);
    if (fitted.topLeft() == place && fitted.size() == normalSize)
        return;
    const bool maximisedUnder = maximisedUnderFullScreen_;
    if (stretched)
        setWindowState(Qt::WindowNoState);
    move(fitted.topLeft());
    resize(fitted.size());
    if (stretched)
        setWindowState(states);
    maximisedUnderFullScreen_ = maximisedUnder;
}

bool FittedWindow::restoreGeometryFrom(const Settings& settings) {
    const QByteArray geometry = settings.dataForKey(kGeometryKey);
    return !geometry.isEmpty() && restoreGeometry(geometry);
}

void FittedWindow::saveGeometryTo(Settings& settings) const {
    QByteArray geometry = saveGeometry();
    // Qt keeps only the states the window system reports, and a window manager may report a
    // fullscreen window without its maximised state underneath.
    if (isFullScreen() && maximisedUnderFullScreen_)
        WindowPlacement::markMaximised(geometry);
    settings.setDataForKey(geometry, kGeometryKey);
}

void FittedWindow::toggleFullScreen() {
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void FittedWindow::addShortcuts() {
    auto* fullScreen = new QShortcut(QKeySequence(Qt::Key_F11), this);
    connect(fullScreen, &QShortcut::activated, this, &FittedWindow::toggleFullScreen);
    // Escape belongs to the content except while it only has to leave fullscreen.
    leaveFullScreen_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    leaveFullScreen_->setEnabled(false);
    connect(leaveFullScreen_, &QShortcut::activated, this,
            [this] { setWindowState(windowState() & ~Qt::WindowFullScreen); });
}

void FittedWindow::fitScene() {
    factor_ = fitFactor(viewport()->size());
    setTransform(QTransform::fromScale(factor_, factor_));
    // Below 1 the content is drawn at its own size into a cache that the view scales down:
    // graphics effects draw wrongly when painted straight through a shrinking painter. From 1 up
    // it is painted through the scaled painter, so that text and icons stay sharp; the launch
    // fade therefore paints its own opacity rather than using an effect.
    if (proxy_)
        proxy_->setCacheMode(factor_ < 1 ? QGraphicsItem::ItemCoordinateCache
                                         : QGraphicsItem::NoCache);
    if (const qreal scale = pixelScale(); scale != pixelScale_) {
        pixelScale_ = scale;
        emit pixelScaleChanged(scale);
    }
}

void FittedWindow::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    fitScene();
}

void FittedWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange) {
        leaveFullScreen_->setEnabled(isFullScreen());
        followFullScreen(static_cast<QWindowStateChangeEvent*>(event)->oldState());
    }
    QGraphicsView::changeEvent(event);
}

// Fullscreen entered from a maximised window leaves back into a maximised one, although the
// window manager may drop the maximised state while fullscreen (openbox does), and Qt with it.
void FittedWindow::followFullScreen(Qt::WindowStates old) {
    const Qt::WindowStates now = windowState();
    if (now & Qt::WindowFullScreen) {
        const bool entered = !(old & Qt::WindowFullScreen);
        if ((now & Qt::WindowMaximized) || (entered && (old & Qt::WindowMaximized)))
            maximisedUnderFullScreen_ = true;
        else if (entered)
            maximisedUnderFullScreen_ = false;
        return;
    }
    if (!(old & Qt::WindowFullScreen))
        return;
    const bool remaximise = maximisedUnderFullScreen_ && !(now & Qt::WindowMaximized);
    maximisedUnderFullScreen_ = false;
    // Not while the start puts a remembered window in place: it is not shown yet.
    if (remaximise && isVisible())
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!isFullScreen())
                    setWindowState(windowState() | Qt::WindowMaximized);
            },
            Qt::QueuedConnection);
}

bool FittedWindow::event(QEvent* event) {
    const bool handled = QGraphicsView::event(event);
    // A move to a screen of another pixel ratio changes the device pixels per unit.
    if (event->type() == QEvent::ScreenChangeInternal)
        fitScene();
    return handled;
}

bool FittedWindow::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::TouchCancel && content_)
        cancelTouches(*static_cast<QTouchEvent*>(event));
    return QGraphicsView::viewportEvent(event);
}

void FittedWindow::cancelTouches(const QTouchEvent& event) {
    // The scene does not pass a cancelled touch on; every widget of the content that takes
    // touches is told, as the window system tells a widget of its own.
    const QList<QWidget*> widgets = content_->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (widget->isWindow() || !widget->testAttribute(Qt::WA_AcceptTouchEvents))
            continue;
        QTouchEvent cancel(QEvent::TouchCancel, event.pointingDevice(), event.modifiers());
        QCoreApplication::sendEvent(widget, &cancel);
    }
}

bool FittedWindow::eventFilter(QObject* watched, QEvent* event) {
    // The content's children are watched for the windows among them: Qt would place those over
    // the content's unscaled place.
    if (watched == content_ && event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
            child->installEventFilter(this);
    } else if (watched != content_ && watched->isWidgetType() &&
               (event->type() == QEvent::Show || event->type() == QEvent::Resize)) {
        // A dialog settles its size as it shows, so it is placed again when that changes.
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && (event->type() == QEvent::Show || widget->isVisible()))
            centreOverScene(widget);
    }
    return QGraphicsView::eventFilter(watched, event);
}

void FittedWindow::centreOverScene(QWidget* window) const {
    const QPoint centre = mapToGlobal(sceneArea().center().toPoint());
    window->move(centre - QPoint(window->width() / 2, window->height() / 2));
}

void FittedWindow::closeEvent(QCloseEvent* event) {
    if (content_ && content_->isVisible() && !content_->close()) {
        event->ignore();
        return;
    }
    QGraphicsView::closeEvent(event);
}
