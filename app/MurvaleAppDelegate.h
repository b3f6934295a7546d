#pragma once

// The application controller: builds the window from the interface layout, runs the launch
// sequence, slides the tool panel, shows progress, and carries out the pen and board commands;
// the photo save, the alerts and the quit policy are classes of their own it forwards to.

#include "BoardHost.h"
#include "ExportJobs.h"
#include "PaintingView.h"
#include "PanelPicture.h"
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

class Alerts;
class DesktopOpener;
class Autosave;
class Bundle;
class DrawingsGallery;
class ExportController;
class ImageCache;
class NoticeLine;
class PhotoAlbum;
class PhotoSaver;
class ProgramLook;
class QAbstractButton;
class QPropertyAnimation;
class QPushButton;
class QuitPolicy;
class QScrollArea;
class QWidget;
class ScrollIndicator;
class Settings;
class ThumbnailMaker;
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
    // Makes the export jobs; the real ones when empty.
    ExportJobs::Factory makeExportJob;
    // Waits for graphics prepared off the UI thread (the EGL display) before the board's context
    // is made; none given: nothing to wait for.
    std::function<void()> awaitGraphics;
    // Places the built window for the start and returns its device pixels per board point, so
    // that the board is made at them once rather than made at 1 and scaled; none given: 1.
    std::function<double(QWidget* window)> placeWindow;
    // Makes the gallery's thumbnails; the glow picture drawn from the bundle's brushes when empty.
    std::shared_ptr<const ThumbnailMaker> thumbnails;
};

class MurvaleAppDelegate : public QObject, public BoardHost {
    Q_OBJECT

public:
    static constexpr const char* kPenIndexKey = "penIndex";
    static constexpr const char* kWebsiteKey = "websiteURL";
    static constexpr const char* kDefaultWebsite = "https://github.com/murvale/murvale";
    static constexpr const char* kDrawingFile = "drawing0File";
    static constexpr double kLongPressSeconds = 0.6;

    // Loads the interface layout and makes the board; empty when the board's GL surface cannot
    // be made.
    static std::unique_ptr<MurvaleAppDelegate> create(AppServices services);
    explicit MurvaleAppDelegate(AppServices services);
    ~MurvaleAppDelegate() override;

    void applicationDidFinishLaunching();
    void loadiPhoneSettings() { boardColorIndex_ = 0; }
    void fadeOutLaunchView();
    void scrollToYOffset(double y);
    void flashScrollBar();

    void hidePanel() override;
    void showPanel() override;
    void showProgressView() override;
    void hideProgressView() override;
    void drawingDidChange() override;
    void clearWasUndone() override;

    void loadUserSettings();
    void colorWhiteButton(QObject* sender = nullptr);
    void colorYellowButton(QObject* sender = nullptr);
    void colorRedButton(QObject* sender = nullptr);
    void colorBlueButton(QObject* sender = nullptr);
    void colorGreenButton(QObject* sender = nullptr);
    void colorPinkButton(QObject* sender = nullptr);
    void colorOrangeButton(QObject* sender = nullptr);
    void eraserButton(QObject* sender = nullptr);
    // Puts back the stroke the last undo took (Ctrl+Shift+Z, Ctrl+Y, holding the undo button).
    void redoStroke();
    void clearButton(QObject* sender = nullptr);
    void replayButton(QObject* sender = nullptr);
    void saveButton(QObject* sender = nullptr);
    void vexloButton(QObject* sender = nullptr);
    // Opens the gallery of the user's drawings.
    void drawingsButton(QObject* sender = nullptr);
    // Writes the drawing to the files now, after any autosave still under way.
    SaveResult saveNewPainting();
    // The save a session's end makes: false when the drawing could not be saved.
    bool saveForSessionEnd();

