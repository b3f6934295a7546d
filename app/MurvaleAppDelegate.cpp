/*
 * Ties the drawing board to the panel's buttons, the shortcuts, saving, the gallery and exports.
 * Setup has two steps: the constructor builds the window and wires the controls, then makeBoard
 * creates the board and the parts that depend on it, and create() returns null if that fails.
 * applicationDidFinishLaunching then stacks the views, restores the pen and starts the opening
 * animations. Commands that touch the drawing first finish a stroke still being held, so that
 * undo, clear, save and replay work on whole strokes. Delayed work is queued on the run loop under
 * a target, by which it can be cancelled.
 */
#include "MurvaleAppDelegate.h"

#include "Alerts.h"
#include "Autosave.h"
#include "Bundle.h"
#include "DesktopOpener.h"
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
#include "PanelPen.h"
#include "PanelPicture.h"
#include "PhotoAlbum.h"
#include "PhotoSaver.h"
#include "PictureCopy.h"
#include "ProgramLook.h"
#include "QuitPolicy.h"
#include "ScrollIndicator.h"
#include "Settings.h"
#include "SketchThumbnailMaker.h"
#include "TransitionView.h"
#include "Trash.h"
#include "WindowBuilder.h"
#include "ui_MurvaleWindow.h"

#include <QApplication>
#include <QCloseEvent>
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

// saveButton waits 0.5 seconds for this slide before it captures the board, so the two must change
// together; a longer slide alone would leave part of the panel in the picture.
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

// The board can fail to come up, which a constructor could only report by throwing; here the
// half-built controller is destroyed and the caller gets null.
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
    // Before anything opens a menu or an alert, so that all of them look like the panel.
    look_ = std::make_unique<ProgramLook>(window_.get());
    murvaleContainerView_ = ui_->murvaleContainerView;
    scrollView1_ = ui_->scrollView1;
    subViewForScrollView1_ = ui_->subViewForScrollView1;
    GLContainerView_ = ui_->GLContainerView;
    mainToolView_ = ui_->mainToolView;
    progressView_ = ui_->progressView;
    launchView_ = ui_->launchView;
    keptViews_ = {progressView_, launchView_, GLContainerView_, mainToolView_,
                  subViewForScrollView1_};

    window_->installEventFilter(this);
    // alerts_ and opener_ need each other: an alert can open an address, and a failed opening
    // shows an alert. Both functions look the other up through this when they are called, so the
    // order of creation does not matter as long as neither is used before both exist.
    alerts_ = std::make_unique<Alerts>(
        window_.get(), [this](const QUrl& address) { return opener_->open(address); });
    opener_ = std::make_unique<DesktopOpener>(
        services_.openURL,
        [this](const QString& title, const QString& text) { alerts_->show(title, text); });
    connectActions();
    addShortcuts();
    setUpLongPresses();
    setUpExports();
    new HeldStrokeEnder([this] { endTouchOnBoard(); }, this);
    // The layout's views join the container in the launch's order.
    for (QWidget* view : {GLContainerView_, mainToolView_, progressView_, launchView_})
        view->setParent(nullptr);
}

// The queued functions capture this, so they are cancelled before any member goes.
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

// Order matters here: the graphics are awaited first, and the window is placed before the board is
// made because placing it yields the pixel scale the board is built with. The helpers at the end
// read _drawingView, so they run only once it is set.
bool MurvaleAppDelegate::makeBoard() {
    if (services_.awaitGraphics)
        services_.awaitGraphics();
    BoardEnvironment environment{services_.runLoop, services_.bundle, services_.images,
                                 services_.loadSound, &DocumentsDirectory::lookup};
    if (services_.placeWindow)
        environment.pixelScale = services_.placeWindow(window_.get());
    auto board = PaintingView::initWithCoder(std::move(environment), GLContainerView_);
    if (!board)
        return false;
    board->setMainAppDelegate(this);
    _drawingView = board.release(); // owned by its container from here on
    setUpAutosave();
    setUpDrawingsGallery();
    setUpPhotoSaver();
    setUpQuitPolicy();
    return true;
}

// The saver does not touch the progress view itself. It reports a change, and updateProgressView
// weighs its state against that of a running replay.
void MurvaleAppDelegate::setUpPhotoSaver() {
    PhotoSaver::Parts parts;
    parts.board = _drawingView;
    parts.window = window_.get();
    parts.album = services_.album;
    parts.alerts = alerts_.get();
    parts.progressChanged = [this] { updateProgressView(); };
    parts.showPanel = [this] { showPanel(); };
    photoSaver_ = std::make_unique<PhotoSaver>(std::move(parts));
}

