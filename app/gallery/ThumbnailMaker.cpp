/*
 * Looks for a folder's stroke file and reads its drawing for the thumbnail makers.
 */
#include "ThumbnailMaker.h"

#include "DrawingFiles.h"

#include <sys/stat.h>

bool ThumbnailMaker::hasStrokeFile(const std::filesystem::path& folder) {
    struct stat status {};
    return !folder.empty() &&
           ::lstat((folder / DrawingFiles::kDrawingFileName).c_str(), &status) == 0;
}

std::optional<StrokeRecord> ThumbnailMaker::readDrawing(const std::filesystem::path& folder) {
    StrokeRecord record;
    DrawingFiles([folder] {
        return std::optional(folder);
    }).loadDrawingFromFile(record, DrawingFiles::kDrawingFileName);
    // A load that leaves no path array counts as a drawing that cannot be read.
    if (!record.newPathArray)
        return std::nullopt;
    return record;
}
