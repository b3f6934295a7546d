// The memory peer of murvale: one process holding a Qt window and an EGL surfaceless OpenGL ES 1
// context. It draws a black frame of the size murvale opens at on the start-up benchmarks' screen
// (1.5 × the board's 320 × 480) with GLES 1, reads it back, shows it in the window and says when
// that first frame is on the screen with murvale's marker line. With --stay it then runs until it
// is ended, so that its resident memory can be read beside murvale's; without, it quits.

#include "BareGLES1Frame.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 720;

class FrameWindow : public QWidget {
public:
    FrameWindow(QImage frame, bool stay) : frame_(std::move(frame)), stay_(stay) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawImage(rect(), frame_);
        if (painted_)
            return;
        painted_ = true;
        // The backing store is flushed after the paint event returns; the marker follows it.
        QTimer::singleShot(0, this, [this] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::fprintf(stderr, "first frame %lld\n",
                         static_cast<long long>(
                             std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stderr);
            if (!stay_)
                QCoreApplication::quit();
        });
    }

private:
    QImage frame_;
    bool stay_;
    bool painted_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const bool stay = QCoreApplication::arguments().contains("--stay");
    const BareGLES1Frame::Context context = BareGLES1Frame::makeCurrentContext();
    if (context.context == EGL_NO_CONTEXT) {
        std::fputs("no EGL display with an OpenGL ES 1 context\n", stderr);
        return 1;
    }
    const std::vector<GLubyte> pixels = BareGLES1Frame::drawAndReadBack(kWidth, kHeight);
    if (pixels.empty()) {
        std::fputs("no OpenGL ES 1 context that draws\n", stderr);
        return 1;
    }
    // GL rows run bottom-up; flip them for the image.
    const QImage frame = QImage(pixels.data(), kWidth, kHeight, QImage::Format_RGBA8888).mirrored();
    FrameWindow window(frame, stay);
    window.resize(kWidth, kHeight);
    window.show();
    const int status = application.exec();
    BareGLES1Frame::release(context);
    return status;
}