// eventFilter asks this policy when the window is closing. Saving goes through saveNewPainting, so
// a stroke still under the finger is part of what is saved.
void MurvaleAppDelegate::setUpQuitPolicy() {
    QuitPolicy::Parts parts;
    parts.window = window_.get();
    parts.save = [this] { return saveNewPainting(); };
    parts.describe = [this](const Failure& error) { return autosave_->describe(error); };
    quitPolicy_ = std::make_unique<QuitPolicy>(std::move(parts));
}

// The snapshot function captures the board's pointer by value, not this. A failed save puts a
// notice over the board, which stays until autosave reports that saving works again.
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
    // Saving in two halves: the held stroke is ended and the save begun at once, and the returned
    // function later collects the result. The generation number is captured when the save begins,
    // so the outcome asked for belongs to this save and not to a later one.
    board.beginSave = [this] {
        endTouchOnBoard();
        return [this, generation = autosave_->beginSave()] {
            const DrawingSaver::Outcome outcome = autosave_->finishSave(generation);
            return DrawingsGallery::BoardSaved{outcome.save, outcome.keep.has_value()};
        };
    };
    // What the gallery puts on the board is another drawing: undo and redo start afresh.
    board.clear = [this] {
        clearButton();
        _drawingView->forgetUndoHistory();
    };
    board.loadAndReplay = [this] {
        _drawingView->forgetUndoHistory();
        loadAndReplay();
    };
    board.pixelScale = [this] { return _drawingView->pixelScale(); };
    board.tell = [this](const QString& text) {
        showCustomAlertWithTitleWithText(tr("My drawings"), text);
    };
    board.describe = [this](const Failure& error) { return autosave_->describe(error); };
    board.print = [this](const std::filesystem::path& folder, const QString& name) {
        exportController_->printFolder(folder, name);
    };
    board.copy = [this](const std::filesystem::path& folder) {
        exportController_->copyFolder(folder);
    };
    // A maker handed in with the services wins; otherwise strokes are drawn with their glow if
    // there is a bundle to draw from, and as plain sketches if not.
    std::shared_ptr<const ThumbnailMaker> thumbnails = services_.thumbnails;
    if (!thumbnails && services_.bundle)
        thumbnails = std::make_shared<GlowThumbnailMaker>(*services_.bundle);
    if (!thumbnails)
        thumbnails = std::make_shared<SketchThumbnailMaker>();
    drawingsGallery_ =
        new DrawingsGallery(*murvaleContainerView_, *services_.runLoop,
                            DrawingLibrary(&DocumentsDirectory::lookup, &Trash::moveToTrash),
                            std::move(thumbnails), std::move(board), this);
    // exportController_ already exists here, since the constructor made it before makeBoard was
    // called.
    connect(exportController_->pictureCopy(), &PictureCopy::copyingChanged, drawingsGallery_,
            &DrawingsGallery::setCopying);
}

// Besides scheduling the save, a change can turn an empty board into one worth exporting or the
// reverse, so the export commands are brought up to date too.
void MurvaleAppDelegate::drawingDidChange() {
    autosave_->drawingDidChange();
    exportController_->updateAvailability();
}

void MurvaleAppDelegate::clearWasUndone() {
    autosave_->clearWasUndone();
}

// The pen number is copied into each connection, because the loop's variable is gone by the time a
// button is clicked.
void MurvaleAppDelegate::connectActions() {
    auto* keys = new PanelButtonKeys(this);
    // Every pen button plays the pick-up sound, green included.
    for (const PanelPen& pen : PanelPen::all()) {
        QPushButton* button = (*ui_).*pen.button;
        connect(button, &QPushButton::clicked, this,
                [this, number = pen.pen] { selectPen(number, true); });
        keys->watch(button);
    }
    // One table of buttons and member functions keeps the click and the key handling together: a
    // button added here gets both, while one connected elsewhere needs its own watch call.
    const std::pair<QPushButton*, void (MurvaleAppDelegate::*)(QObject*)> actions[] = {
        {ui_->eraserButton, &MurvaleAppDelegate::eraserButton},
        {ui_->clearButton, &MurvaleAppDelegate::clearButton},
        {ui_->replayButton, &MurvaleAppDelegate::replayButton},
        {ui_->saveButton, &MurvaleAppDelegate::saveButton},
        {ui_->vexloButton, &MurvaleAppDelegate::vexloButton},
        {ui_->drawingsButton, &MurvaleAppDelegate::drawingsButton},
    };
    // Copied into the capture by name: clang before 16 cannot capture structured bindings.
    for (const auto& [button, action] : actions) {
        connect(button, &QPushButton::clicked, this,
                [this, button = button, action = action] { (this->*action)(button); });
        keys->watch(button);
    }
}

