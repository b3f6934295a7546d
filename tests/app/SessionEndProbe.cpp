// The whole application as murvale runs it, on the real Qt run loop, for the session-end tests:
// draws two strokes through the board's touch handlers, a yellow one from (40, 100) to (120, 180)
// and a blue one from (200, 300) to (240, 380) in view points, wires the session's end as main
// does, says "ready" on standard output and runs the event loop.

#include "Bundle.h"
#include "ImageCache.h"
#include "MurvaleAppDelegate.h"
#include "PhotoAlbum.h"
#include "QtRunLoop.h"
#include "SessionEnd.h"
#include "Settings.h"
#include "TouchStrokes.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Murvale");
    QApplication::setApplicationName("Murvale");
    QtRunLoop runLoop;
    Settings settings;
    const Bundle bundle = Bundle::mainBundle();
    ImageCache images(bundle);
    PhotoAlbum album;
    AppServices services;
    services.runLoop = &runLoop;
    services.settings = &settings;
    services.bundle = &bundle;
    services.images = &images;
    services.album = &album;
    auto controller = MurvaleAppDelegate::create(std::move(services));
    if (!controller)
        return 3;
    controller->applicationDidFinishLaunching();
    PaintingView& board = *controller->drawingView();
    drawThroughTouches(board, {{40, 100}, {80, 140}, {120, 180}});
    controller->colorBlueButton();
    drawThroughTouches(board, {{200, 300}, {220, 340}, {240, 380}});

    QWidget* shown = controller->window();
    SessionEnd sessionEnd([shown] {
        shown->close();
        return true;
    });
    std::printf("ready\n");
    std::fflush(stdout);
    return QApplication::exec();
}
