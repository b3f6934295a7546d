#pragma once

// A board set up as at start, on a manual run loop, with the build tree's bundle, a controller
// that records what the board asks of it, and sounds that count their plays.

#include "Bundle.h"
#include "DocumentsDirectory.h"
#include "GLReadBack.h"
#include "ImageCache.h"
#include "ManualRunLoop.h"
#include "PaintingView.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

struct RecordingController : MainAppDelegate {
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
        CountingSound(SoundPlays* plays, QString name) : plays(plays), name(std::move(name)) {}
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
            made->mainAppDelegate = &controller;
        return made;
    }

    ManualRunLoop runLoop;
    Bundle bundle = Bundle::mainBundle();
    Bundle usedBundle = bundle;
    std::unique_ptr<ImageCache> images;
    RecordingController controller;
    SoundPlays sounds;
    std::unique_ptr<PaintingView> board;
};
