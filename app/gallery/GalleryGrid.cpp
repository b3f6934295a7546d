/*
 * Lays out, paints and drives a grid of tiles within a single widget. tileRect turns an index into
 * pixels and tileAt does the reverse; painting, hit testing and partial repaints all rest on these
 * two. A left press may become a tap, a long press that opens the menu, or a drag, settled by
 * pressed_, longPressed_, dragCandidate_ and one run loop timer. The keyboard moves focus_, which
 * stays a valid index whenever there are tiles. The grid carries out no choice itself but emits a
 * signal with the tile's index.
 */
#include "GalleryGrid.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace {

// A press that moves further than this is a drag that scrolls, not a tap.
constexpr int kTapSlop = 8;

// The keys the grid answers itself, before the board's shortcuts could take them.
bool isGridKey(const QKeyEvent& key) {
    // Shift and the keypad flag are ignored, so Shift+F10 or a keypad Enter counts as a plain key.
    // Ctrl, Alt or Meta with any key not named below is left to the shortcuts.
    const Qt::KeyboardModifiers modifiers =
        key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    const QKeyCombination combination = key.keyCombination();
    const bool isRedo =
        combination == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z) || combination == (Qt::CTRL | Qt::Key_Y);
    if (key.matches(QKeySequence::Undo) || isRedo || key.matches(QKeySequence::Save))
        return true; // the board is not in view, so its undo, redo and picture must wait
    if (modifiers != Qt::NoModifier)
        return false;
    const int code = key.key();
    // Function keys stay free for shortcuts; the grid still gets F10 when no shortcut takes it.
    return !(code >= Qt::Key_F1 && code <= Qt::Key_F35);
}

// Rounds up to whole rows: 4 tiles give (4 + 2) / 3 = 2 rows, and 0 tiles give none.
int rowsFor(std::size_t tiles) {
    return static_cast<int>((tiles + GalleryGrid::kColumns - 1) / GalleryGrid::kColumns);
}

} // namespace

GalleryGrid::GalleryGrid(RunLoop& runLoop, QWidget* parent) : QWidget(parent), runLoop_(runLoop) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("My drawings"));
    // This promises Qt that paintEvent covers every pixel it is asked for, which its black fill
    // does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

GalleryGrid::~GalleryGrid() {
    // A long press still waiting captures this and must not fire after the grid is gone.
    runLoop_.cancelPreviousPerformRequestsWithTarget(this);
}

// A running press is dropped first, since its index belongs to the old list. The focus is clamped
// into the new list, or 0 when that is empty, and focusMoved is not emitted.
void GalleryGrid::setTiles(std::vector<GalleryTile> tiles, int focus) {
    cancelPress();
    tiles_ = std::move(tiles);
    const int rows = rowsFor(tiles_.size());
    // Each tile brings one gap and a last gap closes the edge, so the width is 3 * (96 + 8) + 8 =
    // 320, and two rows are 2 * (144 + 8) + 8 = 312 high.
    setFixedSize(kColumns * (kTileWidth + kGap) + kGap, rows * (kTileHeight + kGap) + kGap);
    focus_ = tiles_.empty() ? 0 : std::clamp(focus, 0, static_cast<int>(tiles_.size()) - 1);
    updateAccessibleDescription();
    update();
}

// An index outside the list is ignored, and only the one tile is repainted.
void GalleryGrid::setPicture(int index, const QImage& picture) {
    if (index < 0 || index >= static_cast<int>(tiles_.size()))
        return;
    tiles_[static_cast<std::size_t>(index)].setPicture(picture);
    update(tileRect(index));
}

void GalleryGrid::setFocusIndex(int index) {
    if (tiles_.empty())
        return;
    const int clamped = std::clamp(index, 0, static_cast<int>(tiles_.size()) - 1);
    if (clamped == focus_)
        return;
    // Both the tile that loses the ring and the one that gains it need repainting, hence an update
    // on either side of the change.
    update(tileRect(focus_));
    focus_ = clamped;
    update(tileRect(focus_));
    updateAccessibleDescription();
    emit focusMoved(focus_);
}

// Index 4, for example, is column 1, row 1, and so starts at x = 8 + 104 = 112 and y = 8 + 152 =
// 160. The index is not checked against the list.
QRect GalleryGrid::tileRect(int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    return {kGap + column * (kTileWidth + kGap), kGap + row * (kTileHeight + kGap), kTileWidth,
            kTileHeight};
}

