/*
 * Lists the drawings as tiles over the board and turns what is chosen there into calls on the
 * drawing library and the board's callbacks. The view's signals carry only a tile index, which
 * each handler checks against the tiles on show before using it. Whatever swaps the board's
 * drawing goes in one order: save the board, change the library, fade back, then let the board
 * load or clear. A failure on the way is told to the user and leaves the gallery open. view_ is
 * set only while the gallery is on show; a view just left lives on in retired_ until its fade
 * ends.
 */
#include "DrawingsGallery.h"

#include "DrawingKeeper.h"
#include "DrawingTimeLabel.h"
#include "FreedMemory.h"
#include "GalleryGrid.h"
#include "GalleryView.h"
#include "TileDrag.h"
#include "TransitionView.h"

#include <QDrag>
#include <QMimeData>
#include <QPixmap>
#include <cerrno>
#include <system_error>
#include <utility>

// The container and the run loop are held by reference and must outlive the gallery, whose
// destructor still calls the run loop.
DrawingsGallery::DrawingsGallery(TransitionView& container, RunLoop& runLoop,
                                 DrawingLibrary library,
                                 std::shared_ptr<const ThumbnailMaker> maker, Board board,
                                 QObject* parent)
    : QObject(parent), container_(container), runLoop_(runLoop), library_(std::move(library)),
      maker_(std::move(maker)), board_(std::move(board)) {}

// A view on show belongs to the container.
DrawingsGallery::~DrawingsGallery() {
    // The delayed work queued by back() captures this, so it must not run once the gallery is
    // gone.
    runLoop_.cancelPreviousPerformRequestsWithTarget(this);
}

// The save and the listing come before any view is made, so a failed save leaves the user on the
// board with the problem told. A second call while the gallery is on show does nothing.
void DrawingsGallery::show() {
    if (view_)
        return;
    std::optional<std::vector<GalleryTile>> listed = savedAndListed();
    if (!listed)
        return;
    auto* view = new GalleryView(runLoop_, maker_, board_.pixelScale ? board_.pixelScale() : 1);
    view->setTiles(std::move(*listed), kCurrentTile);
    connect(view, &GalleryView::openRequested, this, &DrawingsGallery::open);
    connect(view, &GalleryView::removeRequested, this, &DrawingsGallery::remove);
    connect(view, &GalleryView::backRequested, this, &DrawingsGallery::back);
    connect(view, &GalleryView::printRequested, this, &DrawingsGallery::print);
    connect(view, &GalleryView::copyRequested, this, &DrawingsGallery::copy);
    connect(view, &GalleryView::dragRequested, this, &DrawingsGallery::drag);
    // A copy begun earlier may still be running, and a new grid knows nothing of it.
    view->grid()->setCopying(copying_);
    view_ = view;
    // This has to be read before the grid takes the focus below, or back() would have the wrong
    // widget to return it to.
    focusBefore_ = container_.window()->focusWidget();
    replaceWithFade(nullptr, view);
    view->grid()->setFocus();
    tellKeptFolderProblem();
}

void DrawingsGallery::tellKeptFolderProblem() const {
    const std::error_code problem = library_.keptFolderProblem();
    if (!problem)
        return;
    const std::optional<std::filesystem::path> documents = library_.currentFolder();
    // With no current folder the message names the bare folder name instead of a full path.
    const QString folder = QString::fromStdString(
        (documents.value_or(std::filesystem::path()) / DrawingKeeper::kFolderName).string());
    tell(problem == std::errc::too_many_symbolic_link_levels
             ? tr("%1 is a link, which Murvale does not follow: no kept drawings are shown.")
                   .arg(folder)
             : tr("%1 is not a folder: no kept drawings are shown.").arg(folder));
}

// Clearing view_ first makes isShown() false at once and turns a repeated call into a no-op while
// the fade still runs. The view is not deleted here, because this call may come from one of its
// own signals.
void DrawingsGallery::back() {
    if (!view_)
        return;
    GalleryView* view = view_;
    view_ = nullptr;
    view->stopThumbnails();
    replaceWithFade(view, nullptr);
    view->setParent(nullptr);
    // The view has no parent by now, so retired_ is its sole owner. A view retired earlier is
    // deleted here.
    retired_.reset(view);
    // Once the fade is over the view is out of its handlers: it goes with its pictures, and the
    // memory they took goes back to the system.
    runLoop_.cancelPreviousPerformRequestsWithTarget(this);
    // The earlier timer has to be cancelled first. If the gallery is left at 0 s, shown again and
    // left at 0.3 s, the old timer would fire at 0.5 s and delete a view whose fade runs until 0.8
    // s.
    runLoop_.performAfterDelay(this, kFadeSeconds, [this] {
        retired_.reset();
        FreedMemory::giveBack();
    });
    // The grid took the focus with it; without it given back, Tab would find no focus chain.
    if (focusBefore_ && focusBefore_->isVisible())
        focusBefore_->setFocus(Qt::OtherFocusReason);
}

