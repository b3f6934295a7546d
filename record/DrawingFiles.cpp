#include "DrawingFiles.h"

#include "PlistCodec.h"
#include "PlistLimits.h"
#include "WholeFile.h"

#include <cstdio>
#include <string>
#include <utility>

namespace {

// One diagnostic line on standard error, written at once.
void logLine(std::string_view message) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
    std::fflush(stderr);
}

bool isPlainFileName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::string_view reasonFor(PlistVerdict verdict) {
    switch (verdict) {
    case PlistVerdict::TooLarge:
        return "it is larger than 64 MiB";
    case PlistVerdict::TooDeep:
        return "its arrays and dictionaries nest deeper than 256 levels";
    case PlistVerdict::TooManyElements:
        return "it holds more than 1048576 elements";
    case PlistVerdict::TooCostly:
        return "reading it would take out-of-proportion memory or time";
    case PlistVerdict::Accepted:
    case PlistVerdict::Unparsable:
        break;
    }
    return {};
}

// Damaged files read as absent without a word; files refused for their size or cost are named.
void logRefusal(const std::filesystem::path& path, PlistVerdict verdict) {
    const std::string_view reason = reasonFor(verdict);
    if (!reason.empty())
        logLine("Drawing file " + path.string() + " is unreadable: " + std::string(reason));
}

} // namespace

DrawingFiles::DrawingFiles(DocumentsLookup documentsDirectory)
    : documentsDirectory_(std::move(documentsDirectory)) {}

bool DrawingFiles::writeApplicationDataToFile(const PathList& paths,
                                              std::string_view fileName) const {
    const std::optional<std::filesystem::path> path = pathFor(fileName);
    if (!path)
        return false;
    const std::optional<PlistCodec::Xml> xml = PlistCodec::toXml(paths);
    return xml && WholeFile::write(*path, xml->text());
}

bool DrawingFiles::writeApplicationDataToFile(const ColorList& colors,
                                              std::string_view fileName) const {
    const std::optional<std::filesystem::path> path = pathFor(fileName);
    if (!path)
        return false;
    const std::optional<PlistCodec::Xml> xml = PlistCodec::toXml(colors);
    return xml && WholeFile::write(*path, xml->text());
}

std::optional<ApplicationData>
DrawingFiles::applicationDataFromFile(std::string_view fileName) const {
    const std::optional<std::filesystem::path> path = pathFor(fileName);
    if (!path)
        return std::nullopt;
    WholeFile::ReadResult file = WholeFile::read(*path, PlistLimits::kMaxFileBytes);
    if (file.status == WholeFile::ReadStatus::TooLarge)
        logRefusal(*path, PlistVerdict::TooLarge);
    if (file.status != WholeFile::ReadStatus::Read)
        return std::nullopt;
    PlistCodec::Decoded decoded = PlistCodec::fromBytes(std::move(file.bytes));
    logRefusal(*path, decoded.verdict);
    return std::move(decoded.data);
}

void DrawingFiles::saveDrawingToFile(const StrokeRecord& record, std::string_view fileName) const {
    if (!record.newPathArray)
        return;
    // When the strokes could not be written, the colours are not either: the old colour file
    // stays paired with the old stroke file a later load will find.
    if (!writeApplicationDataToFile(*record.newPathArray, fileName))
        return;
    if (record.newPathColorArray)
        writeApplicationDataToFile(*record.newPathColorArray, kColorFileName);
}

void DrawingFiles::loadDrawingFromFile(StrokeRecord& record, std::string_view fileName) const {
    const std::optional<ApplicationData> paths = applicationDataFromFile(fileName);
    if (!paths) {
        record.newPathArray.reset();
        return;
    }
    record.newPathArray = paths->toPathList();
    const std::optional<ApplicationData> colors = applicationDataFromFile(kColorFileName);
    record.newPathColorArray =
        colors ? std::optional<ColorList>(colors->toColorList()) : std::nullopt;
}

std::optional<std::filesystem::path> DrawingFiles::pathFor(std::string_view fileName) const {
    std::optional<std::filesystem::path> directory;
    if (documentsDirectory_)
        directory = documentsDirectory_();
    if (!directory || directory->empty()) {
        logLine("Documents directory not found!");
        return std::nullopt;
    }
    if (!isPlainFileName(fileName))
        return std::nullopt;
    return *directory / std::filesystem::path(std::string(fileName));
}