int GalleryGrid::tileAt(QPoint point) const {
    const int column = (point.x() - kGap) / (kTileWidth + kGap);
    const int row = (point.y() - kGap) / (kTileHeight + kGap);
    // Integer division rounds toward zero, so x = 3 would give column 0; points in the leading gap
    // need this test of their own.
    if (point.x() < kGap || point.y() < kGap || column >= kColumns)
        return -1;
    const int index = row * kColumns + column;
    // The division counts the gap after a tile as part of its cell, so the tile's own rectangle
    // has the last word. At x = 106 the column is 0, but that tile ends at 103.
    if (index >= static_cast<int>(tiles_.size()) || !tileRect(index).contains(point))
        return -1;
    return index;
}

// Only the rows that rect can reach are walked, which keeps a repaint cheap however long the list
// is. The row range is a rough bound; the intersection test drops tiles that rect merely comes
// near.
std::vector<int> GalleryGrid::tilesIn(const QRect& rect) const {
    std::vector<int> found;
    const int firstRow = std::max(0, (rect.top() - kGap) / (kTileHeight + kGap));
    const int lastRow = std::max(0, rect.bottom() / (kTileHeight + kGap));
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const int index = row * kColumns + column;
            if (index < static_cast<int>(tiles_.size()) && tileRect(index).intersects(rect))
                found.push_back(index);
        }
    return found;
}

void GalleryGrid::offerRemoval(int index, QPoint globalPosition, OpenedBy by) {
    if (index < 0 || index >= static_cast<int>(tiles_.size()) ||
        tiles_[static_cast<std::size_t>(index)].kind() == GalleryTile::Kind::NewDrawing)
        return;
    // At most one menu is open at a time. The old one deletes itself on closing, and the QPointer
    // members then turn null by themselves.
    if (menu_)
        menu_->close();
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction* print = menu->addAction(tr("Print…"));
    connect(print, &QAction::triggered, this, [this, index] { emit printChosen(index); });
    copyAction_ = menu->addAction(QString());
    connect(copyAction_, &QAction::triggered, this, [this, index] { emit copyChosen(index); });
    QAction* trash = menu->addAction(tr("Move to Trash"));
    connect(trash, &QAction::triggered, this, [this, index] { emit removalChosen(index); });
    menu_ = menu;
    // The copy item was added without a text; this gives it the right one, and disables it if a
    // copy is already running.
    setCopying(copying_);
    // The ring stays on the tile while the menu has the keys, and goes when it closes.
    connect(menu, &QMenu::aboutToHide, this, [this, index] { update(tileRect(index)); });
    menu->popup(globalPosition);
    if (by == OpenedBy::Keyboard)
        menu->setActiveAction(trash);
}

void GalleryGrid::setCopying(bool copying) {
    copying_ = copying;
    // With no menu open there is no item to change, and the stored flag is applied when the next
    // one is built.
    if (!copyAction_)
        return;
    copyAction_->setText(copying ? tr("Copying…") : tr("Copy picture"));
    copyAction_->setEnabled(!copying);
}

bool GalleryGrid::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const int index = tileAt(help->pos());
        // The text is empty between tiles and for a tile without a tooltip, and then a tooltip
        // still on show is hidden.
        const QString text =
            index < 0 ? QString() : tiles_[static_cast<std::size_t>(index)].toolTip();
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), text, this, tileRect(index));
        return true;
    }
    // Accepting the override makes Qt deliver the key to this widget as a normal key press instead
    // of firing a shortcut.
    if (event->type() == QEvent::ShortcutOverride && isGridKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

// Tab stays in the grid: the panel's buttons under the gallery must not take the focus.
bool GalleryGrid::focusNextPrevChild(bool) {
    return true;
}

void GalleryGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::black);
    for (const int index : tilesIn(event->rect()))
        tiles_[static_cast<std::size_t>(index)].paint(painter, tileRect(index),
                                                      index == focus_ && showsFocus());
}

void GalleryGrid::mousePressEvent(QMouseEvent* event) {
    cancelPress();
    const int index = tileAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || index < 0)
        return;
    pressed_ = index;
    // The new-drawing tile has no picture to drag, so it never becomes a candidate.
    if (tiles_[static_cast<std::size_t>(index)].kind() != GalleryTile::Kind::NewDrawing)
        dragCandidate_ = index;
    pressPosition_ = event->position().toPoint();
    const QPoint global = event->globalPosition().toPoint();
    // If the press is held, the menu opens on its own. Setting longPressed_ keeps the later
    // release from also opening the tile, and dropping the candidate keeps a later move from
    // starting a drag.
    runLoop_.performAfterDelay(this, kLongPressSeconds, [this, index, global] {
        longPressed_ = true;
        dragCandidate_ = -1;
        offerRemoval(index, global);
    });
}

