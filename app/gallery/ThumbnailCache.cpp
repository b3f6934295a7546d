#include "ThumbnailCache.h"

#include "DrawingFiles.h"
#include "Log.h"

#include <QImageReader>
#include <QSaveFile>
#include <QString>
#include <string>

namespace {

std::optional<std::filesystem::file_time_type> changeTime(const std::filesystem::path& file) {
    std::error_code error;
    const auto time = std::filesystem::last_write_time(file, error);
    return error ? std::nullopt : std::optional(time);
}

// Written to a temporary beside the target, flushed to the disk and renamed over it.
bool store(const QImage& image, const std::filesystem::path& file) {
    QSaveFile out(QString::fromStdString(file.string()));
    if (!out.open(QIODevice::WriteOnly) || !image.save(&out, "PNG") || !out.commit()) {
        logLine("Cannot keep the thumbnail " + file.string() + ": " +
                out.errorString().toStdString());
        return false;
    }
    return true;
}

} // namespace

std::filesystem::path ThumbnailCache::fileFor(const std::filesystem::path& folder, QSize pixels) {
    return folder / (".thumbnail-" + std::to_string(pixels.width()) + "x" +
                     std::to_string(pixels.height()) + ".png");
}

std::optional<std::filesystem::file_time_type>
ThumbnailCache::drawingTime(const std::filesystem::path& folder) {
    if (folder.empty())
        return std::nullopt; // never a file of the working directory
    const auto strokes = changeTime(folder / DrawingFiles::kDrawingFileName);
    if (!strokes)
        return std::nullopt;
    const auto colours = changeTime(folder / DrawingFiles::kColorFileName);
    return colours && *colours > *strokes ? *colours : *strokes;
}

std::optional<QImage> ThumbnailCache::cached(const std::filesystem::path& folder, QSize pixels) {
    const auto drawing = drawingTime(folder);
    const std::filesystem::path file = fileFor(folder, pixels);
    if (!drawing || changeTime(file) != drawing)
        return std::nullopt;
    // The size is read from the header first, so a hostile file never makes a huge picture.
    QImageReader reader(QString::fromStdString(file.string()), "PNG");
    if (reader.size() != pixels)
        return std::nullopt;
    QImage image = reader.read();
    if (image.size() != pixels)
        return std::nullopt;
    return image;
}

QImage ThumbnailCache::thumbnail(const ThumbnailMaker& maker, const std::filesystem::path& folder,
                                 QSize pixels, const std::atomic<bool>& wanted) {
    if (std::optional<QImage> kept = cached(folder, pixels))
        return *kept;
    // Taken before the drawing is read, so a change while it is drawn makes it stale.
    const auto drawing = drawingTime(folder);
    QImage image = maker.thumbnail(folder, pixels, wanted);
    const std::filesystem::path file = fileFor(folder, pixels);
    if (image.isNull() || !drawing || !store(image, file))
        return image;
    std::error_code error;
    std::filesystem::last_write_time(file, *drawing, error);
    return image;
}
