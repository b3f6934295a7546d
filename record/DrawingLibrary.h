#pragma once

// The user's drawings: the current one, in the documents directory's pair, and the kept ones,
// each in a folder of drawings/. Lists the kept ones from names and modification times alone,
// and opens, starts anew and removes so that every drawing is always in exactly one place: the
// pair, a folder of drawings/, or the trash. Every change holds the pair's lock, so no save,
// read or keep comes between its steps.

#include "Failure.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

class DrawingLibrary {
public:
    using DocumentsLookup = std::function<std::optional<std::filesystem::path>()>;
    // Moves a file or folder to the desktop's trash; empty when done.
    using Trash = std::function<std::optional<Failure>(const std::filesystem::path&)>;

    // A kept drawing: its folder, the folder's name, and its stroke file's last change.
    struct Entry {
        std::filesystem::path folder;
        std::string name;
        std::filesystem::file_time_type written;
    };

    DrawingLibrary(DocumentsLookup documents, Trash trash);

    // The kept drawings, newest first; entries that are not folders holding a stroke file, and
    // the folders of keeps under way, are left out. None while keptFolderProblem() is set.
    std::vector<Entry> keptDrawings() const;
    // Why drawings/ is not used: too_many_symbolic_link_levels when it is a symbolic link
    // (never followed), not_a_directory when something else than a folder stands there; empty
    // when it is a folder or not there yet.
    std::error_code keptFolderProblem() const;
    // The documents directory, where the current pair lives.
    std::optional<std::filesystem::path> currentFolder() const;

    // Keeps the current drawing, makes the kept one in folder the current pair, and removes
    // folder. A folder whose stroke file cannot be read is refused, and nothing changes.
    std::optional<Failure> open(const std::filesystem::path& folder) const;
    // Keeps the current drawing and leaves no current pair.
    std::optional<Failure> startNew() const;
    // Moves a kept drawing's folder to the trash.
    std::optional<Failure> moveToTrash(const std::filesystem::path& folder) const;
    // Keeps the current drawing, moves that copy to the trash, and leaves no current pair. When
    // the trash refuses it, the copy is taken back and the current drawing stays.
    std::optional<Failure> moveCurrentToTrash() const;

    // True when folder is a kept drawing's folder: directly inside drawings/ of the documents
    // directory (itself a real folder), not hidden, and holding a regular stroke file.
    bool isKeptFolder(const std::filesystem::path& folder) const;

private:
    // The changes above, answering the error of the step that failed (empty when done).
    std::error_code openFolder(const std::filesystem::path& folder) const;
    std::error_code removeCurrent() const;
    std::error_code trashFolder(const std::filesystem::path& folder) const;
    std::error_code trashCurrent() const;
    std::error_code trash(const std::filesystem::path& item) const;

    DocumentsLookup documents_;
    Trash trash_;
};
