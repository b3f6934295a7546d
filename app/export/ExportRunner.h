#pragma once

// Runs one export job on a worker thread of its own and reports back on the thread that made
// the runner: progress as it goes, then the outcome once. Going away cancels the job and waits
// for its thread, which the job's cancel checks keep short.

#include "ExportJob.h"

#include <QObject>
#include <atomic>
#include <memory>
#include <thread>

class ExportRunner : public QObject {
    Q_OBJECT

public:
    explicit ExportRunner(std::unique_ptr<ExportJob> job, QObject* parent = nullptr);
    ~ExportRunner() override;

    void start();
    // Asks the job to stop at its next step; the outcome still comes, as cancelled.
    void cancel() { cancelled_ = true; }
    bool isRunning() const { return running_; }

signals:
    void progressed(qint64 done, qint64 total);
    void finished(const ExportJob::Outcome& outcome);

private:
    void report(qint64 done, qint64 total);

    std::unique_ptr<ExportJob> job_;
    std::atomic<bool> cancelled_{false};
    // Progress reports posted but not yet delivered; later ones are dropped meanwhile, so a fast
    // job does not flood the event queue.
    std::atomic<bool> progressPending_{false};
    bool running_ = false;
    std::thread worker_;
};
