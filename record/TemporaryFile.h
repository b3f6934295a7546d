#pragma once

// A new file beside a target that is written whole, flushed to the disk and then renamed over the
// target. It stays locked (flock) for as long as it lives, so that a cleanup can tell a live
// writer's temporary from one that a killed writer left behind; one that is neither renamed nor
// kept is removed when it goes.

#include "FileDescriptor.h"

#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

class TemporaryFile {
public:
    // Removes the target's abandoned temporaries first. Empty on failure, with error set.
    static std::optional<TemporaryFile> create(const std::filesystem::path& target,
                                               std::error_code& error);
    TemporaryFile(TemporaryFile&& other) noexcept;
    TemporaryFile& operator=(TemporaryFile&&) = delete;
    ~TemporaryFile();

    // A temporary of a target is named ".<target>.XXXXXX", the six letters or digits made by
    // mkostemp.
    static bool isTemporaryOf(std::string_view name, std::string_view targetName);
    // Removes the temporaries of target that no writer holds locked: those of writers that died.
    // Symbolic links, directories and files where locks do not work are left alone.
    static void removeAbandoned(const std::filesystem::path& target);

    const std::filesystem::path& path() const { return path_; }
    const std::filesystem::path& target() const { return target_; }
    // All of bytes, flushed to the disk, and the file closed for writing (which may report a
    // late write error). The lock stays.
    std::error_code write(std::string_view bytes);
    std::error_code renameOverTarget();
    // Renames the file to the target only when no file of that name exists, in one step (a file
    // made there meanwhile is never replaced): file_exists when one does.
    std::error_code renameToNewTarget();
    // Gives the file the permissions a file the user makes gets (0666 less the process's umask),
    // for files meant to be shared, such as exported pictures; a temporary starts private (0600).
    std::error_code shareAsUserFile();
    // The file stays when this object goes: a pending pair commit names it, for the next reader
    // of the pair to finish.
    void keep() { removeWhenGone_ = false; }

private:
    TemporaryFile(std::filesystem::path target, std::filesystem::path path, FileDescriptor file,
                  FileDescriptor lockHolder);

    std::filesystem::path target_;
    std::filesystem::path path_;
    FileDescriptor file_;
    // Holds the lock from the close that shows late write errors until this object goes.
    FileDescriptor lockHolder_;
    bool removeWhenGone_ = true;
};
