/*
 * Makes a video of a drawing's replay and gives it the target's name only once it is complete.
 * Control goes from run to runChecked, which checks the request, makes a temporary file, has
 * writeVideo fill it and then publishes it. Inside writeVideo, encode alternates between drawing a
 * stroke, reading the picture back and pushing copies of it to the encoder. Until publish has
 * renamed the file, the TemporaryFile object owns it, so an early return removes it. The steps
 * share timings_, which is cleared at the start of a run.
 */
#include "ReplayVideoExport.h"

#include "ExportSize.h"
#include "FileDescriptor.h"
#include "OffscreenRenderer.h"
#include "ReplayFramePlan.h"
#include "TemporaryFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

Failure notWritten(std::string why) {
    return Failure::because(Failure::Reason::VideoNotWritten, {std::move(why)});
}

// Adds the time the call takes to the sum, and gives back what it returns.
template <typename Call> auto timed(std::chrono::nanoseconds& sum, Call&& call) {
    const auto start = Clock::now();
    struct AddOnExit {
        std::chrono::nanoseconds& sum;
        Clock::time_point start;
        ~AddOnExit() { sum += Clock::now() - start; }
    } adding{sum, start};
    // The destructor of adding runs after the result is made, so the whole call is counted, and a
    // call that returns void works too.
    return call();
}

// The file's bytes on the disk, so that the name given to it never shows a cut-off video.
std::error_code syncFile(const std::filesystem::path& path) {
    // A read-only descriptor is enough: fsync flushes the file's data, whichever descriptor wrote
    // it.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.isValid() || ::fsync(file.get()) != 0)
        return {errno, std::system_category()};
    return {};
}

std::error_code syncFolder(const std::filesystem::path& folder) {
    const FileDescriptor file(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // EINVAL: this file system has nothing to flush for a folder.
    if (!file.isValid() || (::fsync(file.get()) != 0 && errno != EINVAL))
        return {errno, std::system_category()};
    return {};
}

} // namespace

ReplayVideoExport::ReplayVideoExport(DrawingSnapshot drawing, std::filesystem::path target,
                                     Options options, Bundle bundle)
    : drawing_(std::move(drawing)), target_(std::move(target)), options_(options),
      bundle_(std::move(bundle)) {}

ExportJob::Outcome ReplayVideoExport::run(const Progress& progress,
                                          const std::atomic<bool>& cancelled) {
    // The steps below report only a reason; the target's name is added here once, for whichever of
    // them failed.
    Outcome outcome = runChecked(progress, cancelled);
    if (const std::optional<Failure> failure = outcome.error())
        return failure->at(target_.string());
    return outcome;
}

ExportJob::Outcome ReplayVideoExport::runChecked(const Progress& progress,
                                                 const std::atomic<bool>& cancelled) {
    const auto started = Clock::now();
    // The steps add to these sums, so without the reset a second run would include the first one's
    // time.
    timings_ = {};
    VideoEncoder::Container container{};
    QSize size;
    // Comes before the temporary file and the renderer, so a refused request leaves nothing to
    // clean up. It also fills container and size.
    if (std::optional<Failure> problem = problemBeforeStart(container, size))
        return *problem;
    std::error_code error;
    // Removed when it goes, unless it was given the target's name.
    std::optional<TemporaryFile> file = TemporaryFile::create(target_, error);
    if (!file)
        return Failure::fromFileErrorCode(error);
    Outcome outcome = writeVideo(file->path(), container, size, progress, cancelled);
    if (!outcome.is(Ended::Done))
        return outcome;
    // Finishing the file takes a while; a cancel meanwhile still leaves no file.
    if (cancelled)
        return Ended::Cancelled;
    if ((error = publish(*file)))
        return Failure::fromFileErrorCode(error);
    // Set only on success: after a cancel or failure the total stays zero, while the other sums
    // keep what was spent.
    timings_.total = Clock::now() - started;
    return Ended::Done;
}

ExportJob::Outcome ReplayVideoExport::writeVideo(const std::filesystem::path& path,
                                                 VideoEncoder::Container container, QSize size,
                                                 const Progress& progress,
                                                 const std::atomic<bool>& cancelled) {
    Expected<std::unique_ptr<OffscreenRenderer>> made = OffscreenRenderer::create(size, bundle_);
    if (made.failed())
        return *made.error();
    const std::unique_ptr<OffscreenRenderer> renderer = std::move(made).value();
    std::string why;
    const std::unique_ptr<VideoEncoder> encoder = VideoEncoder::open(
        path, container, size.width(), size.height(), ReplayFramePlan::kFramesPerSecond, why);
    if (!encoder)
        return notWritten(why);
    Outcome outcome = encode(*renderer, *encoder, progress, cancelled);
    // Only a video with all its frames is finished; after a cancel or failure the encoder is told
    // to drop its work. A failed finish turns Done into a failure, so such a file is not
    // published.
    if (!outcome.is(Ended::Done))
        encoder->cancel();
    else if (!encoder->finish(why))
        outcome = notWritten(why);
    // Taken after a cancelled or failed encode as well, so the figures are missing only when the
    // renderer or encoder could not be made.
    timings_.encoder = encoder->stats();
    return outcome;
}

