#pragma once

// One export of a drawing to a file (a picture or a replay video), run to its end on the thread
// that calls run. The job reports its progress as steps done of a known total and looks at the
// cancel flag between steps; a cancelled or failed run leaves no file behind.

#include "Expected.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>

class ExportJob {
public:
    using Progress = std::function<void(std::int64_t done, std::int64_t total)>;

    // How a run that did not fail ended.
    enum class Ended { Done, Cancelled };
    // The end of a run, or why it failed.
    using Outcome = Expected<Ended>;

    // A report of strokes drawn of strokes in all, as a job's progress.
    static std::function<void(std::size_t, std::size_t)> strokeProgress(const Progress& progress) {
        return [&progress](std::size_t done, std::size_t total) {
            progress(static_cast<std::int64_t>(done), static_cast<std::int64_t>(total));
        };
    }

    virtual ~ExportJob() = default;
    virtual Outcome run(const Progress& progress, const std::atomic<bool>& cancelled) = 0;
};