// The shortcuts call the same methods as the buttons, so both routes end a held stroke and update
// the same state. The table is local, but connect keeps its own copy of each function.
void MurvaleAppDelegate::addShortcuts() {
    for (const PanelPen& pen : PanelPen::all()) {
        auto* shortcut = new QShortcut(QKeySequence(pen.key), window_.get());
        connect(shortcut, &QShortcut::activated, this,
                [this, number = pen.pen] { selectPen(number, true); });
    }
    const std::pair<QKeySequence, std::function<void()>> shortcuts[] = {
        {QKeySequence(Qt::SHIFT | Qt::Key_W),
         [this] {
             endTouchOnBoard();
             _drawingView->startColorFantasyTimer();
         }},
        {QKeySequence::Undo, [this] { eraserButton(); }},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), [this] { redoStroke(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), [this] { redoStroke(); }},
        {QKeySequence(Qt::Key_Delete), [this] { clearButton(); }},
        {QKeySequence(Qt::Key_Space), [this] { replayButton(); }},
        {QKeySequence(Qt::Key_F1), [this] { vexloButton(); }},
        {QKeySequence::Open, [this] { drawingsButton(); }},
    };
    for (const auto& [keys, action] : shortcuts) {
        auto* shortcut = new QShortcut(keys, window_.get());
        connect(shortcut, &QShortcut::activated, this, action);
    }
}

void MurvaleAppDelegate::setUpLongPresses() {
    // Holding the white pen starts the colour cycle.
    whenHeld(ui_->colorWhiteButton, [this] { _drawingView->startColorFantasyTimer(); });
    // Holding undo redoes; the press that redid lets go as no click, so it undoes nothing.
    QPushButton* undo = ui_->eraserButton;
    whenHeld(undo, [this, undo] {
        undo->setDown(false);
        redoStroke();
    });
}

// Pressing queues the action and releasing cancels it, so it runs only if the button stays down
// for kLongPressSeconds. The button itself is the target, so letting go of one button leaves the
// requests of others, and those queued under this, alone.
void MurvaleAppDelegate::whenHeld(QPushButton* button, std::function<void()> action) {
    connect(button, &QPushButton::pressed, this, [this, button, action = std::move(action)] {
        services_.runLoop->performAfterDelay(button, kLongPressSeconds, action);
    });
    connect(button, &QPushButton::released, this,
            [this, button] { services_.runLoop->cancelPreviousPerformRequestsWithTarget(button); });
}

// Runs in the constructor, before there is a board. The functions therefore read _drawingView when
// they are called, and must not be called until makeBoard has succeeded.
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
    parts.openURL = [this](const QUrl& address) { return opener_->open(address); };
    // Exports start in the folder the photo album uses, or in the default one when no album was
    // supplied.
    parts.folder = services_.album ? services_.album->folder() : PhotoAlbum::defaultFolder();
    parts.makeJob = services_.makeExportJob;
    exportController_ = std::make_unique<ExportController>(std::move(parts), nullptr);
}

