#include "ExportRunner.h"

#include <QMetaObject>
#include <QPointer>

ExportRunner::ExportRunner(std::unique_ptr<ExportJob> job, QObject* parent)
    : QObject(parent), job_(std::move(job)) {}

ExportRunner::~ExportRunner() {
    cancel();
    if (worker_.joinable())
        worker_.join();
}

void ExportRunner::start() {
    if (running_ || worker_.joinable() || !job_)
        return;
    running_ = true;
    worker_ = std::thread([this] {
        const ExportJob::Outcome outcome = job_->run(
            [this](std::int64_t done, std::int64_t total) { report(done, total); }, cancelled_);
        // Posted events to a runner that is gone are dropped with it.
        QMetaObject::invokeMethod(
            this,
            [this, outcome] {
                running_ = false;
                emit finished(outcome);
            },
            Qt::QueuedConnection);
    });
}

void ExportRunner::report(qint64 done, qint64 total) {
    // The last step is always delivered, so the bar shows the end.
    if (progressPending_.exchange(true) && done < total)
        return;
    QMetaObject::invokeMethod(
        this,
        [this, done, total] {
            progressPending_ = false;
            emit progressed(done, total);
        },
        Qt::QueuedConnection);
}
