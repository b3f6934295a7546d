#include "PictureExport.h"

#include "OffscreenRenderer.h"
#include "TemporaryFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <string_view>
#include <sys/stat.h>

namespace {

using Result = PictureExport::Result;

Result failed(std::string error) {
    return {PictureExport::Outcome::Failed, std::move(error)};
}

std::string quotedName(const std::filesystem::path& target) {
    return "\u201c" + target.filename().string() + "\u201d";
}

Result cannotSave(const std::filesystem::path& target, const QString& why) {
    return failed(
        QCoreApplication::translate("PictureExport", "The picture %1 cannot be saved: %2.")
            .arg(QString::fromStdString(quotedName(target)), why)
            .toStdString());
}

Result cannotSave(const std::filesystem::path& target, const std::error_code& error) {
    return cannotSave(target, QString::fromStdString(error.message()));
}

// The same for a reason that is a sentence of its own.
Result cannotSaveBecause(const std::filesystem::path& target, const std::string& sentence) {
    return failed(
        QCoreApplication::translate("PictureExport", "The picture %1 cannot be saved. %2")
            .arg(QString::fromStdString(quotedName(target)), QString::fromStdString(sentence))
            .toStdString());
}

QString fileExists() {
    return QCoreApplication::translate("PictureExport", "a file of that name already exists");
}

bool nameIsTaken(const std::filesystem::path& target) {
    struct stat status {};
    return ::lstat(target.c_str(), &status) == 0;
}

bool isCancelled(const PictureExport::Options& options) {
    return options.cancel && options.cancel->load(std::memory_order_relaxed);
}

// Draws every stroke; false when cancelled between two of them.
bool drawAll(OffscreenRenderer& renderer, const PictureExport::Options& options) {
    while (!isCancelled(options) && renderer.drawNextStroke())
        if (options.progress)
            options.progress(renderer.strokesDrawn(), renderer.strokeCount());
    return !isCancelled(options);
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
PictureExport::Result store(TemporaryFile& file, const QImage& picture,
                            const PictureExport::Options& options) {
    const std::filesystem::path& target = file.target();
    if (picture.isNull())
        return cannotSave(
            target, QCoreApplication::translate("PictureExport",
                                                "the finished picture could not be read back"));
    const auto png = pngBytes(picture);
    if (!png)
        return cannotSave(
            target, QCoreApplication::translate("PictureExport", "it could not be encoded as PNG"));
    if (const auto written =
            file.write(std::string_view(png->constData(), static_cast<std::size_t>(png->size()))))
        return cannotSave(target, written);
    if (isCancelled(options))
        return {PictureExport::Outcome::Cancelled, {}};
    if (const auto moved = moveIntoPlace(file, options.existing))
        return moved == std::errc::file_exists ? cannotSave(target, fileExists())
                                               : cannotSave(target, moved);
    return {PictureExport::Outcome::Written, {}};
}

} // namespace

PictureExport::Result PictureExport::write(const DrawingSnapshot& snapshot,
                                           const std::filesystem::path& target,
                                           const Bundle& bundle, const Options& options) {
    std::string error;
    if (!ExportSize::picture(options.size, error))
        return cannotSaveBecause(target, error);
    // Checked first so that no time is spent drawing; the rename checks again, in one step.
    if (options.existing == Existing::Keep && nameIsTaken(target))
        return cannotSave(target, fileExists());
    // Made before drawing, so that a folder that cannot be written is told at once.
    std::error_code fileError;
    auto file = TemporaryFile::create(target, fileError);
    if (!file)
        return cannotSave(target, fileError);
    auto renderer = OffscreenRenderer::create(options.size, bundle, error);
    if (!renderer)
        return cannotSaveBecause(target, error);
    renderer->beginReplay(snapshot, options.startPen);
    if (!drawAll(*renderer, options))
        return {Outcome::Cancelled, {}};
    // A stroke left out would make a picture that is not the drawing's.
    if (renderer->strokesDrawn() != renderer->strokeCount())
        return cannotSave(target, QCoreApplication::translate(
                                      "PictureExport", "the drawing could not be drawn whole"));
    const QImage picture = renderer->picture();
    renderer.reset(); // its framebuffer is not needed for the encoding
    return store(*file, picture, options);
}
