#pragma once

// Builds the services the controller stands on as the program runs them: owns the settings, the
// main bundle, its image cache and the photo album over the caller's run loop, and hands out the
// AppServices that point at them. A caller adds what is its own (sounds, the browser, the graphics
// to wait for, export jobs) to what build() returns. Outlives every controller made from it.

#include "Bundle.h"
#include "ImageCache.h"
#include "MurvaleAppDelegate.h"
#include "PhotoAlbum.h"
#include "Settings.h"

class RunLoop;

class AppServicesBuilder {
public:
    explicit AppServicesBuilder(RunLoop& runLoop);
    AppServicesBuilder(const AppServicesBuilder&) = delete;
    AppServicesBuilder& operator=(const AppServicesBuilder&) = delete;

    // The run loop, settings, bundle, images and album; no sounds, browser or graphics to wait for,
    // the real export jobs and thumbnails.
    AppServices build();

    Settings& settings() { return settings_; }
    const Bundle& bundle() const { return bundle_; }
    ImageCache& images() { return images_; }
    PhotoAlbum& album() { return album_; }

private:
    RunLoop& runLoop_;
    Settings settings_;
    const Bundle bundle_;
    ImageCache images_;
    PhotoAlbum album_;
};
