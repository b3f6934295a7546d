#pragma once

// What keeping the drawing did: put a copy of the pair into a new folder of its own (named
// here), found no drawing with strokes to keep, or failed, and then why.

#include "FileError.h"

#include <filesystem>
#include <optional>
#include <utility>

class KeepResult {
public:
    enum class Status { Kept, NothingToKeep, Failed };

    static KeepResult kept(std::filesystem::path folder) {
        return KeepResult(Status::Kept, std::move(folder), std::nullopt);
    }
    static KeepResult nothingToKeep() {
        return KeepResult(Status::NothingToKeep, {}, std::nullopt);
    }
    static KeepResult failed(FileError error) { return KeepResult(Status::Failed, {}, error); }

    Status status() const { return status_; }
    bool isKept() const { return status_ == Status::Kept; }
    // The new folder when kept, empty otherwise.
    const std::filesystem::path& folder() const { return folder_; }
    // Present only when the keep failed.
    const std::optional<FileError>& error() const { return error_; }

private:
    KeepResult(Status status, std::filesystem::path folder, std::optional<FileError> error)
        : status_(status), folder_(std::move(folder)), error_(error) {}

    Status status_;
    std::filesystem::path folder_;
    std::optional<FileError> error_;
};
