/*
 * Sorts errno values into reasons and keeps the number, so that errors falling under Other can
 * still be told apart.
 */
#include "FileError.h"

#include <cerrno>

FileError FileError::fromErrno(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return {Reason::DiskFull, error};
    case EACCES:
    case EPERM:
    case EROFS:
        return {Reason::NotPermitted, error};
    default:
        return {Reason::Other, error};
    }
}

FileError FileError::noDocumentsDirectory(int error) {
    return {Reason::NoDocumentsDirectory, error};
}
