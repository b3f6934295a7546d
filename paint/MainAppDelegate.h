#pragma once

// What the board asks of the application controller: moving the tool panel out of the way while
// a finger is down, and showing progress while a replay runs.

class MainAppDelegate {
public:
    virtual void hidePanel() = 0;
    virtual void showPanel() = 0;
    virtual void showProgressView() = 0;
    virtual void hideProgressView() = 0;

protected:
    ~MainAppDelegate() = default;
};
