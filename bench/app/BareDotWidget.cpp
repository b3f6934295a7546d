// The drag peer of a plain Qt widget: a black board of the board's size that paints a dot at each
// mouse move and repaints only the dot's rectangle. It says when its first paint is shown (the
// same marker line as murvale) and, at each release, how many moves it has received.

#include "FirstFrameMarker.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>
#include <cstdio>

namespace {

constexpr int kDotRadius = 4;

class DotWidget : public QWidget {
public:
    DotWidget() : picture_(320, 480, QImage::Format_ARGB32_Premultiplied) {
        picture_.fill(Qt::black);
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(picture_.size());
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        ++moves_;
        const QPoint at = event->position().toPoint();
        QPainter painter(&picture_);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(at, kDotRadius, kDotRadius);
        update(QRect(at, at).adjusted(-kDotRadius - 1, -kDotRadius - 1, kDotRadius + 1,
                                      kDotRadius + 1));
    }

    void mouseReleaseEvent(QMouseEvent*) override {
        std::fprintf(stderr, "moves %lld\n", moves_);
        std::fflush(stderr);
    }

    void paintEvent(QPaintEvent* event) override {
        QPainter(this).drawImage(event->rect(), picture_, event->rect());
        if (painted_)
            return;
        painted_ = true;
        sayFirstFrameAfterThisPaint(this);
    }

private:
    QImage picture_;
    long long moves_ = 0;
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    // Every move is delivered, as murvale asks for its strokes.
    QApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QApplication application(argc, argv);
    DotWidget widget;
    widget.show();
    return application.exec();
}