void GalleryGrid::mouseMoveEvent(QMouseEvent* event) {
    const int moved = (event->position().toPoint() - pressPosition_).manhattanLength();
    // Moving beyond the slop ends the tap and the long press but leaves dragCandidate_ alone, so
    // the same movement can still grow into a drag.
    if (pressed_ >= 0 && moved > kTapSlop)
        cancelPress();
    if (dragCandidate_ >= 0 && (event->buttons() & Qt::LeftButton) &&
        moved >= QApplication::startDragDistance()) {
        const int dragged = dragCandidate_;
        // Cleared before the signal, because its handler may run an event loop for the whole drag
        // and further moves must not start a second one.
        dragCandidate_ = -1;
        emit dragStarted(dragged);
    }
}

void GalleryGrid::mouseReleaseEvent(QMouseEvent* event) {
    dragCandidate_ = -1;
    // Both values are read before cancelPress resets them.
    const int pressed = pressed_;
    const bool wasLong = longPressed_;
    cancelPress();
    // A tap counts only when the release lands on the tile that was pressed.
    if (event->button() != Qt::LeftButton || wasLong || pressed < 0 ||
        tileAt(event->position().toPoint()) != pressed)
        return;
    setFocusIndex(pressed);
    emit tileActivated(pressed);
}

void GalleryGrid::contextMenuEvent(QContextMenuEvent* event) {
    // A pending long press would otherwise open a second menu on top of this one.
    cancelPress();
    const int index =
        event->reason() == QContextMenuEvent::Keyboard ? focus_ : tileAt(event->pos());
    if (index < 0)
        return;
    setFocusIndex(index);
    offerRemoval(index, event->globalPos(),
                 event->reason() == QContextMenuEvent::Keyboard ? OpenedBy::Keyboard
                                                                : OpenedBy::Pointer);
}

void GalleryGrid::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    // Steps follow reading order, so Right on the last tile of a row goes to the first of the
    // next.
    case Qt::Key_Left:
        moveFocusBy(-1);
        break;
    case Qt::Key_Right:
        moveFocusBy(1);
        break;
    case Qt::Key_Up:
        moveFocusBy(-kColumns);
        break;
    case Qt::Key_Down:
        moveFocusBy(kColumns);
        break;
    case Qt::Key_Home:
        setFocusIndex(0);
        break;
    case Qt::Key_End:
        setFocusIndex(static_cast<int>(tiles_.size()) - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!tiles_.empty())
            emit tileActivated(focus_);
        break;
    case Qt::Key_Delete:
    case Qt::Key_Menu:
        offerRemovalOfFocused();
        break;
    case Qt::Key_F10:
        // Plain F10 is passed on; only Shift+F10 opens the menu.
        if (!(event->modifiers() & Qt::ShiftModifier)) {
            event->ignore();
            return;
        }
        offerRemovalOfFocused();
        break;
    case Qt::Key_Escape:
        emit backRequested();
        break;
    default:
        // An ignored key goes on to the parent widget.
        event->ignore();
        return;
    }
    event->accept();
}

void GalleryGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    // The ring depends on the focus, so gaining or losing it repaints that tile.
    update(tileRect(focus_));
}

void GalleryGrid::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update(tileRect(focus_));
}

// Leaves dragCandidate_ as it is; the mouse handlers and the long press clear it themselves.
void GalleryGrid::cancelPress() {
    runLoop_.cancelPreviousPerformRequestsWithTarget(this);
    pressed_ = -1;
    longPressed_ = false;
}

void GalleryGrid::offerRemovalOfFocused() {
    offerRemoval(focus_, mapToGlobal(tileRect(focus_).center()), OpenedBy::Keyboard);
}

// A popup takes the focus from the window; the tile whose menu it is still has it for the user.
bool GalleryGrid::showsFocus() const {
    return hasFocus() || (menu_ && menu_->isVisible());
}

// A step that would leave the list is dropped, not clamped: with five tiles, Down from index 3
// aims at 6 and the focus stays.
void GalleryGrid::moveFocusBy(int step) {
    const int target = focus_ + step;
    if (target >= 0 && target < static_cast<int>(tiles_.size()))
        setFocusIndex(target);
}

// Screen readers get the focused tile's label through this, so it must run after each change of
// focus_ or of the list.
void GalleryGrid::updateAccessibleDescription() {
    setAccessibleDescription(tiles_.empty() ? QString()
                                            : tiles_[static_cast<std::size_t>(focus_)].label());
}