bool MurvaleAppDelegate::eventFilter(QObject* watched, QEvent* event) {
    // Closing the window saves the drawing, so quitting never loses it; when it cannot be saved,
    // the window stays unless the user chooses to quit anyway.
    if (watched == window_.get() && event->type() == QEvent::Close && quitPolicy_ &&
        !quitPolicy_->mayClose()) {
        event->ignore();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Goes round quitPolicy_, so its question about quitting anyway is not asked; the caller learns
// from false that the drawing was not saved.
bool MurvaleAppDelegate::saveForSessionEnd() {
    return !saveNewPainting().error();
}

void MurvaleAppDelegate::addToContainer(QWidget* view) {
    murvaleContainerView_->insertSubviewAtIndex(view, INT_MAX);
}

// To be called once, after makeBoard has succeeded. The container's views are added from the
// bottom up: board, panel, then the launch view that covers both until it fades.
void MurvaleAppDelegate::applicationDidFinishLaunching() {
    statusBarOrientation_ = kLandscapeRight; // no status bar here: recorded, nothing rotates
    loadiPhoneSettings();
    GLContainerView_->setGeometry(0, 0, 320, 480);
    GLContainerView_->setAttribute(Qt::WA_PaintOnScreen, false); // children are clipped anyway
    addToContainer(GLContainerView_);
    _drawingView->setOpaque(false);
    _drawingView->setBoardColorWithIndex(boardColorIndex_);
    // The launch's erases are read back once, with the first frame.
    _drawingView->eraseAtNextFrame();
    loadUserSettings();
    _drawingView->setCanDraw(true);
    // The board holds the focus from the start and takes it back when pressed, so that Tab
    // leads into the panel while the window's keys stay the board's.
    _drawingView->setFocusPolicy(Qt::ClickFocus);
    _drawingView->setFocus(Qt::OtherFocusReason);
    addToContainer(mainToolView_);
    // The panel's resting place is recorded before anything can slide it. hidePanel and showPanel
    // both measure from it, so reading it later, during a slide, would shift the panel for good.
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
    _drawingView->eraseAtNextFrame();

    // The steps follow one another without overlap: the fade runs from 0.5 to 1.3 seconds, the
    // scroll down from 1.5 to 1.8, the scroll back from 2.0 to 2.3, and the scroll bar flashes at
    // 2.5. A change to kFadeSeconds or kScrollMilliseconds has to fit these gaps.
    services_.runLoop->performAfterDelay(this, 0.5, [this] { fadeOutLaunchView(); });
    services_.runLoop->performAfterDelay(this, 1.5, [this] { scrollToYOffset(98.0); });
    services_.runLoop->performAfterDelay(this, 2.0, [this] { scrollToYOffset(0.0); });
    services_.runLoop->performAfterDelay(this, 2.5, [this] { flashScrollBar(); });
}

void MurvaleAppDelegate::fadeOutLaunchView() {
    murvaleContainerView_->replaceSubviewWithSubviewTransitionDirectionDuration(
        launchView_, nullptr, TransitionType::Fade, std::nullopt, kFadeSeconds);
}

// One animation is made on first use and then reused. Stopping it and starting from the bar's
// present value lets a new scroll take over from one still running without a jump.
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

// The panel moves left by its own width: at home at x 0 and 60 wide, it goes to x -60. Hiding it
// again halfway there still ends at -60.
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

// The flag is cleared before the view is updated, and the photo saver hears of the end last, so a
// save that waited for the replay starts from settled state.
void MurvaleAppDelegate::hideProgressView() {
    replayShowsProgress_ = false;
    updateProgressView();
    photoSaver_->replayEnded();
}

// Two things can want the progress view, a replay and the photo saver, and it goes away only when
// neither does. photoSaver_ may not exist yet, hence the null test.
void MurvaleAppDelegate::updateProgressView() {
    if (replayShowsProgress_ || (photoSaver_ && photoSaver_->showsProgress())) {
        // Changing a widget's parent hides it in Qt, so show must come after setParent; raise puts
        // it above the container's other views.
        progressView_->setParent(murvaleContainerView_);
        progressView_->raise();
        progressView_->show();
    } else if (progressView_->parentWidget()) {
        progressView_->setParent(nullptr);
    }
}

void MurvaleAppDelegate::loadUserSettings() {
    const std::int64_t stored = services_.settings->integerForKey(kPenIndexKey);
    // The range is checked on the 64-bit value before narrowing, since 4294967298 would otherwise
    // turn into pen 2. A stored 8 is kept, 12 becomes 0 and ends as the default pen, and 0 itself
    // is replaced by 2 in the settings as well.
    userPenIndex_ = stored >= 1 && stored <= 8 ? static_cast<std::int32_t>(stored) : 0;
    if (stored == 0) {
        userPenIndex_ = 2;
        services_.settings->setIntegerForKey(2, kPenIndexKey);
    }
    // The eraser's 5, and anything else but the seven pens, chooses the yellow pen.
    selectPen(PanelPen::isPen(userPenIndex_) ? userPenIndex_ : PanelPen::kDefaultPen, true);
}

// The name is kept as a property whether or not the picture can be loaded, so the indicator's
// state can be read from the widget even without images.
void MurvaleAppDelegate::setIndicatorImage(PanelPicture* indicator, const QString& imageName) {
    indicator->setProperty("imageName", imageName);
    // A missing image leaves the indicator empty; the pen is selected all the same.
    if (services_.images)
        indicator->setImage(*services_.images, imageName);
    else
        indicator->clearImage();
}

// Every indicator is set again on each call, so the previous pen loses its "Sel" picture without
// having to be remembered. The held stroke is ended first and so keeps the pen it was begun with.
// The number is stored in the settings too, where loadUserSettings finds it at the next start.
void MurvaleAppDelegate::selectPen(std::int32_t pen, bool pickSound) {
    endTouchOnBoard();
    for (const PanelPen& row : PanelPen::all())
        setIndicatorImage((*ui_).*row.indicator,
                          QString(row.image) + (row.pen == pen ? "Sel.png" : ".png"));
    if (pickSound)
        _drawingView->playPickChalkSound();
    _drawingView->setPen(pen);
    userPenIndex_ = pen;
    _drawingView->storeUserPenIndex(userPenIndex_);
    services_.settings->setIntegerForKey(userPenIndex_, kPenIndexKey);
}

// These slots carry the pens' own numbers; 5 is missing from them because it is the eraser's,
// which loadUserSettings does not accept as a pen.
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

// Undoes a stroke and leaves the chosen pen as it is. With a stroke still held, that stroke is
// finished first and so becomes the one undone.
void MurvaleAppDelegate::eraserButton(QObject*) {
    endTouchOnBoard();
    _drawingView->undoLastStroke();
}

void MurvaleAppDelegate::redoStroke() {
    endTouchOnBoard();
    _drawingView->redoLastUndo();
}

// Autosave is told before the strokes go, while the board still holds them. The replay is
// cancelled before the board is erased, and the user's pen is set again so that drawing goes on
// with the one the panel shows.
void MurvaleAppDelegate::clearButton(QObject*) {
    endTouchOnBoard();
    autosave_->boardWillClear();
    _drawingView->clearDrawing();
    _drawingView->cancelReplay();
    _drawingView->erase();
    _drawingView->setPen(userPenIndex_);
    // A clear that cut a replay short would otherwise leave the board covered.
    hideProgressView();
    exportController_->updateAvailability();
}

// Saving comes first because loadAndReplay reads the strokes back from the file. When saving
// fails, the strokes in memory are redrawn directly.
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

// The strokes in memory are dropped before the file is read, so callers must have saved them or
// mean to replace them. If the load leaves no path array, autosave is not told that board and
// files agree.
void MurvaleAppDelegate::loadAndReplay() {
    _drawingView->resetnewPathArray();
    _drawingView->swapBuffers();
    _drawingView->loadDrawingFromFile(kDrawingFile);
    if (_drawingView->record().newPathArray)
        autosave_->boardHoldsFilesDrawing();
    _drawingView->redrawNewPath();
    exportController_->updateAvailability();
}

// The common way to save at once, used by replay, the gallery, closing and the session's end; the
// result carries the error, and telling the user is left to the caller.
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
    if (isWeb)
        opener_->open(address);
}

void MurvaleAppDelegate::drawingsButton(QObject*) {
    endTouchOnBoard();
    drawingsGallery_->show();
}

// Returns at once with the panel still sliding; the capture is queued under this, so it is dropped
// if the controller is destroyed meanwhile. The saver brings the panel back through the showPanel
// function it was given.
void MurvaleAppDelegate::saveButton(QObject*) {
    endTouchOnBoard();
    hidePanel();
    // The capture waits for the panel's slide to finish, so the picture shows the board alone.
    services_.runLoop->performAfterDelay(this, 0.5, [this] { saveViewToPhotoLibrary(); });
}

void MurvaleAppDelegate::saveViewToPhotoLibrary() {
    photoSaver_->save();
}

// Needs photoSaver_, which makeBoard creates, so it can be called only on a controller that
// create() returned.
void MurvaleAppDelegate::setScreenCapture(std::function<QImage()> capture) {
    photoSaver_->setCapture(std::move(capture));
}

void MurvaleAppDelegate::imageDidFinishSavingWithErrorContextInfo(const QImage& image,
                                                                  const Expected<QString>& stored,
                                                                  void*) {
    photoSaver_->finished(image, stored);
}

void MurvaleAppDelegate::showCustomAlertWithTitleWithText(const QString& title, const QString& text,
                                                          const QString& folder) {
    alerts_->show(title, text, folder);
}

void MurvaleAppDelegate::alertViewClickedButtonAtIndex(QMessageBox* alert,
                                                       std::int32_t buttonIndex) {
    Alerts::clicked(alert, buttonIndex);
}
