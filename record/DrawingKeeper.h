#pragma once

// Copies of drawings that are about to be replaced, each pair in a folder of its own under
// "drawings/" beside the files, named after the stroke file's last change in local time
// ("2026-12-18 17.52.33", then " 2", " 3", … when that is taken). A folder appears whole or not
// at all: it is filled under a temporary name inside drawings/, flushed, and renamed into place.
// Nothing in drawings/ is ever replaced or removed, but the temporary folders of keepers that
// died.

#include "DrawingPair.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

class DrawingKeeper {
public:
    static constexpr std::string_view kFolderName = "drawings";

    // Puts into a new folder a hard link to (or, where links fail, a copy of) each of the pair's
    // files that exists; the first, the stroke file, must, as a regular file (not_supported when
    // a link, folder, pipe or device stands there; a colour file like that is left out). Nothing
    // is followed or waited on. The pair must be open for writing,
    // so that no save or other keep runs meanwhile. The new folder, or empty with error set.
    static std::optional<std::filesystem::path>
    keep(const DrawingPair& pair, std::span<const std::string_view> names, std::error_code& error);

    // "YYYY-MM-DD HH.MM.SS" of a time in local time.
    static std::string folderName(std::time_t time);
    // The names of folders being filled, which only keepers use.
    static bool isTemporaryFolderName(std::string_view name);
};
