// The whole application as murvale runs it, on the real Qt run loop, for the tests that end it
// from outside: draws two strokes through the board's touch handlers, a yellow one from
// (40, 100) to (120, 180) and a blue one from (200, 300) to (240, 380) in view points, wires the
// session's end as main does, says "ready" on standard output and runs the event loop.
//
// With --draw-forever it instead waits until the launch picture has left and its fade is over
// (the board takes no input while it fades), says "ready", and then draws through the board's mouse
// input, one stroke about every 0.3 s (DrawnStrokes says which), saying "finished N" for each,
// until it is killed. --busy-launch after it holds the event loop up for 1.7 s at the start, as
// a busy machine does, so that the launch's timers all come due at once.

#include "AppServicesBuilder.h"
#include "DrawnStrokes.h"
#include "QtRunLoop.h"
#include "SessionEnd.h"
#include "TouchStrokes.h"
#include "TransitionView.h"
#include "ui_MurvaleWindow.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

void sendMouse(QWidget* board, QEvent::Type type, QPointF at) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, board->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(board, &event);
}

// Whether the launch picture has left the container and no fade of it is held or running.
bool isLaunchOver(const MurvaleAppDelegate& controller) {
    const TransitionView* container = controller.form().murvaleContainerView;
    return !container->subviews().contains(controller.form().launchView) &&
           !container->isTransitioning() && !container->transitionOverlay();
}

// One step of the endless drawing every tick: a press, the moves, a release, a pen for the next.
void drawForever(MurvaleAppDelegate& controller, QTimer& ticks, QTimer& waits) {
    int stroke = 0;
    std::size_t step = 0;
    QObject::connect(&ticks, &QTimer::timeout, [&controller, stroke, step]() mutable {
        PaintingView* board = controller.drawingView();
        const std::vector<QPointF> points = DrawnStrokes::viewPoints(stroke);
        if (step == 0) {
            DrawnStrokes::choosePen(controller, stroke);
            sendMouse(board, QEvent::MouseButtonPress, points.front());
        } else if (step < points.size()) {
            sendMouse(board, QEvent::MouseMove, points[step]);
        } else {
            sendMouse(board, QEvent::MouseButtonRelease, points.back());
            std::printf("finished %d\n", stroke);
            std::fflush(stdout);
            ++stroke;
            step = 0;
            return;
        }
        ++step;
    });
    // The board takes no input while the launch picture fades; the fade starts half a second
    // after the launch and lasts 0.8 s from when it really starts, which a busy machine delays.
    // So the drawing begins once the picture has left and its fade is over, not after a fixed
    // time: a stroke pressed during the fade would be lost by design, not by a kill.
    QObject::connect(&waits, &QTimer::timeout, [&controller, &ticks, &waits] {
        if (!isLaunchOver(controller))
            return;
        waits.stop();
        std::printf("ready\n");
        std::fflush(stdout);
        ticks.start(60);
    });
    waits.start(20);
}

} // namespace

int main(int argc, char** argv) {
    const bool drawsForever = argc > 1 && std::strcmp(argv[1], "--draw-forever") == 0;
    const bool busyLaunch = argc > 2 && std::strcmp(argv[2], "--busy-launch") == 0;
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Murvale");
    QApplication::setApplicationName("Murvale");
    QtRunLoop runLoop;
    AppServicesBuilder parts(runLoop);
    auto controller = MurvaleAppDelegate::create(parts.build());
    if (!controller)
        return 3;
    controller->applicationDidFinishLaunching();
    PaintingView& board = *controller->drawingView();
    if (!drawsForever) {
        drawThroughTouches(board, {{40, 100}, {80, 140}, {120, 180}});
        controller->colorBlueButton();
        drawThroughTouches(board, {{200, 300}, {220, 340}, {240, 380}});
    }

    SessionEnd sessionEnd([&controller] { return controller->saveForSessionEnd(); });
    QTimer ticks;
    QTimer waits;
    if (drawsForever) {
        drawForever(*controller, ticks, waits);
    } else {
        std::printf("ready\n");
        std::fflush(stdout);
    }
    if (busyLaunch)
        QTimer::singleShot(0, [] { std::this_thread::sleep_for(std::chrono::milliseconds(1700)); });
    return QApplication::exec();
}
