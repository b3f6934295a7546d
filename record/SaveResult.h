#pragma once

// What a save of the drawing did: saved both files, found no path list to save, or failed, and
// then why. A failed save leaves the files as they were.

#include "FileError.h"

#include <optional>

class SaveResult {
public:
    enum class Status { Saved, NothingToSave, Failed };

    static SaveResult saved() { return SaveResult(Status::Saved, std::nullopt); }
    static SaveResult nothingToSave() { return SaveResult(Status::NothingToSave, std::nullopt); }
    static SaveResult failed(FileError error) { return SaveResult(Status::Failed, error); }

    Status status() const { return status_; }
    bool isSaved() const { return status_ == Status::Saved; }
    // Present only when the save failed.
    const std::optional<FileError>& error() const { return error_; }

    friend bool operator==(const SaveResult&, const SaveResult&) = default;

private:
    SaveResult(Status status, std::optional<FileError> error) : status_(status), error_(error) {}

    Status status_;
    std::optional<FileError> error_;
};
