#pragma once

// Brings the program's window to the front when a later start hands over to this one: out of
// the minimised state, shown, raised above the others and activated.

class QWidget;

class ForegroundWindow {
public:
    static void bringToFront(QWidget* window);
};
