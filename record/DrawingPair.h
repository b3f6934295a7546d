#pragma once

// The stroke file and the colour file of one documents directory, replaced as one version. A
// commit, holding the directory's lock (PairLock) throughout:
//
//   1. writes each file's new bytes to a temporary beside it and flushes it to the disk;
//   2. writes the intent record (PairIntent) naming the temporaries and their targets, itself
//      crash-safely (whole or absent), and flushes the directory;
//   3. renames the temporaries over their targets, in the record's order;
//   4. flushes the directory and removes the intent record.
//
// Whoever opens the pair next to replace or keep it first finishes a commit that a crash
// interrupted: while the intent record exists its temporaries are complete, so the renames still
// missing are done (roll forward). A record that is unusable, or whose temporaries are not all
// there, is dropped with the stray temporaries and one log line, leaving the previous version. A
// usable record names only the pair's own files as targets and their temporaries as regular files
// of the directory, so a crafted one can neither move other files nor stop every later save.
// Readers take no lock and change nothing (the folder may be a backup or read-only media): they
// read the pair as the pending commit would leave it, and read again when a commit came between.
// Either way the pair reads as the version that was being saved or the one before, never a
// mixture.

#include "PairIntent.h"
#include "PairLock.h"
#include "WholeFile.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <system_error>
#include <vector>

class DrawingPair {
public:
    enum class Access { Read, Write };
    struct File {
        std::string_view name;
        std::string_view bytes;
    };

    // For writing: holds the lock for as long as the object lives and finishes or drops a pending
    // commit. For reading: takes no lock and changes nothing; pathOf() leads to the files as the
    // pending commit would leave them. names are the pair's files, the only targets a usable
    // intent record may name, and those whose stray temporaries a dropped commit removes. Empty
    // on failure, with error set.
    static std::optional<DrawingPair> open(const std::filesystem::path& directory,
                                           std::span<const std::string_view> names, Access access,
                                           std::error_code& error);

    const std::filesystem::path& directory() const { return directory_; }
    // Where the current version of a file is: the file itself, or the temporary that replaces it
    // while a pending commit could not be finished.
    std::filesystem::path pathOf(std::string_view name) const;
    // Whether pathOf() leads a file to a pending commit's temporary.
    bool hasPending() const { return !pending_.empty(); }
    // Why a pending commit could not be finished; empty when none is left.
    std::error_code pendingError() const { return pendingError_; }

    // Reads files (some of names) as one version, without a lock and changing nothing; retried
    // while commits come between. Empty when the directory cannot be read, with error set.
    static std::optional<std::vector<WholeFile::ReadResult>>
    read(const std::filesystem::path& directory, std::span<const std::string_view> names,
         std::span<const std::string_view> files, std::size_t maxBytes, std::error_code& error);

    // Replaces one file, or two as one version; empty when done. Refused while a pending commit
    // is left or when opened for reading; on failure the files are as they were before (or, if
    // the second rename failed, as they will be once the next open finishes the commit).
    std::error_code replace(std::span<const File> files) const;

private:
    DrawingPair(std::filesystem::path directory, std::optional<PairLock> lock);

    void recover(std::span<const std::string_view> names);
    std::optional<std::vector<PairIntent::Replacement>>
    usableRenames(std::span<const std::string_view> names) const;
    void finish(const std::vector<PairIntent::Replacement>& renames);
    void drop(std::span<const std::string_view> names);
    std::error_code replaceTogether(const File& first, const File& second) const;

    std::filesystem::path directory_;
    std::optional<PairLock> lock_;
    // Renames of a pending commit that could not be done, first the one that failed.
    std::vector<PairIntent::Replacement> pending_;
    std::error_code pendingError_;
};
