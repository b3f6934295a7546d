#pragma once

// The whole application on a manual run loop, with real settings, files and pictures in the
// test's temporary HOME, sounds that count their plays, and a browser that only records.

#include "AppServicesBuilder.h"
#include "DocumentsDirectory.h"
#include "ManualRunLoop.h"
#include "MurvaleAppDelegate.h"
#include "TouchStrokes.h"
#include "TransitionView.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QFileInfo>
#include <QPropertyAnimation>
#include <gtest/gtest.h>
#include <map>
#include <vector>

// Brings a running or pending animation to its end.
inline void finish(QAbstractAnimation* animation) {
    if (!animation)
        return;
    if (animation->state() != QAbstractAnimation::Running)
        QCoreApplication::processEvents();
    if (animation->state() == QAbstractAnimation::Running)
        animation->setCurrentTime(animation->totalDuration());
}

class AppFixture : public testing::Test {
protected:
    void SetUp() override { launch(); }

    void launch() {
        controller.reset();
        AppServices services = parts.build();
        services.loadSound = [this](const QString& path) -> std::unique_ptr<Sound> {
            if (path.isEmpty())
                return {};
            return std::make_unique<CountingSound>(this, QFileInfo(path).completeBaseName());
        };
        services.openURL = [this](const QUrl& address) {
            opened.push_back(address);
            return true;
        };
        services.makeExportJob = makeExportJob;
        controller = MurvaleAppDelegate::create(std::move(services));
        ASSERT_TRUE(controller);
        controller->applicationDidFinishLaunching();
        board = controller->drawingView();
    }

    // Runs the launch's delayed calls and lets the fade and the scrolls finish.
    void settleLaunch() {
        runLoop.advanceBy(3.0);
        finishTransition();
        finish(controller->scrollAnimation());
        finish(controller->panelAnimation());
    }

    void finishTransition() {
        QCoreApplication::processEvents();
        if (const auto* held =
                controller->murvaleContainerView()->animationForKey(TransitionView::kAnimationKey))
            finish(held->animation);
    }

    // A stroke drawn through the board's touch handlers, in view points.
    void drawStroke(const std::vector<QPointF>& points) { drawThroughTouches(*board, points); }

    void runReplayToEnd() {
        for (int i = 0; i < 10000 && board->isReplaying(); ++i)
            runLoop.runNext();
    }

    std::filesystem::path documents() const { return *DocumentsDirectory::lookup(); }

    struct CountingSound : Sound {
        CountingSound(AppFixture* fixture, QString soundName)
            : owner(fixture), name(std::move(soundName)) {}
        void play() override { ++owner->plays[name]; }
        AppFixture* owner;
        QString name;
    };

    ManualRunLoop runLoop;
    AppServicesBuilder parts{runLoop};
    Settings& settings = parts.settings();
    PhotoAlbum& album = parts.album();
    std::map<QString, int> plays;
    std::vector<QUrl> opened;
    // The export jobs the window makes; the real ones when empty.
    ExportJobs::Factory makeExportJob;
    std::unique_ptr<MurvaleAppDelegate> controller;
    PaintingView* board = nullptr;
};
