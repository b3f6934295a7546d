#pragma once

// Makes gallery thumbnails on worker threads, through the cache, and hands each picture back on
// the thread that made the queue. A request that is no longer wanted when its turn comes is
// skipped, so scrolling past thousands of tiles makes only those that stay in view.

#include "ThumbnailMaker.h"

#include <QImage>
#include <QObject>
#include <QSize>
#include <QThreadPool>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>

class ThumbnailQueue : public QObject {
    Q_OBJECT

public:
    // Set to false when the thumbnail is no longer needed.
    using Wanted = std::shared_ptr<std::atomic<bool>>;

    explicit ThumbnailQueue(std::shared_ptr<const ThumbnailMaker> maker, QObject* parent = nullptr);
    // Waits for the thumbnails being made; those not started are dropped.
    ~ThumbnailQueue() override;

    void request(std::int64_t key, std::filesystem::path folder, QSize pixels, Wanted wanted);
    // Waits until every request has been made or skipped (tests and benchmarks).
    void waitForDone() { pool_.waitForDone(); }

signals:
    // The picture for key; null when the drawing cannot be shown.
    void thumbnailMade(std::int64_t key, const QImage& picture);
    // The request for key was dropped as unwanted.
    void thumbnailSkipped(std::int64_t key);

private:
    std::shared_ptr<const ThumbnailMaker> maker_;
    QThreadPool pool_;
};
