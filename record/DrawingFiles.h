#pragma once

// Keeps the stroke record between replays and launches as two XML property lists in the
// documents directory: the path list in the stroke file and the colour list in "pathColorFile".
// Writes are crash-safe; reads accept XML and binary property lists and refuse damaged or hostile
// files as unreadable instead of failing on them.

#include "ApplicationData.h"
#include "StrokeRecord.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

class DrawingFiles {
public:
    // Where the files live; absent when the platform has no documents directory.
    using DocumentsLookup = std::function<std::optional<std::filesystem::path>()>;

    static constexpr std::string_view kDrawingFileName = "drawing0File";
    static constexpr std::string_view kColorFileName = "pathColorFile";

    explicit DrawingFiles(DocumentsLookup documentsDirectory);

    // A file name is a plain name inside the documents directory: not empty, not "." or "..",
    // without '/' or NUL; any other name is refused.
    bool writeApplicationDataToFile(const PathList& paths, std::string_view fileName) const;
    bool writeApplicationDataToFile(const ColorList& colors, std::string_view fileName) const;
    // Absent when the file is missing, unreadable or unparsable, or its root is not an array.
    std::optional<ApplicationData> applicationDataFromFile(std::string_view fileName) const;

    // Writes the path list to fileName and the colour list to "pathColorFile"; an absent path
    // list writes nothing, an absent colour list leaves the colour file as it was.
    void saveDrawingToFile(const StrokeRecord& record, std::string_view fileName) const;
    // Replaces the path list by what fileName holds and, when that was read, the colour list by
    // what "pathColorFile" holds.
    void loadDrawingFromFile(StrokeRecord& record, std::string_view fileName) const;

private:
    std::optional<std::filesystem::path> pathFor(std::string_view fileName) const;

    DocumentsLookup documentsDirectory_;
};
