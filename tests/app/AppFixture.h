#pragma once

// The whole application on a manual run loop, with real settings, files and pictures in the
// test's temporary HOME, sounds that count their plays, and a browser that only records.

#include "AppServicesBuilder.h"
#include "Autosave.h"
#include "DocumentsDirectory.h"
#include "DrawingsGallery.h"
#include "ManualRunLoop.h"
#include "MurvaleAppDelegate.h"
#include "NoticeLine.h"
#include "ScrollIndicator.h"
#include "TouchStrokes.h"
#include "TransitionView.h"
#include "ui_MurvaleWindow.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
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
            return openSucceeds;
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
        finish(scrollAnimation());
        finish(panelAnimation());
    }

    void finishTransition() {
        QCoreApplication::processEvents();
        if (const auto* held = controller->form().murvaleContainerView->animationForKey(
                TransitionView::kAnimationKey))
            finish(held->animation);
    }

    // The window's views by the form's names, and the controller's parts as they sit in the
    // window and under the controller: what the tests look at.
    const Ui::MurvaleWindow& form() const { return controller->form(); }
    // The pen the panel shows selected, as the settings keep it.
    std::int32_t userPenIndex() const {
        return static_cast<std::int32_t>(settings.integerForKey(MurvaleAppDelegate::kPenIndexKey));
    }
    QPropertyAnimation* panelAnimation() const { return animationOf(form().mainToolView, "pos"); }
    QPropertyAnimation* scrollAnimation() const {
        return animationOf(form().scrollView1->verticalScrollBar(), "value");
    }
    ScrollIndicator* scrollIndicator() const {
        return form().scrollView1->findChild<ScrollIndicator*>();
    }
    // The last alert opened over the window, while it is there.
    QMessageBox* currentAlert() const { return lastMessage(QMessageBox::NoIcon); }
    // The question a close asks when the drawing could not be saved, while it is there.
    QMessageBox* quitQuestion() const { return lastMessage(QMessageBox::Warning); }
    Autosave* autosave() const { return controller->findChild<Autosave*>(); }
    NoticeLine* noticeLine() const { return controller->window()->findChild<NoticeLine*>(); }
    DrawingsGallery* drawingsGallery() const { return controller->findChild<DrawingsGallery*>(); }

    // A stroke drawn through the board's touch handlers, in view points.
    void drawStroke(const std::vector<QPointF>& points) { drawThroughTouches(*board, points); }

    void runReplayToEnd() {
        for (int i = 0; i < 10000 && board->isReplaying(); ++i)
            runLoop.runNext();
    }

    std::filesystem::path documents() const { return *DocumentsDirectory::lookup(); }

    QPropertyAnimation* animationOf(const QObject* target, const char* property) const {
        for (QPropertyAnimation* animation : controller->findChildren<QPropertyAnimation*>())
            if (animation->targetObject() == target && animation->propertyName() == property)
                return animation;
        return nullptr;
    }

    QMessageBox* lastMessage(QMessageBox::Icon icon) const {
        const auto messages =
            controller->window()->findChildren<QMessageBox*>(Qt::FindDirectChildrenOnly);
        for (auto it = messages.rbegin(); it != messages.rend(); ++it)
            if ((*it)->icon() == icon)
                return *it;
        return nullptr;
    }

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
    // What the desktop answers when asked to open an address.
    bool openSucceeds = true;
    // The export jobs the window makes; the real ones when empty.
    ExportJobs::Factory makeExportJob;
    std::unique_ptr<MurvaleAppDelegate> controller;
    PaintingView* board = nullptr;
};
