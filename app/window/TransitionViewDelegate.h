#pragma once

// What a transition view tells an interested object about its transitions. Every operation is
// optional: one a delegate does not override is a no-op, which is the same as not being told.

class TransitionView;

class TransitionViewDelegate {
public:
    virtual ~TransitionViewDelegate() = default;

    // The transition animation has started; the view no longer takes input.
    virtual void transitionViewDidStart(TransitionView* /*view*/) {}
    // The animation ran to its end.
    virtual void transitionViewDidFinish(TransitionView* /*view*/) {}
    // The animation was removed before its end, for example by cancelTransition().
    virtual void transitionViewDidCancel(TransitionView* /*view*/) {}
};
