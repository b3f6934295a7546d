// Wires the application's services together, builds the controller and runs the event loop.

#include "Bundle.h"
#include "ImageCache.h"
#include "MurvaleAppDelegate.h"
#include "PhotoAlbum.h"
#include "QtRunLoop.h"
#include "Settings.h"
#include "SoundEffect.h"
#include "SystemSoundService.h"

#include <QApplication>
#include <QDesktopServices>
#include <cstdio>

int main(int argc, char** argv) {
    // Every move of a finger or pen counts: compressed events would make strokes jagged.
    QApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QApplication::setAttribute(Qt::AA_CompressTabletEvents, false);
    QApplication application(argc, argv);
    QApplication::setOrganizationName("Murvale");
    QApplication::setApplicationName("Murvale");

    QtRunLoop runLoop;
    Settings settings;
    const Bundle bundle = Bundle::mainBundle();
    ImageCache images(bundle);
    SystemSoundService sounds;
    sounds.setMuted(!settings.boolForKey("soundsEnabled", true));
    PhotoAlbum album;

    AppServices services;
    services.runLoop = &runLoop;
    services.settings = &settings;
    services.bundle = &bundle;
    services.images = &images;
    services.album = &album;
    services.loadSound = [&sounds](const QString& path) -> std::unique_ptr<Sound> {
        return SoundEffect::createWithContentsOfFile(sounds, path);
    };
    services.openURL = [](const QUrl& address) { return QDesktopServices::openUrl(address); };

    auto controller = MurvaleAppDelegate::create(std::move(services));
    if (!controller) {
        std::fprintf(stderr, "murvale: cannot draw: no OpenGL ES 1 context can be made here\n");
        return 1;
    }
    controller->applicationDidFinishLaunching();
    return application.exec();
}
