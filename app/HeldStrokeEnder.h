#pragma once

// Ends the stroke held on the board before any command runs, so that none splits it: every
// shortcut of the program (the window's keys, the menus' keys, the fullscreen keys) and every
// popup menu or modal dialog that opens, which would otherwise take the rest of the drag and its
// release. The ended stroke is a finished one, saved like any other.

#include <QObject>
#include <functional>

class HeldStrokeEnder : public QObject {
    Q_OBJECT

public:
    // Watches the whole application for as long as it lives; endStroke does nothing when no
    // stroke is held.
    HeldStrokeEnder(std::function<void()> endStroke, QObject* parent = nullptr);
    ~HeldStrokeEnder() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> endStroke_;
};
