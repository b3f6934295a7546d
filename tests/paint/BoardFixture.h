#pragma once

// A board set up as at start, on a manual run loop, with the build tree's bundle, a controller
// that records what the board asks of it, and sounds that count their plays.

#include "Bundle.h"
#include "DocumentsDirectory.h"
#include "GLReadBack.h"
#include "ImageCache.h"
#include "ManualRunLoop.h"
#include "PaintingView.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

struct RecordingController : BoardHost {
    std::vector<std::string> messages;
    void hidePanel() override { messages.push_back("hidePanel"); }
    void showPanel() override { messages.push_back("showPanel"); }
    void showProgressView() override { messages.push_back("showProgressView"); }
    void hideProgressView() override { messages.push_back("hideProgressView"); }
};

// Counts plays per file name, so a test can tell which sound a hook played.
struct SoundPlays {
    std::map<QString, int> counts;

    SoundLoader loader() {
        return [this](const QString& path) -> std::unique_ptr<Sound> {
            if (path.isEmpty())
                return {};
            return std::make_unique<CountingSound>(this, QFileInfo(path).completeBaseName());
        };
    }

private:
    struct CountingSound : Sound {
        CountingSound(SoundPlays* counter, QString soundName)
            : plays(counter), name(std::move(soundName)) {}
        void play() override { ++plays->counts[name]; }
        SoundPlays* plays;
        QString name;
    };
};

class BoardFixture : public testing::Test {
protected:
    void SetUp() override { board = makeBoard(bundle); }

    std::unique_ptr<PaintingView> makeBoard(const Bundle& from) {
        images = std::make_unique<ImageCache>(from);
        usedBundle = from;
        auto made = PaintingView::initWithCoder(
            {&runLoop, &usedBundle, images.get(), sounds.loader(), &DocumentsDirectory::lookup});
        EXPECT_TRUE(made);
        if (made)
            made->setMainAppDelegate(&controller);
        return made;
    }

    // A copy of the bundle in a folder of its own, without one file.
    Bundle bundleWithout(const QString& missing) {
        const QDir source(bundle.resourcePath());
        for (const QString& name : source.entryList(QDir::Files))
            if (name != missing)
                QFile::copy(source.filePath(name), bundleCopy.filePath(name));
        return Bundle(bundleCopy.path());
    }

    ManualRunLoop runLoop;
    Bundle bundle = Bundle::mainBundle();
    Bundle usedBundle = bundle;
    QTemporaryDir bundleCopy;
    std::unique_ptr<ImageCache> images;
    RecordingController controller;
    SoundPlays sounds;
    std::unique_ptr<PaintingView> board;
};