// A null old view puts the new one in, as show() does; a null new view takes the old one out, as
// back() does.
void DrawingsGallery::replaceWithFade(GalleryView* oldView, GalleryView* newView) {
    // A fade still running (the launch's, or this gallery's own) would make the container ignore
    // the change.
    if (container_.isTransitioning())
        container_.cancelTransition();
    container_.replaceSubviewWithSubviewTransitionDirectionDuration(
        oldView, newView, TransitionType::Fade, std::nullopt, kFadeSeconds);
}

// The order is fixed: index 0 is the new drawing, index 1 the board's, which kCurrentTile relies
// on, and the kept drawings follow from index 2 in the library's order.
std::vector<GalleryTile> DrawingsGallery::tiles() const {
    std::vector<GalleryTile> tiles;
    const std::vector<DrawingLibrary::Entry> kept = library_.keptDrawings();
    tiles.reserve(kept.size() + 2);
    tiles.emplace_back(GalleryTile::Kind::NewDrawing, QStringList{tr("New drawing")});
    tiles.emplace_back(GalleryTile::Kind::Current, QStringList{tr("On the board")},
                       library_.currentFolder().value_or(std::filesystem::path()));
    // One moment serves all tiles, so that labels worked out before and after midnight still agree
    // on what "Today" is.
    const QDateTime now = clock_ ? clock_() : QDateTime::currentDateTime();
    // Both are written for the tiles that show, as the opening's time and locale give them.
    const QLocale locale;
    for (const DrawingLibrary::Entry& entry : kept) {
        QString name = GalleryTile::labelFor(QString::fromStdString(entry.name));
        GalleryTile& tile =
            tiles.emplace_back(GalleryTile::Kind::Kept, QStringList(), entry.folder, name);
        // The captures are copies because the entries die with this function while the tiles live
        // on. The raw folder name is what the time is parsed from; the label form is only for
        // showing.
        tile.setLines([folderName = entry.name, written = entry.written, name, now, locale] {
            QStringList lines = DrawingTimeLabel::linesFor(
                DrawingTimeLabel::timeOf(folderName, written, now), now, locale);
            // No lines means that no valid time was found, so the tile falls back to its name.
            return lines.isEmpty() ? QStringList{name} : lines;
        });
        // The name is moved away here, so this must stay the last use of it in the loop.
        tile.setToolTip([folderName = entry.name, written = entry.written, name = std::move(name),
                         now, locale] {
            return DrawingTimeLabel::toolTipFor(
                folderName, name, DrawingTimeLabel::timeOf(folderName, written, now), locale);
        });
    }
    return tiles;
}

// The pointer leads into the grid's own list and holds only until the tiles are next set.
const GalleryTile* DrawingsGallery::drawingTile(int index) const {
    if (!view_ || index < 0 || index >= static_cast<int>(view_->grid()->tiles().size()))
        return nullptr;
    const GalleryTile& tile = view_->grid()->tiles()[static_cast<std::size_t>(index)];
    return tile.kind() == GalleryTile::Kind::NewDrawing ? nullptr : &tile;
}

void DrawingsGallery::print(int index) {
    const GalleryTile* tile = drawingTile(index);
    // A board callback may be unset, and calling an empty std::function throws.
    if (!tile || !board_.print)
        return;
    board_.print(tile->kind() == GalleryTile::Kind::Current ? std::filesystem::path()
                                                            : tile->folder(),
                 tile->name());
}

void DrawingsGallery::copy(int index) {
    const GalleryTile* tile = drawingTile(index);
    if (!tile || !board_.copy)
        return;
    board_.copy(tile->kind() == GalleryTile::Kind::Current ? std::filesystem::path()
                                                           : tile->folder());
}

// The state is remembered even with no view, so that show() can hand it to the next grid.
void DrawingsGallery::setCopying(bool copying) {
    copying_ = copying;
    if (view_)
        view_->grid()->setCopying(copying);
}

