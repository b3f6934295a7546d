#pragma once

// Why an operation on the drawing files failed, sorted into the few cases the application words
// for the user, with the system's error number kept beside the reason.

#include <system_error>

class FileError {
public:
    enum class Reason {
        NoDocumentsDirectory, // the platform names none, it cannot be made, or it is not there
        DiskFull,             // ENOSPC, EDQUOT, and EFBIG (a file-size limit)
        NotPermitted,         // EACCES, EPERM, EROFS
        Other,
    };

    static FileError fromErrno(int error);
    static FileError fromErrorCode(std::error_code error) { return fromErrno(error.value()); }
    // error is the errno that showed the directory missing, or 0 when the platform named none.
    static FileError noDocumentsDirectory(int error = 0);

    Reason reason() const { return reason_; }
    // The errno behind the reason; 0 when there was none.
    int error() const { return error_; }

    friend bool operator==(const FileError&, const FileError&) = default;

private:
    FileError(Reason reason, int error) : reason_(reason), error_(error) {}

    Reason reason_;
    int error_;
};
