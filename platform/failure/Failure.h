#pragma once

// Why an operation failed, sorted into the few cases the application words for the user, with
// the system's error number kept beside the reason. It travels up the layers unchanged.

#include <cerrno>
#include <system_error>

class Failure {
public:
    enum class Reason {
        NoDocumentsDirectory, // the platform names none, it cannot be made, or it is not there
        DiskFull,             // ENOSPC, EDQUOT, and EFBIG (a file-size limit)
        NotPermitted,         // EACCES, EPERM, EROFS
        Other,
    };

    static Failure fromErrno(int error) { return {reasonOf(error), error}; }
    static Failure fromErrorCode(std::error_code error) { return fromErrno(error.value()); }
    // error is the errno that showed the directory missing, or 0 when the platform named none.
    static Failure noDocumentsDirectory(int error = 0) {
        return {Reason::NoDocumentsDirectory, error};
    }

    Reason reason() const { return reason_; }
    // The errno behind the reason; 0 when there was none.
    int error() const { return error_; }

    friend bool operator==(const Failure&, const Failure&) = default;

private:
    Failure(Reason reason, int error) : reason_(reason), error_(error) {}

    static Reason reasonOf(int error) {
        switch (error) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return Reason::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS:
            return Reason::NotPermitted;
        default:
            return Reason::Other;
        }
    }

    Reason reason_;
    int error_;
};
