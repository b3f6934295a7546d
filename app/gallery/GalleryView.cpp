/*
 * Lays out the gallery page and keeps track of which tiles have a thumbnail on order. setTiles()
 * starts a new list, and scrolling runs requestThumbnails(), which turns off the flags of tiles
 * out of view and asks the queue for those in view. The queue answers with thumbnailMade or
 * thumbnailSkipped under a key of generation and index, which indexOf() checks before wanted_ or
 * the grid is touched. An entry in wanted_ stays set from the request to its answer, even when its
 * flag is false, so a tile of the list has at most one request out.
 */
#include "GalleryView.h"

#include "GalleryGrid.h"
#include "ScrollIndicator.h"
#include "ThumbnailCache.h"

#include <QInputDevice>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <algorithm>

namespace {

// Tiles a row beyond the view are asked for too, so a slow scroll finds them made.
constexpr int kLookAhead = GalleryGrid::kTileHeight;
constexpr int kIndexBits = 32;

bool hasTouchScreen() {
    const auto devices = QInputDevice::devices();
    return std::any_of(devices.begin(), devices.end(), [](const QInputDevice* device) {
        return device->type() == QInputDevice::DeviceType::TouchScreen;
    });
}

} // namespace

GalleryView::GalleryView(RunLoop& runLoop, std::shared_ptr<const ThumbnailMaker> maker,
                         qreal pixelScale, QWidget* parent)
    : QWidget(parent), pixelScale_(pixelScale > 0 ? pixelScale : 1) {
    setObjectName("galleryView");
    // A QWidget subclass paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet("#galleryView { background: black; }");
    setGeometry(0, 0, kWidth, kHeight);
    buildBar();
    scrollArea_ = new QScrollArea(this);
    scrollArea_->setObjectName("galleryScrollArea");
    scrollArea_->setGeometry(0, kBarHeight, kWidth, kHeight - kBarHeight);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea_->setStyleSheet("#galleryScrollArea, #galleryScrollArea > QWidget { background: "
                               "black; }");
    grid_ = new GalleryGrid(runLoop);
    // The scroll area takes ownership of the grid, which is made without a parent.
    scrollArea_->setWidget(grid_);
    new ScrollIndicator(scrollArea_); // owned by the scroll area, like the panel's
    if (hasTouchScreen())             // drags and flicks are for fingers; a wheel scrolls anyway
        QScroller::grabGesture(scrollArea_->viewport(), QScroller::TouchGesture);
    queue_ = new ThumbnailQueue(std::move(maker), this);

    connect(scrollArea_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this] { requestThumbnails(); });
    connect(grid_, &GalleryGrid::tileActivated, this, &GalleryView::openRequested);
    connect(grid_, &GalleryGrid::removalChosen, this, &GalleryView::removeRequested);
    connect(grid_, &GalleryGrid::backRequested, this, &GalleryView::backRequested);
    connect(grid_, &GalleryGrid::focusMoved, this, &GalleryView::ensureVisible);
    connect(queue_, &ThumbnailQueue::thumbnailMade, this, &GalleryView::showThumbnail);
    connect(queue_, &ThumbnailQueue::thumbnailSkipped, this, &GalleryView::handleSkipped);
}

void GalleryView::buildBar() {
    backButton_ = new QPushButton(tr("Back"), this);
    backButton_->setObjectName("galleryBackButton");
    backButton_->setGeometry(8, 6, 64, 28);
    backButton_->setFocusPolicy(Qt::NoFocus);
    backButton_->setToolTip(tr("Back to the board (Escape)"));
    backButton_->setAccessibleName(tr("Back to the board"));
    backButton_->setStyleSheet(
        "#galleryBackButton { color: white; background: rgba(255, 255, 255, 30); border: none; "
        "border-radius: 6px; font-size: 13px; } #galleryBackButton:pressed { background: "
        "rgba(255, 255, 255, 70); }");
    connect(backButton_, &QPushButton::clicked, this, &GalleryView::backRequested);
    auto* title = new QLabel(tr("My drawings"), this);
    title->setObjectName("galleryTitle");
    // Equal margins of 80 centre the title on the page and clear the back button, which ends at 8
    // + 64 = 72.
    title->setGeometry(80, 0, kWidth - 160, kBarHeight);
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet("#galleryTitle { color: white; font-size: 15px; }");
}

void GalleryView::stopThumbnails() {
    for (const ThumbnailQueue::Wanted& wanted : wanted_)
        if (wanted)
            wanted->store(false);
}

