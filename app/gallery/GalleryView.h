#pragma once

// The gallery page: a black page of the scene's size with a title bar (the back button and the
// title) above a scrolling grid of the user's drawings. Thumbnails come from the disk cache at
// once for the tiles in view and are made off the UI thread for the rest, only for tiles that
// come into view; each tile shows a placeholder until its picture arrives.

#include "GalleryTile.h"
#include "RunLoop.h"
#include "ThumbnailQueue.h"

#include <QWidget>
#include <cstdint>
#include <memory>
#include <vector>

class GalleryGrid;
class QPushButton;
class QScrollArea;

class GalleryView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 480;
    static constexpr int kBarHeight = 40;

    // pixelScale is device pixels per scene unit, the size thumbnails are made at.
    GalleryView(RunLoop& runLoop, std::shared_ptr<const ThumbnailMaker> maker, qreal pixelScale,
                QWidget* parent = nullptr);

    // Shows the tiles, the focus on tile focus, and fills in the thumbnails.
    void setTiles(std::vector<GalleryTile> tiles, int focus);
    // Drops the thumbnails still waiting to be made, as the gallery is going.
    void stopThumbnails();
    // A thumbnail's size in device pixels.
    QSize thumbnailPixels() const;

    GalleryGrid* grid() const { return grid_; }
    QScrollArea* scrollArea() const { return scrollArea_; }
    QPushButton* backButton() const { return backButton_; }
    ThumbnailQueue* thumbnailQueue() const { return queue_; }

signals:
    void openRequested(int index);
    void removeRequested(int index);
    void backRequested();

private:
    void buildBar();
    std::vector<int> tilesInView() const;
    void takeCachedPictures();
    void requestThumbnails();
    void request(int index);
    void showThumbnail(std::int64_t key, const QImage& picture);
    void handleSkipped(std::int64_t key);
    void ensureVisible(int index);
    std::int64_t keyFor(int index) const;
    int indexOf(std::int64_t key) const;

    qreal pixelScale_;
    GalleryGrid* grid_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    QPushButton* backButton_ = nullptr;
    ThumbnailQueue* queue_ = nullptr;
    // One per tile: set while its thumbnail is asked for; false once it is no longer wanted.
    std::vector<ThumbnailQueue::Wanted> wanted_;
    // Counts the tile lists shown, so pictures for an earlier list are dropped.
    std::int64_t generation_ = 0;
};
