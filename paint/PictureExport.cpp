#include "PictureExport.h"

#include "FinishedPicture.h"
#include "TemporaryFile.h"

#include <QBuffer>
#include <QByteArray>
#include <optional>
#include <string_view>
#include <sys/stat.h>

namespace {

using Ended = PictureExport::Ended;
using Reason = Failure::Reason;

bool nameIsTaken(const std::filesystem::path& target) {
    struct stat status {};
    return ::lstat(target.c_str(), &status) == 0;
}

bool isCancelled(const PictureExport::Options& options) {
    return options.cancel && options.cancel->load(std::memory_order_relaxed);
}

std::optional<QByteArray> pngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return std::nullopt;
    return bytes;
}

std::error_code moveIntoPlace(TemporaryFile& file, PictureExport::Existing existing) {
    if (std::error_code error = file.shareAsUserFile())
        return error;
    return existing == PictureExport::Existing::Replace ? file.renameOverTarget()
                                                        : file.renameToNewTarget();
}

// Encodes the picture into the temporary, flushed, and renames it into place unless cancelled
// meanwhile (the encoding of a large picture takes a while).
Expected<Ended> store(TemporaryFile& file, const QImage& picture,
                      const PictureExport::Options& options) {
    const auto png = pngBytes(picture);
    if (!png)
        return Failure::because(Reason::NotEncoded);
    if (const auto written =
            file.write(std::string_view(png->constData(), static_cast<std::size_t>(png->size()))))
        return Failure::fromFileErrorCode(written);
    if (isCancelled(options))
        return Ended::Cancelled;
    if (const auto moved = moveIntoPlace(file, options.existing))
        return Failure::fromFileErrorCode(moved);
    return Ended::Written;
}

Expected<Ended> writeChecked(const DrawingSnapshot& snapshot, const std::filesystem::path& target,
                             const Bundle& bundle, const PictureExport::Options& options) {
    if (const Expected<QSize> size = ExportSize::picture(options.size); size.failed())
        return *size.error();
    // Checked first so that no time is spent drawing; the rename checks again, in one step.
    if (options.existing == PictureExport::Existing::Keep && nameIsTaken(target))
        return Failure::fromFileErrno(EEXIST);
    // Made before drawing, so that a folder that cannot be written is told at once.
    std::error_code fileError;
    auto file = TemporaryFile::create(target, fileError);
    if (!file)
        return Failure::fromFileErrorCode(fileError);
    FinishedPicture::Options drawing;
    drawing.startPen = options.startPen;
    drawing.progress = options.progress;
    drawing.cancel = options.cancel;
    // The renderer is gone once this returns: its framebuffer is not needed for the encoding.
    const Expected<FinishedPicture::Drawn> drawn =
        FinishedPicture::render(snapshot, options.size, bundle, drawing);
    if (drawn.failed())
        return *drawn.error();
    if (!drawn.value())
        return Ended::Cancelled;
    return store(*file, *drawn.value(), options);
}

} // namespace

Expected<Ended> PictureExport::write(const DrawingSnapshot& snapshot,
                                     const std::filesystem::path& target, const Bundle& bundle,
                                     const Options& options) {
    Expected<Ended> ended = writeChecked(snapshot, target, bundle, options);
    if (const std::optional<Failure> failure = ended.error())
        return failure->at(target.string());
    return ended;
}
