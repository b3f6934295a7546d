#pragma once

// The application controller: builds the window from the interface layout, runs the launch
// sequence, slides the tool panel, shows progress, and carries out the pen and board commands
// and the photo save.

#include "BoardHost.h"
#include "PaintingView.h"
#include "RunLoop.h"
#include "Sound.h"

#include <QImage>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Autosave;
class Bundle;
class ImageCache;
class NoticeLine;
class PhotoAlbum;
class QAbstractButton;
class QLabel;
class QPropertyAnimation;
class QScrollArea;
class QWidget;
class ScrollIndicator;
class Settings;
class TransitionView;

namespace Ui {
class MurvaleWindow;
}

// The services the controller works with; none is owned by it.
struct AppServices {
    RunLoop* runLoop = nullptr;
    Settings* settings = nullptr;
    const Bundle* bundle = nullptr;
    ImageCache* images = nullptr;
    PhotoAlbum* album = nullptr;
    SoundLoader loadSound;
    std::function<bool(const QUrl&)> openURL;
};

class MurvaleAppDelegate : public QObject, public BoardHost {
    Q_OBJECT

public:
    static constexpr const char* kPenIndexKey = "penIndex";
    static constexpr const char* kWebsiteKey = "websiteURL";
    static constexpr const char* kDefaultWebsite = "https://github.com/murvale/murvale";
    static constexpr const char* kDrawingFile = "drawing0File";

    // Loads the interface layout and makes the board; empty when the board's GL surface cannot
    // be made.
    static std::unique_ptr<MurvaleAppDelegate> create(AppServices services);
    explicit MurvaleAppDelegate(AppServices services);
    ~MurvaleAppDelegate() override;

    void applicationDidFinishLaunching();
    void loadiPhoneSettings() { boardColorIndex = 0; }
    void fadeOutLaunchView();
    void scrollToYOffset(double y);
    void flashScrollBar();

    void hidePanel() override;
    void showPanel() override;
    void showProgressView() override;
    void hideProgressView() override;
    void drawingDidChange() override;

    void loadUserSettings();
    void colorWhiteButton(QObject* sender = nullptr);
    void colorYellowButton(QObject* sender = nullptr);
    void colorRedButton(QObject* sender = nullptr);
    void colorBlueButton(QObject* sender = nullptr);
    void colorGreenButton(QObject* sender = nullptr);
    void colorPinkButton(QObject* sender = nullptr);
    void colorOrangeButton(QObject* sender = nullptr);
    void eraserButton(QObject* sender = nullptr);
    void clearButton(QObject* sender = nullptr);
    void replayButton(QObject* sender = nullptr);
    void saveButton(QObject* sender = nullptr);
    void vexloButton(QObject* sender = nullptr);
    // Writes the drawing to the files now, after any autosave still under way.
    SaveResult saveNewPainting();
    // The save a session's end makes: false when the drawing could not be saved.
    bool saveForSessionEnd();

    void saveViewToPhotoLibrary();
    void imageDidFinishSavingWithErrorContextInfo(const QImage& image,
                                                  const std::optional<QString>& error,
                                                  void* contextInfo);
    void showCustomAlertWithTitleWithText(const QString& title, const QString& text);
    // Lifts a touch that is drawing on the board where it last was; every command runs this
    // first, so that none splits a stroke.
    void endTouchOnBoard();
    void alertViewClickedButtonAtIndex(QMessageBox* alert, std::int32_t buttonIndex);

    QWidget* window() const { return window_.get(); }
    PaintingView* drawingView() const { return _drawingView; }

    // Views of the layout, as the controller refers to them.
    TransitionView* murvaleContainerView = nullptr;
    QLabel* toolImageView1 = nullptr;
    QLabel* toolImageView2 = nullptr;
    QLabel* toolImageView3 = nullptr;
    QLabel* toolImageView4 = nullptr;
    QLabel* toolImageView6 = nullptr;
    QLabel* toolImageView7 = nullptr;
    QLabel* toolImageView8 = nullptr;
    QScrollArea* scrollView1 = nullptr;
    QWidget* subViewForScrollView1 = nullptr;
    QWidget* GLContainerView = nullptr;
    PaintingView* _drawingView = nullptr;
    std::int32_t selectedFileIndex = 0;
    std::int32_t userPenIndex = 0;
    std::int32_t boardColorIndex = 0;
    QWidget* mainToolView = nullptr;
    QWidget* progressView = nullptr;
    QWidget* launchView = nullptr;

    // What a platform without a status bar keeps of the requested orientation.
    int statusBarOrientation = 0;
    bool scrollCancelsContentTouches = true;
    QPropertyAnimation* panelAnimation() const { return panelAnimation_; }
    QPropertyAnimation* scrollAnimation() const { return scrollAnimation_; }
    ScrollIndicator* scrollIndicator() const { return scrollIndicator_; }
    QMessageBox* currentAlert() const { return alert_; }
    Autosave* autosave() const { return autosave_; }
    NoticeLine* noticeLine() const { return noticeLine_; }
    // The question a close asks when the drawing could not be saved; null when none is open.
    QMessageBox* quitQuestion() const { return quitQuestion_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct PenButton;

    bool makeBoard();
    void connectActions();
    void addShortcuts();
    void setUpButtonImages();
    void selectPen(std::int32_t pen, bool pickSound);
    void setIndicatorImage(QLabel* indicator, const QString& imageName);
    void slidePanelTo(QPoint target);
    void addToContainer(QWidget* view);
    void setUpLongPressOnWhitePen();
    void setUpProgressView();
    void updateProgressView();
    void setUpAutosave();
    bool mayClose();
    void askWhetherToQuit(const QString& reason);

    AppServices services_;
    std::unique_ptr<Ui::MurvaleWindow> ui_;
    std::unique_ptr<QWidget> window_;
    // Views taken out of the container are kept here, so they live as long as the controller.
    std::vector<QPointer<QWidget>> keptViews_;
    QPoint panelHome_;
    QPropertyAnimation* panelAnimation_ = nullptr;
    QPropertyAnimation* scrollAnimation_ = nullptr;
    ScrollIndicator* scrollIndicator_ = nullptr;
    QPointer<QMessageBox> alert_;
    // The progress view is shown while the replay or any photo save needs it; each hides only
    // its own share.
    bool replayShowsProgress_ = false;
    int photoSavesShowingProgress_ = 0;
    // Photo captures that wait for the running replay's end, so they show its finished picture.
    int capturesAfterReplay_ = 0;
    Autosave* autosave_ = nullptr;
    NoticeLine* noticeLine_ = nullptr;
    QPointer<QMessageBox> quitQuestion_;
    // The user chose to quit although the drawing could not be saved.
    bool quitAnyway_ = false;
};