std::error_code ReplayVideoExport::publish(TemporaryFile& file) const {
    if (std::error_code error = syncFile(file.path()))
        return error;
    // Done before the rename, so that a failure here leaves the target untouched.
    if (std::error_code error = file.shareAsUserFile())
        return error;
    // A file may have taken the name since problemBeforeStart looked, so the choice is made again
    // at the rename itself.
    std::error_code error =
        options_.mayReplace ? file.renameOverTarget() : file.renameToNewTarget();
    if (error)
        return error;
    // Only after the rename has worked: until then the object must still remove the temporary.
    file.keep();
    // The rename is an entry in the folder, so the folder is flushed too. A bare name such as
    // replay.mp4 has an empty parent path, which stands for the current folder.
    if ((error = syncFolder(target_.parent_path().empty() ? "." : target_.parent_path()))) {
        // Not known to be on the disk, so not kept as if it were.
        std::error_code ignored;
        std::filesystem::remove(target_, ignored);
    }
    return error;
}

std::optional<Failure> ReplayVideoExport::problemBeforeStart(VideoEncoder::Container& container,
                                                             QSize& size) const {
    // container and size may be used only when nothing is returned; a failure can leave either of
    // them unset.
    const std::optional<VideoEncoder::Container> asked = VideoEncoder::containerForPath(target_);
    if (!asked)
        return Failure::because(Failure::Reason::NotAVideoName);
    container = *asked;
    const Expected<QSize> even = ExportSize::video(options_.size);
    if (even.failed())
        return even.error();
    size = even.value();
    std::error_code error;
    // The name itself, so that a link leading nowhere is found taken before any frame is made.
    if (!options_.mayReplace &&
        std::filesystem::exists(std::filesystem::symlink_status(target_, error)))
        return Failure::fromFileErrno(EEXIST);
    return std::nullopt;
}

ExportJob::Outcome ReplayVideoExport::encode(OffscreenRenderer& renderer, VideoEncoder& encoder,
                                             const Progress& progress,
                                             const std::atomic<bool>& cancelled) {
    renderer.beginReplay(drawing_, options_.startPen);
    // Uses the renderer's own count, asked for after beginReplay, so that the plan matches the
    // drawNextStroke calls below.
    const ReplayFramePlan plan(static_cast<std::int64_t>(renderer.strokeCount()));
    // With 7 strokes each gets ceil(60 / 7) = 9 frames, so the total is 1 + 63 + 60 = 124. With
    // none it is 61, all of the black board.
    const std::int64_t total = plan.frameCount();
    std::int64_t done = 0;
    std::vector<std::uint8_t> pixels;
    // Sends the framebuffer as the next frames, one copy each: the encoder keeps what it is given.
    const auto send = [&](std::int64_t frames) -> std::optional<Outcome> {
        // One read serves all the frames asked for, since nothing is drawn between them. Returning
        // nothing means go on; an outcome ends the whole encode.
        if (!timed(timings_.readBack, [&] { return renderer.readPixels(pixels); }))
            return Failure::because(Failure::Reason::NotReadBack);
        for (std::int64_t frame = 0; frame < frames; ++frame) {
            if (cancelled)
                return Ended::Cancelled;
            std::vector<std::uint8_t> copy =
                timed(timings_.copying, [&] { return std::vector<std::uint8_t>(pixels); });
            if (!push(encoder, std::move(copy), renderer.size()))
                return notWritten(encoder.error());
            // Counts frames handed over, not frames encoded, so it reaches the total before the
            // encoder has finished and the file has its name.
            progress(++done, total);
        }
        return std::nullopt;
    };
    // The black board, then each stroke for its frames, then the finished picture held.
    if (std::optional<Outcome> stopped = send(1))
        return *stopped;
    for (std::int64_t stroke = 0; stroke < plan.strokeCount(); ++stroke) {
        // send looks at the flag only after reading the picture back; looking here spares a
        // cancelled run that read and the drawing.
        if (cancelled)
            return Ended::Cancelled;
        timed(timings_.rendering, [&] { return renderer.drawNextStroke(); });
        if (std::optional<Outcome> stopped = send(plan.framesPerStroke()))
            return *stopped;
    }
    // Nothing was drawn since the last stroke, so these 60 frames repeat its picture, on top of
    // that stroke's own frames.
    if (std::optional<Outcome> stopped = send(ReplayFramePlan::kHoldFrames))
        return *stopped;
    return Ended::Done;
}

bool ReplayVideoExport::push(VideoEncoder& encoder, std::vector<std::uint8_t> rgba, QSize size) {
    return encoder.push(VideoFrame{size.width(), size.height(), std::move(rgba)});
}
