#pragma once

// The gallery's grid of tiles, three to a row in reading order, painted as one widget so that
// thousands of tiles cost only those in view. One tile has the keyboard focus: the arrow keys
// move it, Return opens it, Delete (or the menu key) offers to move it to the trash, with the
// offer active so that Return takes it, Escape goes back. A click or tap opens a tile; a long
// press or a right-click offers to move it to the trash (never for the new-drawing tile). The
// tile keeps its focus ring while its menu is open. A kept drawing's tooltip gives its time in
// full.

#include "GalleryTile.h"
#include "RunLoop.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <vector>

class GalleryGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int kColumns = 3;
    static constexpr int kTileWidth = 96;
    static constexpr int kTileHeight = 144;
    static constexpr int kGap = 8;
    static constexpr double kLongPressSeconds = 0.6;

    explicit GalleryGrid(RunLoop& runLoop, QWidget* parent = nullptr);
    ~GalleryGrid() override;

    void setTiles(std::vector<GalleryTile> tiles, int focus);
    const std::vector<GalleryTile>& tiles() const { return tiles_; }
    void setPicture(int index, const QImage& picture);

    int focusIndex() const { return focus_; }
    void setFocusIndex(int index);

    // Where a tile lies in the grid, in scene units.
    static QRect tileRect(int index);
    // The tile under a point of the grid; -1 for none.
    int tileAt(QPoint point) const;
    // The tiles that meet rect.
    std::vector<int> tilesIn(const QRect& rect) const;

    enum class OpenedBy { Pointer, Keyboard };

    // Shows a tile's menu ("Print…", "Copy picture", "Move to Trash") at a place on the screen;
    // opened from the keyboard (Delete), the trash is the active item.
    void offerRemoval(int index, QPoint globalPosition, OpenedBy by = OpenedBy::Pointer);
    // While a copy is made, the menu's copy item says so and cannot be chosen.
    void setCopying(bool copying);
    // The menu on show; null when none is.
    QMenu* removalMenu() const { return menu_; }

signals:
    void tileActivated(int index);
    void removalChosen(int index);
    void printChosen(int index);
    void copyChosen(int index);
    // A press on a tile moved beyond the drag distance: the tile is to be dragged out.
    void dragStarted(int index);
    void backRequested();
    void focusMoved(int index);

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void cancelPress();
    void moveFocusBy(int step);
    void offerRemovalOfFocused();
    bool showsFocus() const;
    void updateAccessibleDescription();

    RunLoop& runLoop_;
    std::vector<GalleryTile> tiles_;
    int focus_ = 0;
    int pressed_ = -1;
    QPoint pressPosition_;
    bool longPressed_ = false;
    // The tile a press may still drag; a long press, a release or a drag ends it.
    int dragCandidate_ = -1;
    bool copying_ = false;
    QPointer<QMenu> menu_;
    QPointer<QAction> copyAction_;
};
