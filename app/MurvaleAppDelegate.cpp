#include "MurvaleAppDelegate.h"

#include "Autosave.h"
#include "Bundle.h"
#include "DocumentsDirectory.h"
#include "DrawingsGallery.h"
#include "EaseInEaseOut.h"
#include "ExportController.h"
#include "GlowThumbnailMaker.h"
#include "HeldStrokeEnder.h"
#include "ImageCache.h"
#include "Log.h"
#include "NoticeLine.h"
#include "PanelButtonKeys.h"
#include "PhotoAlbum.h"
#include "ScrollIndicator.h"
#include "Settings.h"
#include "SketchThumbnailMaker.h"
#include "TransitionView.h"
#include "Trash.h"
#include "WindowBuilder.h"
#include "ui_MurvaleWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QInputDevice>
#include <QLabel>
#include <QMessageBox>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QShortcut>

namespace {

constexpr int kPanelSlideMilliseconds = 500;
constexpr int kScrollMilliseconds = 300;
constexpr double kFadeSeconds = 0.8;
constexpr int kLandscapeRight = 3;

bool hasTouchScreen() {
    const auto devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

} // namespace

std::unique_ptr<MurvaleAppDelegate> MurvaleAppDelegate::create(AppServices services) {
    auto controller = std::make_unique<MurvaleAppDelegate>(std::move(services));
    if (!controller->makeBoard())
        return {};
    return controller;
}

MurvaleAppDelegate::MurvaleAppDelegate(AppServices services)
    : services_(std::move(services)), ui_(std::make_unique<Ui::MurvaleWindow>()),
      window_(std::make_unique<QWidget>()) {
    WindowBuilder::build(*ui_, window_.get(), services_.images);
    murvaleContainerView_ = ui_->murvaleContainerView;
    toolImageView1_ = ui_->toolImageView1;
    toolImageView2_ = ui_->toolImageView2;
    toolImageView3_ = ui_->toolImageView3;
    toolImageView4_ = ui_->toolImageView4;
    toolImageView6_ = ui_->toolImageView6;
    toolImageView7_ = ui_->toolImageView7;
    toolImageView8_ = ui_->toolImageView8;
    scrollView1_ = ui_->scrollView1;
    subViewForScrollView1_ = ui_->subViewForScrollView1;
    GLContainerView_ = ui_->GLContainerView;
    mainToolView_ = ui_->mainToolView;
    progressView_ = ui_->progressView;
    launchView_ = ui_->launchView;
    keptViews_ = {progressView_, launchView_, GLContainerView_, mainToolView_,
                  subViewForScrollView1_};

    window_->installEventFilter(this);
    connectActions();
    addShortcuts();
    setUpLongPressOnWhitePen();
    setUpExports();
    new HeldStrokeEnder([this] { endTouchOnBoard(); }, this);
    // The layout's views join the container in the launch's order.
    for (QWidget* view : {GLContainerView_, mainToolView_, progressView_, launchView_})
        view->setParent(nullptr);
}

MurvaleAppDelegate::~MurvaleAppDelegate() {
    if (services_.runLoop)
        services_.runLoop->cancelPreviousPerformRequestsWithTarget(this);
    if (QScroller::hasScroller(scrollView1_->viewport()))
        QScroller::ungrabGesture(scrollView1_->viewport());
    // Views taken out of the window go back under it, so that it deletes them with itself.
    for (const QPointer<QWidget>& view : keptViews_)
        if (view && !view->parentWidget())
            view->setParent(window_.get());
}

bool MurvaleAppDelegate::makeBoard() {
    if (services_.awaitGraphics)
        services_.awaitGraphics();
    BoardEnvironment environment{services_.runLoop, services_.bundle, services_.images,
                                 services_.loadSound, &DocumentsDirectory::lookup};
    auto board = PaintingView::initWithCoder(std::move(environment), GLContainerView_);
    if (!board)
        return false;
    board->setMainAppDelegate(this);
    _drawingView = board.release(); // owned by its container from here on
    setUpAutosave();
    setUpDrawingsGallery();
    return true;
}

void MurvaleAppDelegate::setUpAutosave() {
    autosave_ = new Autosave(
        *services_.runLoop, DrawingFiles(DocumentsDirectory::lookupFromAnyThread()),
        DocumentsDirectory::location(), [board = _drawingView] { return board->drawingSnapshot(); },
        this);
    noticeLine_ = new NoticeLine(GLContainerView_);
    connect(autosave_, &Autosave::saveFailed, noticeLine_, &NoticeLine::showNotice);
    connect(autosave_, &Autosave::saveRecovered, noticeLine_, &NoticeLine::hideNotice);
}

void MurvaleAppDelegate::setUpDrawingsGallery() {
    DrawingsGallery::Board board;
    board.save = [this] { return saveNewPainting(); };
    board.clear = [this] { clearButton(); };
    board.loadAndReplay = [this] { loadAndReplay(); };
    board.pixelScale = [this] { return _drawingView->pixelScale(); };
    board.tell = [this](const QString& text) {
        showCustomAlertWithTitleWithText(tr("My drawings"), text);
    };
    board.describe = [this](const FileError& error) { return autosave_->describe(error); };
    std::shared_ptr<const ThumbnailMaker> thumbnails = services_.thumbnails;
    if (!thumbnails && services_.bundle)
        thumbnails = std::make_shared<GlowThumbnailMaker>(*services_.bundle);
    if (!thumbnails)
        thumbnails = std::make_shared<SketchThumbnailMaker>();
    drawingsGallery_ =
        new DrawingsGallery(*murvaleContainerView_, *services_.runLoop,
                            DrawingLibrary(&DocumentsDirectory::lookup, &Trash::moveToTrash),
                            std::move(thumbnails), std::move(board), this);
}

void MurvaleAppDelegate::drawingDidChange() {
    autosave_->drawingDidChange();
    exportController_->updateAvailability();
}

struct MurvaleAppDelegate::PenButton {
    std::int32_t pen;
    QLabel* indicator;
    const char* imageName; // the selected image adds "Sel" before ".png"
};

void MurvaleAppDelegate::connectActions() {
    const std::pair<QPushButton*, void (MurvaleAppDelegate::*)(QObject*)> actions[] = {
        {ui_->colorWhiteButton, &MurvaleAppDelegate::colorWhiteButton},
        {ui_->colorYellowButton, &MurvaleAppDelegate::colorYellowButton},
        {ui_->colorRedButton, &MurvaleAppDelegate::colorRedButton},
        {ui_->colorBlueButton, &MurvaleAppDelegate::colorBlueButton},
        {ui_->colorGreenButton, &MurvaleAppDelegate::colorGreenButton},
        {ui_->colorPinkButton, &MurvaleAppDelegate::colorPinkButton},
        {ui_->colorOrangeButton, &MurvaleAppDelegate::colorOrangeButton},
        {ui_->eraserButton, &MurvaleAppDelegate::eraserButton},
        {ui_->clearButton, &MurvaleAppDelegate::clearButton},
        {ui_->replayButton, &MurvaleAppDelegate::replayButton},
        {ui_->saveButton, &MurvaleAppDelegate::saveButton},
        {ui_->vexloButton, &MurvaleAppDelegate::vexloButton},
        {ui_->drawingsButton, &MurvaleAppDelegate::drawingsButton},
    };
    auto* keys = new PanelButtonKeys(this);
    // Copied into the capture by name: clang before 16 cannot capture structured bindings.
    for (const auto& [button, action] : actions) {
        connect(button, &QPushButton::clicked, this,
                [this, button = button, action = action] { (this->*action)(button); });
        keys->watch(button);
    }
}

void MurvaleAppDelegate::addShortcuts() {
    const std::pair<QKeySequence, std::function<void()>> shortcuts[] = {
        {QKeySequence(Qt::Key_W), [this] { colorWhiteButton(); }},
        {QKeySequence(Qt::Key_Y), [this] { colorYellowButton(); }},
        {QKeySequence(Qt::Key_R), [this] { colorRedButton(); }},
        {QKeySequence(Qt::Key_B), [this] { colorBlueButton(); }},
        {QKeySequence(Qt::Key_G), [this] { colorGreenButton(); }},
        {QKeySequence(Qt::Key_P), [this] { colorPinkButton(); }},
        {QKeySequence(Qt::Key_O), [this] { colorOrangeButton(); }},
        {QKeySequence(Qt::SHIFT | Qt::Key_W),
         [this] {
             endTouchOnBoard();
             _drawingView->startColorFantasyTimer();
         }},
        {QKeySequence::Undo, [this] { eraserButton(); }},
        {QKeySequence(Qt::Key_Delete), [this] { clearButton(); }},
        {QKeySequence(Qt::Key_Space), [this] { replayButton(); }},
        {QKeySequence::Save, [this] { saveButton(); }},
        {QKeySequence(Qt::Key_F1), [this] { vexloButton(); }},
        {QKeySequence::Open, [this] { drawingsButton(); }},
    };
    for (const auto& [keys, action] : shortcuts) {
        auto* shortcut = new QShortcut(keys, window_.get());
        connect(shortcut, &QShortcut::activated, this, action);
    }
}

void MurvaleAppDelegate::setUpLongPressOnWhitePen() {
    // Holding the white pen for a while starts the colour cycle.
    QPushButton* white = ui_->colorWhiteButton;
    connect(white, &QPushButton::pressed, this, [this, white] {
        services_.runLoop->performAfterDelay(white, 0.6,
                                             [this] { _drawingView->startColorFantasyTimer(); });
    });
    connect(white, &QPushButton::released, this,
            [this, white] { services_.runLoop->cancelPreviousPerformRequestsWithTarget(white); });
}

void MurvaleAppDelegate::setUpExports() {
    ExportController::Parts parts;
    parts.saveButton = ui_->saveButton;
    parts.window = window_.get();
    parts.container = murvaleContainerView_;
    parts.runLoop = services_.runLoop;
    parts.drawingSnapshot = [this] { return _drawingView->drawingSnapshot(); };
    parts.documents = &DocumentsDirectory::lookup;
    parts.strokeHeld = [this] { return _drawingView->isFollowingTouch(); };
    auto* keys = new PanelButtonKeys(this);
    parts.takeActivationKeys = [keys](QAbstractButton* button) { keys->watch(button); };
    parts.userPen = [this] { return userPenIndex_; };
    parts.savePicture = [this] { saveButton(); };
    parts.openURL = services_.openURL;
    parts.folder = services_.album ? services_.album->folder() : PhotoAlbum::defaultFolder();
    parts.makeJob = services_.makeExportJob;
    exportController_ = std::make_unique<ExportController>(std::move(parts), nullptr);
}

bool MurvaleAppDelegate::eventFilter(QObject* watched, QEvent* event) {
    // Closing the window saves the drawing, so quitting never loses it; when it cannot be saved,
    // the window stays unless the user chooses to quit anyway.
    if (watched == window_.get() && event->type() == QEvent::Close && !mayClose()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

bool MurvaleAppDelegate::mayClose() {
    if (quitAnyway_)
        return true;
    const SaveResult saved = saveNewPainting();
    if (!saved.error())
        return true;
    askWhetherToQuit(autosave_->describe(*saved.error()));
    return false;
}

void MurvaleAppDelegate::askWhetherToQuit(const QString& reason) {
    if (quitQuestion_)
        quitQuestion_->close();
    auto* question = new QMessageBox(QMessageBox::Warning, tr("Quit Murvale?"),
                                     reason + "\n\n" + tr("Quit anyway and lose the new strokes?"),
                                     QMessageBox::NoButton, window_.get());
    question->setWindowModality(Qt::NonModal);
    question->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* quit = question->addButton(tr("Quit Anyway"), QMessageBox::DestructiveRole);
    QPushButton* stay = question->addButton(tr("Stay"), QMessageBox::RejectRole);
    question->setDefaultButton(stay);
    question->setEscapeButton(stay);
    connect(quit, &QPushButton::clicked, this, [this] {
        quitAnyway_ = true;
        QApplication::closeAllWindows();
    });
    quitQuestion_ = question;
    question->show();
}

bool MurvaleAppDelegate::saveForSessionEnd() {
    return !saveNewPainting().error();
}

void MurvaleAppDelegate::addToContainer(QWidget* view) {
    murvaleContainerView_->insertSubviewAtIndex(view, INT_MAX);
}

void MurvaleAppDelegate::applicationDidFinishLaunching() {
    statusBarOrientation_ = kLandscapeRight; // no status bar here: recorded, nothing rotates
    loadiPhoneSettings();
    GLContainerView_->setGeometry(0, 0, 320, 480);
    GLContainerView_->setAttribute(Qt::WA_PaintOnScreen, false); // children are clipped anyway
    addToContainer(GLContainerView_);
    _drawingView->setOpaque(false);
    _drawingView->setBoardColorWithIndex(boardColorIndex_);
    _drawingView->erase();
    loadUserSettings();
    _drawingView->setCanDraw(true);
    // The board holds the focus from the start and takes it back when pressed, so that Tab
    // leads into the panel while the window's keys stay the board's.
    _drawingView->setFocusPolicy(Qt::ClickFocus);
    _drawingView->setFocus(Qt::OtherFocusReason);
    addToContainer(mainToolView_);
    panelHome_ = mainToolView_->pos();
    selectedFileIndex_ = 0;
    scrollCancelsContentTouches_ = false;
    scrollView1_->setWidget(subViewForScrollView1_);
    subViewForScrollView1_->resize(subViewForScrollView1_->size());
    scrollView1_->verticalScrollBar()->setEnabled(true);
    if (hasTouchScreen()) // flicks are for fingers; a mouse wheel scrolls anyway
        QScroller::grabGesture(scrollView1_->viewport(), QScroller::TouchGesture);
    scrollIndicator_ = new ScrollIndicator(scrollView1_);
    scrollIndicator_->setInsets(0, 0, 10);
    addToContainer(launchView_);
    window_->show();
    window_->activateWindow();
    _drawingView->erase();

    services_.runLoop->performAfterDelay(this, 0.5, [this] { fadeOutLaunchView(); });
    services_.runLoop->performAfterDelay(this, 1.5, [this] { scrollToYOffset(98.0); });
    services_.runLoop->performAfterDelay(this, 2.0, [this] { scrollToYOffset(0.0); });
    services_.runLoop->performAfterDelay(this, 2.5, [this] { flashScrollBar(); });
}

void MurvaleAppDelegate::fadeOutLaunchView() {
    murvaleContainerView_->replaceSubviewWithSubviewTransitionDirectionDuration(
        launchView_, nullptr, TransitionType::Fade, std::nullopt, kFadeSeconds);
}

void MurvaleAppDelegate::scrollToYOffset(double y) {
    QScrollBar* bar = scrollView1_->verticalScrollBar();
    if (!scrollAnimation_) {
        scrollAnimation_ = new QPropertyAnimation(bar, "value", this);
        scrollAnimation_->setDuration(kScrollMilliseconds);
        scrollAnimation_->setEasingCurve(easeInEaseOut());
    }
    scrollAnimation_->stop();
    scrollAnimation_->setStartValue(bar->value());
    scrollAnimation_->setEndValue(static_cast<int>(static_cast<float>(y)));
    scrollAnimation_->start();
}

void MurvaleAppDelegate::flashScrollBar() {
    if (scrollIndicator_)
        scrollIndicator_->flash();
}

void MurvaleAppDelegate::slidePanelTo(QPoint target) {
    if (!panelAnimation_) {
        panelAnimation_ = new QPropertyAnimation(mainToolView_, "pos", this);
        panelAnimation_->setDuration(kPanelSlideMilliseconds);
        panelAnimation_->setEasingCurve(easeInEaseOut());
    }
    // The target is absolute, so repeated slides do not add up.
    panelAnimation_->stop();
    panelAnimation_->setStartValue(mainToolView_->pos());
    panelAnimation_->setEndValue(target);
    panelAnimation_->start();
}

void MurvaleAppDelegate::hidePanel() {
    slidePanelTo(panelHome_ - QPoint(mainToolView_->width(), 0));
    // At a touch-down: the stroke begun is a drawing the export keys may end and export.
    exportController_->updateAvailability();
}

void MurvaleAppDelegate::showPanel() {
    slidePanelTo(panelHome_);
}

// The board's own messages: the replay shows the progress view and hides it at its end.
void MurvaleAppDelegate::showProgressView() {
    replayShowsProgress_ = true;
    updateProgressView();
}

void MurvaleAppDelegate::hideProgressView() {
    replayShowsProgress_ = false;
    updateProgressView();
    for (; capturesAfterReplay_ > 0 && !_drawingView->isReplaying(); --capturesAfterReplay_)
        saveViewToPhotoLibrary();
}

void MurvaleAppDelegate::updateProgressView() {
    if (replayShowsProgress_ || photoSavesShowingProgress_ > 0) {
        progressView_->setParent(murvaleContainerView_);
        progressView_->raise();
        progressView_->show();
    } else if (progressView_->parentWidget()) {
        progressView_->setParent(nullptr);
    }
}

void MurvaleAppDelegate::loadUserSettings() {
    const std::int64_t stored = services_.settings->integerForKey(kPenIndexKey);
    userPenIndex_ = stored >= 1 && stored <= 8 ? static_cast<std::int32_t>(stored) : 0;
    if (stored == 0) {
        userPenIndex_ = 2;
        services_.settings->setIntegerForKey(2, kPenIndexKey);
    }
    switch (userPenIndex_) {
    case 1:
        colorWhiteButton(this);
        break;
    case 3:
        colorRedButton(this);
        break;
    case 4:
        colorBlueButton(this);
        break;
    case 6:
        colorGreenButton(this);
        break;
    case 7:
        colorPinkButton(this);
        break;
    case 8:
        colorOrangeButton(this);
        break;
    default:
        colorYellowButton(this);
        break; // 2, the eraser's 5, and anything else
    }
}

void MurvaleAppDelegate::setIndicatorImage(QLabel* indicator, const QString& imageName) {
    indicator->setProperty("imageName", imageName);
    const QImage image = services_.images ? services_.images->imageForView(imageName) : QImage();
    // A missing image leaves the indicator empty; the pen is selected all the same.
    indicator->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
}

void MurvaleAppDelegate::selectPen(std::int32_t pen, bool pickSound) {
    endTouchOnBoard();
    const PenButton buttons[] = {
        {1, toolImageView1_, "Blue Button"},   {2, toolImageView2_, "Yellow Button"},
        {3, toolImageView3_, "Red Button"},    {4, toolImageView4_, "Blue Button"},
        {6, toolImageView6_, "Green Button"},  {7, toolImageView7_, "pink button"},
        {8, toolImageView8_, "orange button"},
    };
    for (const PenButton& button : buttons)
        setIndicatorImage(button.indicator,
                          QString(button.imageName) + (button.pen == pen ? "Sel.png" : ".png"));
    if (pickSound)
        _drawingView->playPickChalkSound();
    _drawingView->setPen(pen);
    userPenIndex_ = pen;
    _drawingView->storeUserPenIndex(userPenIndex_);
    services_.settings->setIntegerForKey(userPenIndex_, kPenIndexKey);
}

// Every pen button plays the pick-up sound, green included.
void MurvaleAppDelegate::colorWhiteButton(QObject*) {
    selectPen(1, true);
}
void MurvaleAppDelegate::colorYellowButton(QObject*) {
    selectPen(2, true);
}
void MurvaleAppDelegate::colorRedButton(QObject*) {
    selectPen(3, true);
}
void MurvaleAppDelegate::colorBlueButton(QObject*) {
    selectPen(4, true);
}
void MurvaleAppDelegate::colorGreenButton(QObject*) {
    selectPen(6, true);
}
void MurvaleAppDelegate::colorPinkButton(QObject*) {
    selectPen(7, true);
}
void MurvaleAppDelegate::colorOrangeButton(QObject*) {
    selectPen(8, true);
}

void MurvaleAppDelegate::endTouchOnBoard() {
    _drawingView->endFollowedTouch();
}

void MurvaleAppDelegate::eraserButton(QObject*) {
    endTouchOnBoard();
    _drawingView->undoLastStroke();
}

void MurvaleAppDelegate::clearButton(QObject*) {
    endTouchOnBoard();
    autosave_->boardWillClear();
    _drawingView->resetnewPathArray();
    _drawingView->cancelReplay();
    _drawingView->erase();
    _drawingView->setPen(userPenIndex_);
    // A clear that cut a replay short would otherwise leave the board covered.
    hideProgressView();
    exportController_->updateAvailability();
}

void MurvaleAppDelegate::replayButton(QObject*) {
    endTouchOnBoard();
    const SaveResult saved = saveNewPainting();
    // Strokes that could not be saved are replayed as they are, never replaced by older files.
    if (!saved.error()) {
        loadAndReplay();
        return;
    }
    _drawingView->swapBuffers();
    _drawingView->redrawNewPath();
}

void MurvaleAppDelegate::loadAndReplay() {
    _drawingView->resetnewPathArray();
    _drawingView->swapBuffers();
    _drawingView->loadDrawingFromFile(kDrawingFile);
    if (_drawingView->record().newPathArray)
        autosave_->boardHoldsFilesDrawing();
    _drawingView->redrawNewPath();
    exportController_->updateAvailability();
}

SaveResult MurvaleAppDelegate::saveNewPainting() {
    endTouchOnBoard();
    return autosave_->saveNow();
}

void MurvaleAppDelegate::vexloButton(QObject*) {
    endTouchOnBoard();
    const QUrl address(services_.settings->stringForKey(kWebsiteKey, kDefaultWebsite));
    // Only web addresses are opened: the setting must not start other programs or open files.
    const bool isWeb =
        address.isValid() && (address.scheme() == "https" || address.scheme() == "http");
    if (isWeb && services_.openURL)
        services_.openURL(address);
}

void MurvaleAppDelegate::drawingsButton(QObject*) {
    endTouchOnBoard();
    drawingsGallery_->show();
}

void MurvaleAppDelegate::saveButton(QObject*) {
    endTouchOnBoard();
    hidePanel();
    // The capture waits for the panel's slide to finish, so the picture shows the board alone.
    services_.runLoop->performAfterDelay(this, 0.5, [this] { saveViewToPhotoLibrary(); });
}

void MurvaleAppDelegate::saveViewToPhotoLibrary() {
    if (_drawingView->isReplaying()) {
        ++capturesAfterReplay_;
        return;
    }
    const QImage capture = screenCapture_ ? screenCapture_() : window_->grab().toImage();
    ++photoSavesShowingProgress_;
    updateProgressView();
    if (!services_.album) {
        imageDidFinishSavingWithErrorContextInfo(capture, tr("There is no picture folder."),
                                                 nullptr);
        return;
    }
    services_.album->writeImageToSavedPhotosAlbum(
        capture, [self = QPointer<MurvaleAppDelegate>(this)](const QImage& image,
                                                             const std::optional<QString>& error,
                                                             const QString& file) {
            if (self)
                self->imageDidFinishSavingWithErrorContextInfo(image, error, nullptr, file);
        });
}

void MurvaleAppDelegate::imageDidFinishSavingWithErrorContextInfo(
    const QImage&, const std::optional<QString>& error, void*, const QString& storedFile) {
    if (!error)
        logLine("OK");
    showPanel();
    photoSavesShowingProgress_ = std::max(0, photoSavesShowingProgress_ - 1);
    updateProgressView();
    const QFileInfo stored(storedFile);
    const QString albumFolder = services_.album ? services_.album->folder() : QString();
    const QString folder = storedFile.isEmpty() ? albumFolder : stored.absolutePath();
    if (!error) {
        showCustomAlertWithTitleWithText(
            tr("DONE"),
            tr("Your doodle has been saved to the Pictures folder as \"%1\", in %2.")
                .arg(stored.fileName(), QDir::toNativeSeparators(folder)),
            folder);
        return;
    }
    // A failed save is never reported as saved.
    showCustomAlertWithTitleWithText(
        tr("NOT SAVED"),
        tr("Your doodle could not be saved to the Pictures folder. %1").arg(*error), folder);
}

void MurvaleAppDelegate::showCustomAlertWithTitleWithText(const QString& title, const QString& text,
                                                          const QString& folder) {
    auto* alert =
        new QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, window_.get());
    alert->setWindowModality(Qt::NonModal);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* ok = alert->addButton(tr("OK"), QMessageBox::RejectRole);
    alert->setDefaultButton(ok);
    // Only a folder that is there can be shown.
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        QPushButton* show = alert->addButton(tr("Show in Folder"), QMessageBox::ActionRole);
        connect(show, &QPushButton::clicked, this, [this, folder] { showFolder(folder); });
    }
    connect(alert, &QMessageBox::buttonClicked, this, [this, alert, ok](QAbstractButton* button) {
        alertViewClickedButtonAtIndex(alert, button == ok ? 0 : 1);
    });
    alert_ = alert;
    alert->show();
}

void MurvaleAppDelegate::showFolder(const QString& folder) {
    const bool opened = services_.openURL && services_.openURL(QUrl::fromLocalFile(folder));
    if (!opened)
        logLine("Cannot open the folder " + folder.toStdString() + " in the file manager");
}

void MurvaleAppDelegate::alertViewClickedButtonAtIndex(QMessageBox*, std::int32_t buttonIndex) {
    if (buttonIndex == 0 || buttonIndex == 1)
        logLine(std::to_string(buttonIndex));
}
