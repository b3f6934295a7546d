#include "TransitionView.h"

#include "EaseInEaseOut.h"
#include "FadeOverlay.h"

#include <QCoreApplication>
#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPixmap>
#include <QPropertyAnimation>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Marks the snapshot overlays, which are children of the view but not subviews.
constexpr const char* kOverlayProperty = "transitionViewOverlay";

// The longest duration a Qt animation can hold, in seconds.
constexpr double kMaximumDuration = std::numeric_limits<int>::max() / 1000.0;

double clampedDuration(double seconds) {
    return seconds > 0.0 ? std::fmin(seconds, kMaximumDuration) : 0.0;
}

bool isInputEvent(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::Gesture:
    case QEvent::NativeGesture:
        return true;
    default:
        // A touch cancel still goes through, so that a widget can end what it started.
        return false;
    }
}

bool isOverlay(const QObject* object) {
    return object->property(kOverlayProperty).toBool();
}

} // namespace

TransitionView::TransitionView(QWidget* parent) : QWidget(parent) {}

TransitionView::~TransitionView() {
    // The children, animations among them, go after this object has stopped being a
    // TransitionView; none of them may report back by then.
    for (const auto& [key, held] : animations_)
        QObject::disconnect(held.animation, nullptr, this, nullptr);
    if (!userInteractionEnabled_)
        QCoreApplication::instance()->removeEventFilter(this);
}

void TransitionView::replaceSubviewWithSubviewTransitionDirectionDuration(
    QWidget* oldView, QWidget* newView, TransitionType type,
    std::optional<TransitionDirection> direction, double duration) {
    if (transitioning)
        return;
    // The overlay shows the look from before the change, a pending transition's overlay included.
    const QPixmap before = snapshot();

    // Scanning the subviews also keeps the view's own overlays from being taken for old.
    const int position = oldView ? static_cast<int>(subviews().indexOf(oldView)) : -1;
    if (position >= 0)
        removeFromSuperview(oldView);
    if (newView && !newView->parentWidget()) {
        // With no place left by oldView, the new view goes on top.
        insertSubviewAtIndex(newView, position >= 0 ? position : std::numeric_limits<int>::max());
    }

    addAnimationForKey(makeAnimation(type, direction, duration, before), kAnimationKey);
}

QPixmap TransitionView::snapshot() {
    // Shown through a scaled graphics view, the look is taken at the pixels it is shown with, so
    // that the fade is as sharp as what it covers.
    qreal scale = devicePixelRatioF();
    if (const QGraphicsProxyWidget* proxy = window()->graphicsProxyWidget();
        proxy && proxy->scene() && !proxy->scene()->views().isEmpty()) {
        const QGraphicsView* view = proxy->scene()->views().front();
        scale = std::max<qreal>(1, view->transform().m11()) * view->devicePixelRatioF();
    }
    QPixmap picture(size() * scale);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    render(&picture);
    return picture;
}

void TransitionView::cancelTransition() {
    removeAnimationForKey(kAnimationKey);
}

void TransitionView::animationDidStart() {
    transitioning = true;
    wasEnabled = isUserInteractionEnabled();
    if (wasEnabled)
        setUserInteractionEnabled(false);
    if (delegate_)
        delegate_->transitionViewDidStart(this);
}

void TransitionView::animationDidStopFinished(bool finished) {
    transitioning = false;
    if (wasEnabled)
        setUserInteractionEnabled(true);
    if (!delegate_)
        return;
    if (finished)
        delegate_->transitionViewDidFinish(this);
    else
        delegate_->transitionViewDidCancel(this);
}

QList<QWidget*> TransitionView::subviews() const {
    QList<QWidget*> views;
    for (QObject* child : children()) {
        if (child->isWidgetType() && !isOverlay(child))
            views.append(static_cast<QWidget*>(child));
    }
    return views;
}

void TransitionView::insertSubviewAtIndex(QWidget* view, int index) {
    // A view cannot hold itself or the views around it.
    if (!view || view == this || view->isAncestorOf(this))
        return;
    const bool hiddenOnPurpose =
        view->isHidden() && view->testAttribute(Qt::WA_WState_ExplicitShowHide);
    QList<QWidget*> others = subviews();
    others.removeOne(view);
    if (view->parentWidget() != this)
        view->setParent(this);

    index = std::clamp(index, 0, static_cast<int>(others.size()));
    if (index < others.size())
        view->stackUnder(others[index]);
    else
        view->raise();
    if (!hiddenOnPurpose)
        view->show();
    keepOverlaysOnTop();
}

