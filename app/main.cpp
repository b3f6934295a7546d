// Wires the application together and runs the event loop.

#include "PaintingView.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Murvale");
    QApplication::setApplicationName("Murvale");

    QWidget window;
    window.setFixedSize(320, 480);
    window.setWindowTitle("Murvale");
    auto board = PaintingView::create(&window);
    if (!board) {
        std::fprintf(stderr, "murvale: no OpenGL ES 1 context can be made on this machine\n");
        return 1;
    }
    board->erase();
    window.show();
    return application.exec();
}
