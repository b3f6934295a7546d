// The start-up peer of a bare Qt window: it shows a black window of the board's size, says when
// its first paint has reached the screen and quits. It prints the same marker line as murvale.

#include "FirstFrameMarker.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), Qt::black);
        if (painted_)
            return;
        painted_ = true;
        sayFirstFrameAfterThisPaint(this, [] { QCoreApplication::quit(); });
    }

private:
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    BareWindow window;
    window.resize(320, 480);
    window.show();
    return application.exec();
}