void TransitionView::setUserInteractionEnabled(bool enabled) {
    if (enabled == userInteractionEnabled_)
        return;
    userInteractionEnabled_ = enabled;
    // Input reaches a child directly, so it is held back where the application hands it out;
    // the filter is only in place while input is off.
    if (enabled)
        QCoreApplication::instance()->removeEventFilter(this);
    else
        QCoreApplication::instance()->installEventFilter(this);
}

const TransitionView::Animation* TransitionView::animationForKey(const QString& key) const {
    const auto it = animations_.find(key);
    return it == animations_.end() ? nullptr : &it->second;
}

QWidget* TransitionView::transitionOverlay() const {
    const Animation* held = animationForKey(kAnimationKey);
    return held ? held->overlay : nullptr;
}

bool TransitionView::eventFilter(QObject* watched, QEvent* event) {
    if (!userInteractionEnabled_ && isInputEvent(event->type()) && isInside(watched))
        return true;
    return QWidget::eventFilter(watched, event);
}

TransitionView::Animation
TransitionView::makeAnimation(TransitionType type, std::optional<TransitionDirection> direction,
                              double duration, const QPixmap& before) {
    // Every kind is shown as a fade; the kind and its direction are kept as asked.
    auto* overlay = new FadeOverlay(before, this);
    overlay->setProperty(kOverlayProperty, true);
    overlay->setGeometry(rect());
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay->show();
    overlay->raise();

    const double seconds = clampedDuration(duration);
    auto* animation = new QPropertyAnimation(overlay, "opacity", overlay);
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    animation->setDuration(static_cast<int>(std::round(seconds * 1000.0)));
    animation->setEasingCurve(easeInEaseOut());

    const std::optional<TransitionDirection> subtype =
        type == TransitionType::Fade ? std::nullopt : direction;
    return Animation{type, subtype, seconds, overlay, animation, false};
}

void TransitionView::addAnimationForKey(const Animation& held, const QString& key) {
    removeAnimationForKey(key);
    animations_.emplace(key, held);
    QPropertyAnimation* animation = held.animation;
    connect(animation, &QAbstractAnimation::stateChanged, this,
            [this, animation](QAbstractAnimation::State now, QAbstractAnimation::State before) {
                if (now == QAbstractAnimation::Running && before == QAbstractAnimation::Stopped)
                    handleAnimationStarted(animation);
            });
    connect(animation, &QAbstractAnimation::finished, this,
            [this, animation] { handleAnimationFinished(animation); });
    // The animation starts, and reports its start, in the next pass of the event loop; dropped
    // with the animation if it is removed first.
    QMetaObject::invokeMethod(
        animation, [animation] { animation->start(); }, Qt::QueuedConnection);
}

void TransitionView::removeAnimationForKey(const QString& key) {
    const auto it = animations_.find(key);
    if (it == animations_.end())
        return;
    const Animation held = it->second;
    animations_.erase(it);
    QObject::disconnect(held.animation, nullptr, this, nullptr);
    held.animation->stop();
    // It may be the overlay whose animation is reporting right now.
    held.overlay->hide();
    held.overlay->deleteLater();
    // An animation that never started has nothing to end.
    if (held.started)
        animationDidStopFinished(false);
}

void TransitionView::handleAnimationStarted(QPropertyAnimation* animation) {
    const auto it = findAnimation(animation);
    if (it == animations_.end())
        return;
    it->second.started = true;
    animationDidStart();
}

void TransitionView::handleAnimationFinished(QPropertyAnimation* animation) {
    const auto it = findAnimation(animation);
    if (it == animations_.end())
        return;
    QWidget* overlay = it->second.overlay;
    // Taken off before the report, as the layer drops a finished animation.
    animations_.erase(it);
    overlay->hide();
    overlay->deleteLater();
    animationDidStopFinished(true);
}

std::map<QString, TransitionView::Animation>::iterator
TransitionView::findAnimation(QPropertyAnimation* animation) {
    return std::find_if(animations_.begin(), animations_.end(), [animation](const auto& item) {
        return item.second.animation == animation;
    });
}

void TransitionView::removeFromSuperview(QWidget* view) {
    // Without a parent the view is hidden; it shows again when it is inserted somewhere.
    view->setParent(nullptr);
}

void TransitionView::keepOverlaysOnTop() {
    for (const auto& [key, held] : animations_)
        held.overlay->raise();
}

bool TransitionView::isInside(QObject* object) const {
    if (!object->isWidgetType())
        return false;
    const auto* widget = static_cast<QWidget*>(object);
    return widget == this || isAncestorOf(widget);
}