void GalleryView::setTiles(std::vector<GalleryTile> tiles, int focus) {
    // Comes before assign(), which drops the old flags and with them the means to call off their
    // requests.
    stopThumbnails();
    // Answers still under way for the old list now fail the check in indexOf().
    ++generation_;
    // Sized before the scroll position moves: a scroll runs requestThumbnails(), which indexes
    // wanted_ by tile.
    wanted_.assign(tiles.size(), nullptr);
    grid_->setTiles(std::move(tiles), focus);
    ensureVisible(grid_->focusIndex());
    takeCachedPictures();
    // Called here as well because valueChanged is not sent when the scroll position stays the
    // same.
    requestThumbnails();
}

QSize GalleryView::thumbnailPixels() const {
    return {qRound(GalleryGrid::kTileWidth * pixelScale_),
            qRound(GalleryGrid::kTileHeight * pixelScale_)};
}

std::vector<int> GalleryView::tilesInView() const {
    const int top = scrollArea_->verticalScrollBar()->value();
    const int height = scrollArea_->viewport()->height();
    return grid_->tilesIn(QRect(0, top - kLookAhead, kWidth, height + 2 * kLookAhead));
}

// Cached pictures are read at once, so a second opening shows them in its first frame.
void GalleryView::takeCachedPictures() {
    for (const int index : tilesInView()) {
        const GalleryTile& tile = grid_->tiles()[static_cast<std::size_t>(index)];
        if (tile.hasPicture() || tile.folder().empty())
            continue;
        if (std::optional<QImage> cached = ThumbnailCache::cached(tile.folder(), thumbnailPixels()))
            grid_->setPicture(index, *cached);
    }
}

void GalleryView::requestThumbnails() {
    const std::vector<int> inView = tilesInView();
    // The entry is kept when its flag goes false; clearing it is left to the queue's answer.
    for (std::size_t index = 0; index < wanted_.size(); ++index)
        if (wanted_[index] &&
            std::find(inView.begin(), inView.end(), static_cast<int>(index)) == inView.end())
            wanted_[index]->store(false);
    for (const int index : inView)
        request(index);
}

void GalleryView::request(int index) {
    const GalleryTile& tile = grid_->tiles()[static_cast<std::size_t>(index)];
    ThumbnailQueue::Wanted& wanted = wanted_[static_cast<std::size_t>(index)];
    if (tile.hasPicture() || tile.folder().empty())
        return; // without a documents directory the board's tile stays plain
    if (wanted) {
        wanted->store(true); // still waiting in the queue, or its skip is on the way
        return;
    }
    // The flag is shared with the queue, so a later store() here reaches a request already handed
    // over.
    wanted = std::make_shared<std::atomic<bool>>(true);
    queue_->request(keyFor(index), tile.folder(), thumbnailPixels(), wanted);
}

void GalleryView::showThumbnail(std::int64_t key, const QImage& picture) {
    const int index = indexOf(key);
    if (index < 0)
        return;
    wanted_[static_cast<std::size_t>(index)].reset();
    grid_->setPicture(index, picture);
}

void GalleryView::handleSkipped(std::int64_t key) {
    const int index = indexOf(key);
    if (index < 0)
        return;
    // Read before the reset, and the reset comes before request(): with an entry still set,
    // request() would only raise the flag and queue nothing.
    const bool wantedAgain = wanted_[static_cast<std::size_t>(index)]->load();
    wanted_[static_cast<std::size_t>(index)].reset();
    if (wantedAgain)
        request(index);
}

void GalleryView::ensureVisible(int index) {
    const QRect rect = GalleryGrid::tileRect(index);
    // The margin of half a tile and a gap around the centre brings the whole tile into view, not
    // just its middle.
    scrollArea_->ensureVisible(rect.center().x(), rect.center().y(), 0,
                               rect.height() / 2 + GalleryGrid::kGap);
}

std::int64_t GalleryView::keyFor(int index) const {
    // Generation 3 and index 5 give 3 * 2^32 + 5 = 12884901893. The index must not be negative, as
    // its sign bits would overwrite the generation.
    return (generation_ << kIndexBits) | index;
}

// Gives -1 for a key of an earlier list, an index past the end or a tile with nothing on order, so
// callers may use wanted_[index] without a null check.
int GalleryView::indexOf(std::int64_t key) const {
    if ((key >> kIndexBits) != generation_)
        return -1;
    const auto index = static_cast<int>(key & ((std::int64_t{1} << kIndexBits) - 1));
    return index < static_cast<int>(wanted_.size()) && wanted_[static_cast<std::size_t>(index)]
               ? index
               : -1;
}
