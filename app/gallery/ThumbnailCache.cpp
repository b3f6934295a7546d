#include "ThumbnailCache.h"

#include "DrawingFiles.h"
#include "Log.h"
#include "WholeFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>

namespace {

// Far above the PNG of the largest tile (a few hundred kilobytes at a device pixel ratio of 4);
// a larger file is no thumbnail of ours and is never read into memory.
constexpr std::size_t kMaxThumbnailBytes = std::size_t{16} << 20;

// The change time of the name itself: a link is never followed (nor a pipe opened).
std::optional<std::filesystem::file_time_type> changeTime(const std::filesystem::path& file) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0)
        return std::nullopt;
    const auto since = std::chrono::seconds(status.st_mtim.tv_sec) +
                       std::chrono::nanoseconds(status.st_mtim.tv_nsec);
    return std::chrono::file_clock::from_sys(
        std::chrono::sys_time<std::chrono::nanoseconds>(since));
}

// Sets the change time of the file of that name, never of what a link there leads to.
void setChangeTime(const std::filesystem::path& file, std::filesystem::file_time_type time) {
    const auto since = std::chrono::file_clock::to_sys(time).time_since_epoch();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(since);
    const struct timespec times[2] = {
        {0, UTIME_OMIT},
        {static_cast<time_t>(seconds.count()),
         static_cast<long>(std::chrono::nanoseconds(since - seconds).count())}};
    (void)::utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// Written to a temporary beside the target, flushed to the disk and renamed over the name, so a
// link or pipe standing there is replaced, never written through.
bool store(const QImage& image, const std::filesystem::path& file) {
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        logLine("Cannot keep the thumbnail " + file.string() + ": it cannot be encoded");
        return false;
    }
    if (const std::error_code error = WholeFile::write(
            file, std::string_view(png.constData(), static_cast<std::size_t>(png.size())))) {
        logLine("Cannot keep the thumbnail " + file.string() + ": " + error.message());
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
    // Read without following a link or waiting on a pipe (this runs on the UI thread too), and
    // the size from the header first, so a hostile file never makes a huge picture.
    WholeFile::ReadResult bytes = WholeFile::read(file, kMaxThumbnailBytes);
    if (bytes.status != WholeFile::ReadStatus::Read)
        return std::nullopt;
    QByteArray data = QByteArray::fromStdString(bytes.bytes);
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "PNG");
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
    setChangeTime(file, *drawing);
    return image;
}
