#include "ThumbnailQueue.h"

#include "ThumbnailCache.h"

#include <utility>

namespace {

// Enough to fill a screen of tiles quickly, leaving a core for the UI thread.
constexpr int kMostThreads = 3;

} // namespace

ThumbnailQueue::ThumbnailQueue(std::shared_ptr<const ThumbnailMaker> maker, QObject* parent)
    : QObject(parent), maker_(std::move(maker)) {
    pool_.setMaxThreadCount(std::max(1, std::min(kMostThreads, QThread::idealThreadCount() - 1)));
}

ThumbnailQueue::~ThumbnailQueue() {
    pool_.clear();
    pool_.waitForDone();
}

void ThumbnailQueue::request(std::int64_t key, std::filesystem::path folder, QSize pixels,
                             Wanted wanted) {
    // The maker and the folder are the task's own; the picture crosses back as an implicitly
    // shared image, and the queue outlives every task (its destructor waits for them).
    pool_.start([this, key, folder = std::move(folder), pixels, wanted = std::move(wanted),
                 maker = maker_] {
        if (!wanted->load()) {
            QMetaObject::invokeMethod(
                this, [this, key] { emit thumbnailSkipped(key); }, Qt::QueuedConnection);
            return;
        }
        const QImage picture = ThumbnailCache::thumbnail(*maker, folder, pixels, *wanted);
        if (!wanted->load()) { // given up midway: no picture, and no sign of a damaged drawing
            QMetaObject::invokeMethod(
                this, [this, key] { emit thumbnailSkipped(key); }, Qt::QueuedConnection);
            return;
        }
        QMetaObject::invokeMethod(
            this, [this, key, picture] { emit thumbnailMade(key, picture); }, Qt::QueuedConnection);
    });
}
