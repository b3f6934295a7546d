#pragma once

// Keeps the stroke record between replays and launches as two XML property lists in the
// documents directory: the path list in the stroke file and the colour list in "pathColorFile".
// The two are one version (DrawingPair): a save replaces both or neither, crash-safely, and every
// read or keep first finishes a save that a crash interrupted. Reads accept XML and binary
// property lists and refuse damaged or hostile files as unreadable instead of failing on them.
//
// Holds no state but the documents lookup, so one object may save, load and keep from several
// threads at once (the files' lock orders them) as long as the lookup may be called from them.

#include "ApplicationData.h"
#include "DrawingSnapshot.h"
#include "Failure.h"
#include "KeepResult.h"
#include "SaveResult.h"
#include "StrokeRecord.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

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

    // Writes the path list to fileName and the colour list to "pathColorFile" as one version;
    // an absent path list writes nothing, an absent colour list leaves the colour file as it
    // was. On failure both files stay as they were.
    SaveResult saveDrawingToFile(const StrokeRecord& record, std::string_view fileName) const;
    // The same save of a snapshot taken earlier, from any thread.
    SaveResult saveDrawing(const DrawingSnapshot& snapshot, std::string_view fileName) const;
    // Replaces the path list by what fileName holds and, when that was read, the colour list by
    // what "pathColorFile" holds.
    void loadDrawingFromFile(StrokeRecord& record, std::string_view fileName) const;
    // Puts a copy of the drawing in fileName and "pathColorFile" into a new folder of
    // "drawings/" beside them (DrawingKeeper) when the stroke file holds at least one stroke, or
    // is a regular file that cannot be read as a drawing (damaged, or over the size limit). The
    // files themselves stay.
    KeepResult keepDrawing(std::string_view fileName) const;
    // The same, only for a stroke file that cannot be read as a drawing: called before the first
    // save over a drawing the board could not load, so that it is never lost.
    KeepResult keepUnreadableDrawing(std::string_view fileName) const;

private:
    enum class Keeping { AnyDrawing, OnlyUnreadable };

    std::optional<std::filesystem::path> documents() const;
    KeepResult keep(std::string_view fileName, Keeping keeping) const;
    SaveResult save(const std::optional<PathList>& paths, const std::optional<ColorList>& colors,
                    std::string_view fileName) const;

    DocumentsLookup documentsDirectory_;
};
