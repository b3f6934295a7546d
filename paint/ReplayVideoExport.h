#pragma once

// The replay of a drawing as a video file: the black board, then each stroke appearing with its
// three glow passes (ReplayFramePlan), then the finished picture held, drawn by an offscreen
// renderer on the calling thread and fed frame by frame to the video encoder, which converts and
// encodes on a thread of its own meanwhile. The file is written beside the target under a
// temporary name and renamed when complete; a cancel or a failure removes it. Memory stays a few
// frames whatever the number of strokes. A failure is about the target; NotAVideoName, the size's
// reasons, FileExists, the file's errno, the renderer's reasons, NotReadBack and VideoNotWritten
// (with the encoder's words) say why.

#include "Bundle.h"
#include "DrawingSnapshot.h"
#include "ExportJob.h"
#include "ExportSize.h"
#include "PenTable.h"
#include "VideoEncoder.h"

#include <QSize>
#include <chrono>
#include <filesystem>

class OffscreenRenderer;
class TemporaryFile;

class ReplayVideoExport : public ExportJob {
public:
    // Where the time of a run went, for the benchmark.
    struct Timings {
        std::chrono::nanoseconds rendering{};
        std::chrono::nanoseconds readBack{};
        // Copies of a frame that several frames show.
        std::chrono::nanoseconds copying{};
        std::chrono::nanoseconds total{};
        VideoEncoder::Stats encoder;
    };

    struct Options {
        // A picture's size (ExportSize), rounded up to even sides.
        QSize size = ExportSize::kDefaultVideo;
        // Whether a file already at the target may be replaced: the user chose it in a dialog
        // that asked.
        bool mayReplace = false;
        // The pen strokes without a colour entry start from.
        std::int32_t startPen = kWhitePen;
    };

    ReplayVideoExport(DrawingSnapshot drawing, std::filesystem::path target, Options options,
                      Bundle bundle);

    Outcome run(const Progress& progress, const std::atomic<bool>& cancelled) override;
    const Timings& timings() const { return timings_; }

private:
    struct Frames;

    std::optional<Failure> problemBeforeStart(VideoEncoder::Container& container,
                                              QSize& size) const;
    Outcome runChecked(const Progress& progress, const std::atomic<bool>& cancelled);
    // Renders and encodes the whole video into the file at path.
    Outcome writeVideo(const std::filesystem::path& path, VideoEncoder::Container container,
                       QSize size, const Progress& progress, const std::atomic<bool>& cancelled);
    Outcome encode(OffscreenRenderer& renderer, VideoEncoder& encoder, const Progress& progress,
                   const std::atomic<bool>& cancelled);
    bool push(VideoEncoder& encoder, std::vector<std::uint8_t> rgba, QSize size);
    // The file flushed and given the target's name, replacing only when allowed.
    std::error_code publish(TemporaryFile& file) const;

    DrawingSnapshot drawing_;
    std::filesystem::path target_;
    Options options_;
    Bundle bundle_;
    Timings timings_;
};