    void saveViewToPhotoLibrary();
    // What the photo save captures: the scene as displayed; a grab of the window until set.
    void setScreenCapture(std::function<QImage()> capture);
    // The stored file, named in the alert, or why the picture was not stored.
    void imageDidFinishSavingWithErrorContextInfo(const QImage& image,
                                                  const Expected<QString>& stored,
                                                  void* contextInfo);
    // With a folder that exists, the alert also offers "Show in folder" (index 1), which opens
    // it in the file manager.
    void showCustomAlertWithTitleWithText(const QString& title, const QString& text,
                                          const QString& folder = QString());
    // Lifts a touch that is drawing on the board where it last was; every command runs this
    // first, so that none splits a stroke.
    void endTouchOnBoard();
    void alertViewClickedButtonAtIndex(QMessageBox* alert, std::int32_t buttonIndex);

    QWidget* window() const { return window_.get(); }
    PaintingView* drawingView() const { return _drawingView; }

    // The form the window is built from, its views by their names: what the tests look at.
    const Ui::MurvaleWindow& form() const { return *ui_; }

    std::int32_t selectedFileIndex() const { return selectedFileIndex_; }
    std::int32_t boardColorIndex() const { return boardColorIndex_; }
    // What a platform without a status bar keeps of the requested orientation.
    int statusBarOrientation() const { return statusBarOrientation_; }
    bool scrollCancelsContentTouches() const { return scrollCancelsContentTouches_; }
    // The save button's menu and the exports it starts, for the export family's tests.
    ExportController* exportController() const { return exportController_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool makeBoard();
    void connectActions();
    void addShortcuts();
    void selectPen(std::int32_t pen, bool pickSound);
    void setIndicatorImage(PanelPicture* indicator, const QString& imageName);
    void slidePanelTo(QPoint target);
    void addToContainer(QWidget* view);
    void setUpLongPresses();
    // Runs action when the button has been held for kLongPressSeconds on the run loop.
    void whenHeld(QPushButton* button, std::function<void()> action);
    void updateProgressView();
    void setUpAutosave();
    void setUpExports();
    void setUpDrawingsGallery();
    void setUpPhotoSaver();
    void setUpQuitPolicy();
    // Reads the drawing the files hold into the board and runs the glow replay.
    void loadAndReplay();

    AppServices services_;
    TransitionView* murvaleContainerView_ = nullptr;
    QScrollArea* scrollView1_ = nullptr;
    QWidget* subViewForScrollView1_ = nullptr;
    QWidget* GLContainerView_ = nullptr;
    PaintingView* _drawingView = nullptr;
    QWidget* mainToolView_ = nullptr;
    QWidget* progressView_ = nullptr;
    QWidget* launchView_ = nullptr;
    std::int32_t selectedFileIndex_ = 0;
    std::int32_t userPenIndex_ = 0;
    std::int32_t boardColorIndex_ = 0;
    int statusBarOrientation_ = 0;
    bool scrollCancelsContentTouches_ = true;
    std::unique_ptr<Ui::MurvaleWindow> ui_;
    std::unique_ptr<QWidget> window_;
    // Views taken out of the container are kept here, so they live as long as the controller.
    std::vector<QPointer<QWidget>> keptViews_;
    QPoint panelHome_;
    QPropertyAnimation* panelAnimation_ = nullptr;
    QPropertyAnimation* scrollAnimation_ = nullptr;
    ScrollIndicator* scrollIndicator_ = nullptr;
    // The progress view is shown while the replay or any photo save needs it; each hides only
    // its own share.
    bool replayShowsProgress_ = false;
    Autosave* autosave_ = nullptr;
    NoticeLine* noticeLine_ = nullptr;
    DrawingsGallery* drawingsGallery_ = nullptr;
    // After the window, so they go first.
    std::unique_ptr<ProgramLook> look_;
    std::unique_ptr<Alerts> alerts_;
    // Opens pages and folders, and tells the user when it cannot.
    std::unique_ptr<DesktopOpener> opener_;
    std::unique_ptr<PhotoSaver> photoSaver_;
    std::unique_ptr<QuitPolicy> quitPolicy_;
    // After the window, so it goes first: a running export is stopped before the views go.
    std::unique_ptr<ExportController> exportController_;
};
