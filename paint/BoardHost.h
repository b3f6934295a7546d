#pragma once

// The board's callbacks to the application around it: moving the tool panel out of the way while
// a finger is down, showing progress while a replay runs, and hearing of each change of the
// record, so that it reaches the files.

class BoardHost {
public:
    virtual void hidePanel() = 0;
    virtual void showPanel() = 0;
    virtual void showProgressView() = 0;
    virtual void hideProgressView() = 0;
    // The record gained or lost a finished stroke.
    virtual void drawingDidChange() {}
    // An undo brought back the drawing the last clear took away; the record holds it again.
    virtual void clearWasUndone() {}

protected:
    ~BoardHost() = default;
};
