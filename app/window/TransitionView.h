#pragma once

// A container that replaces one of its child views by another (or by nothing) at once and shows
// the change with an animation, taking no mouse, touch or tablet input while the animation runs.
// Children are its subviews, back to front in stacking order; the fade is a snapshot overlay.

#include "TransitionViewDelegate.h"

#include <QList>
#include <QString>
#include <QWidget>
#include <map>
#include <optional>

class QPixmap;
class QPropertyAnimation;

// The kinds of transition; every kind but Fade takes a direction.
enum class TransitionType { Fade, MoveIn, Push, Reveal };
// Where a directed transition comes from.
enum class TransitionDirection { FromRight, FromLeft, FromTop, FromBottom };

class TransitionView : public QWidget {
    Q_OBJECT

public:
    // The key the transition animation is held under.
    static constexpr const char* kAnimationKey = "transitionViewAnimation";

    // An animation held by the view: what was asked for, and how it is shown. The overlay holds
    // the view's look from before the change and is owned by the view; the Qt animation runs the
    // overlay's opacity from 1 to 0 and is owned by the overlay.
    struct Animation {
        TransitionType type;
        std::optional<TransitionDirection> subtype;
        double duration;
        QWidget* overlay;
        QPropertyAnimation* animation;
        bool started;
    };

    explicit TransitionView(QWidget* parent = nullptr);
    ~TransitionView() override;

    // Takes oldView out (if it is a subview) and puts newView (if it has no parent) in its place,
    // then animates the change over duration seconds. Ignored while a transition runs. A removed
    // view has no parent afterwards, so its owner must delete it. Without a place left by oldView,
    // newView goes on top. A duration that is negative or NaN counts as 0.
    void replaceSubviewWithSubviewTransitionDirectionDuration(
        QWidget* oldView, QWidget* newView, TransitionType type,
        std::optional<TransitionDirection> direction, double duration);
    // Ends the running transition early; the delegate hears of a cancel, not a finish. A
    // transition requested but not started yet is dropped without any report.
    void cancelTransition();
    bool isTransitioning() const { return transitioning; }

    // Not owned.
    TransitionViewDelegate* delegate() const { return delegate_; }
    void setDelegate(TransitionViewDelegate* delegate) { delegate_ = delegate; }

    // The animation's reports: its start, and its end (finished is false when it was removed
    // before its end).
    void animationDidStart();
    void animationDidStopFinished(bool finished);

    // The child widgets, back to front, without the transition's own overlay.
    QList<QWidget*> subviews() const;
    // Makes view a subview at index in subviews() (clamped; past the end means on top), moving
    // it there if it already is one. It is shown unless it was hidden on purpose.
    void insertSubviewAtIndex(QWidget* view, int index);

    // When off, neither this view nor anything inside it takes mouse, touch or tablet input;
    // the children keep their normal look.
    bool isUserInteractionEnabled() const { return userInteractionEnabled_; }
    void setUserInteractionEnabled(bool enabled);

    // The animation held under key, or null.
    const Animation* animationForKey(const QString& key) const;
    // The overlay of the transition animation, or null.
    QWidget* transitionOverlay() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPixmap snapshot();
    Animation makeAnimation(TransitionType type, std::optional<TransitionDirection> direction,
                            double duration, const QPixmap& before);
    void addAnimationForKey(const Animation& animation, const QString& key);
    void removeAnimationForKey(const QString& key);
    void handleAnimationStarted(QPropertyAnimation* animation);
    void handleAnimationFinished(QPropertyAnimation* animation);
    std::map<QString, Animation>::iterator findAnimation(QPropertyAnimation* animation);
    void removeFromSuperview(QWidget* view);
    void keepOverlaysOnTop();
    bool isInside(QObject* object) const;

    bool transitioning = false;
    bool wasEnabled = false;
    // The delegate field; the underscore keeps it apart from its getter.
    TransitionViewDelegate* delegate_ = nullptr;
    bool userInteractionEnabled_ = true;
    std::map<QString, Animation> animations_;
};
