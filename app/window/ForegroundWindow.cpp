#include "ForegroundWindow.h"

#include <QWidget>

void ForegroundWindow::bringToFront(QWidget* window) {
    // show() alone leaves a minimised window minimised.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}