void DrawingsGallery::drag(int index) {
    const GalleryTile* tile = drawingTile(index);
    if (!tile)
        return;
    // The board's drawing is in its files since the gallery opened; the thumbnail maker draws
    // the glow picture of any folder at any size.
    const std::atomic<bool> wanted{true};
    // The picture is made on the spot, and the flag stays true throughout, so nothing calls it
    // off.
    const QImage picture =
        maker_->thumbnail(tile->folder(), QSize(TileDrag::kWidth, TileDrag::kHeight), wanted);
    std::unique_ptr<QMimeData> data = TileDrag::mimeData(picture, tile->name());
    if (!data)
        return;
    // QDrag takes ownership of the data, and Qt deletes the drag object itself when the drag is
    // over.
    auto* drag = new QDrag(view_->grid());
    drag->setMimeData(data.release());
    drag->setPixmap(
        QPixmap::fromImage(picture.scaled(GalleryGrid::kTileWidth, GalleryGrid::kTileHeight,
                                          Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    // This runs an event loop until the drop, during which the tiles may be replaced, so the tile
    // is not used after it.
    drag->exec(Qt::CopyAction);
}

void DrawingsGallery::open(int index) {
    if (!view_ || index < 0 || index >= static_cast<int>(view_->grid()->tiles().size()))
        return;
    const GalleryTile& tile = view_->grid()->tiles()[static_cast<std::size_t>(index)];
    switch (tile.kind()) {
    case GalleryTile::Kind::NewDrawing:
        startNew();
        return;
    case GalleryTile::Kind::Current:
        back();
        return;
    case GalleryTile::Kind::Kept:
        break;
    }
    // A copy, since refresh() and back() can both end the tile it comes from.
    const std::filesystem::path folder = tile.folder();
    if (!saveBoard())
        return;
    if (const std::optional<Failure> error = library_.open(folder)) {
        tell(tr("The drawing could not be opened: %1.").arg(reason(*error)));
        // The failure may mean that the folder has changed or gone, so the list is read again with
        // the focus on the same index.
        refresh(index);
        return;
    }
    back();
    board_.loadAndReplay();
}

void DrawingsGallery::remove(int index) {
    if (!view_ || index < 0 || index >= static_cast<int>(view_->grid()->tiles().size()))
        return;
    const GalleryTile& tile = view_->grid()->tiles()[static_cast<std::size_t>(index)];
    if (tile.kind() == GalleryTile::Kind::NewDrawing)
        return;
    if (tile.kind() == GalleryTile::Kind::Kept) {
        if (const std::optional<Failure> error = library_.moveToTrash(tile.folder()))
            tell(tr("The drawing could not be moved to the Trash: %1.").arg(reason(*error)));
        // The list is read again whether or not the move worked. The same index then falls on the
        // drawing after the removed one; with five tiles, removing index 4 leaves four, and the
        // grid clamps the focus to 3.
        refresh(index);
        return;
    }
    // Saving first puts the latest strokes into what goes to the trash; if it fails, nothing is
    // moved.
    if (!saveBoard())
        return;
    if (const std::optional<Failure> error = library_.moveCurrentToTrash()) {
        tell(tr("The drawing could not be moved to the Trash: %1.").arg(reason(*error)));
        return;
    }
    back();
    board_.clear();
}

void DrawingsGallery::startNew() {
    if (!saveBoard())
        return;
    if (const std::optional<Failure> error = library_.startNew()) {
        tell(tr("A new drawing could not be started: %1.").arg(reason(*error)));
        return;
    }
    // The board is cleared only once the library has succeeded, so a failure leaves its strokes in
    // place.
    back();
    board_.clear();
}

void DrawingsGallery::tell(const QString& problem) const {
    if (board_.tell)
        board_.tell(problem);
}

bool DrawingsGallery::saveBoard() {
    return saved(board_.save ? board_.save() : SaveResult(Saved::NothingToSave));
}

bool DrawingsGallery::saved(const SaveResult& result) const {
    if (!result.error())
        return true;
    tell(board_.describe ? board_.describe(*result.error())
                         : tr("The drawing could not be saved."));
    return false;
}

// The tiles of the drawings as the board's save leaves them, listed while the save is written:
// the kept drawings are listed again when the save kept one on the way. Nothing when the save
// failed, and said so.
std::optional<std::vector<GalleryTile>> DrawingsGallery::savedAndListed() {
    // Without the two-part save the steps run in turn, saving first so that the list shows the
    // result.
    if (!board_.beginSave)
        return saveBoard() ? std::optional(tiles()) : std::nullopt;
    const std::function<BoardSaved()> waitForSave = board_.beginSave();
    std::vector<GalleryTile> listed = tiles();
    // The wait comes before any return, so the outcome of the save is always looked at.
    const BoardSaved save = waitForSave();
    if (!saved(save.result))
        return std::nullopt;
    // The first list may have been read before the save added its drawing, so it cannot be relied
    // on here.
    if (save.touchedKeptDrawings)
        listed = tiles();
    return listed;
}

void DrawingsGallery::refresh(int focus) {
    if (view_)
        view_->setTiles(tiles(), focus);
}

// The text ends a sentence after a colon, hence the lower case. Two codes get words of their own;
// others use the system's message, such as "Permission denied" for EACCES.
QString DrawingsGallery::reason(const Failure& failure) const {
    if (failure.error() == EILSEQ)
        return tr("it cannot be read");
    if (failure.error() == EINVAL)
        return tr("it is no longer there");
    return QString::fromStdString(std::generic_category().message(failure.error()));
}
