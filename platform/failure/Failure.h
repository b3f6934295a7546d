#pragma once

// Why an operation failed, sorted into the cases the application words for the user, with the
// system's error number kept beside the reason, and what the sentence about it names: the file or
// folder concerned and the values it is about (a size asked and a limit, an image's name, a
// library's own words). It travels up the layers unchanged; only the application makes words of it.

#include <cerrno>
#include <cstddef>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

class Failure {
public:
    enum class Reason {
        NoDocumentsDirectory, // the platform names none, it cannot be made, or it is not there
        DiskFull,             // ENOSPC, EDQUOT, and EFBIG (a file-size limit)
        NotPermitted,         // EACCES, EPERM, EROFS
        FolderMissing,        // ENOENT, ENOTDIR: the folder a file is to go into is not there
        FileExists,           // EEXIST: the name is taken, and what is there is kept
        FolderNotMade,        // a folder could not be made (the errno says why)
        NoFolderName,         // a folder to make has no name
        NoFreeName,           // every name of the moment is taken; details: the moment
        EmptyPicture,         // there is no picture to store
        NotEncoded,           // the picture could not be encoded; details: the encoder's words
        SizeOutOfRange,       // details: the size asked, the largest (the board's is the least)
        SizeNotBoardShape,    // details: the size asked
        VideoSizeOdd,         // details: the size asked, the nearest smaller and larger
        NotASize,             // details: the text, quoted and cut
        NoPixels,             // a picture of no pixels was asked for
        NoGLContext,          // no OpenGL ES 1 context can be made
        GLContextUnusable,    // the context cannot be made current
        OverGLLimit,          // details: the size asked, the GL's largest
        NoGLMemory,           // details: the size asked
        NoBrushImage,         // details: the image's name
        NotDrawnWhole,        // a stroke of the drawing was left out
        NotReadBack,          // the GL's pixels could not be read back
        NotAVideoName,        // the file's name ends in neither .webm nor .mp4
        VideoNotWritten,      // the video encoder failed; details: its words
        Other,
    };
    // The last reason, for walking them all.
    static constexpr Reason kLastReason = Reason::Other;

    static Failure fromErrno(int error) { return {reasonOf(error), error}; }
    static Failure fromErrorCode(std::error_code error) { return fromErrno(error.value()); }
    // For making a file in a folder: a missing folder and a taken name are reasons of their own.
    static Failure fromFileErrno(int error) {
        if (error == ENOENT || error == ENOTDIR)
            return {Reason::FolderMissing, error};
        if (error == EEXIST)
            return {Reason::FileExists, error};
        return fromErrno(error);
    }
    static Failure fromFileErrorCode(std::error_code error) { return fromFileErrno(error.value()); }
    // error is the errno that showed the directory missing, or 0 when the platform named none.
    static Failure noDocumentsDirectory(int error = 0) {
        return {Reason::NoDocumentsDirectory, error};
    }
    static Failure because(Reason reason, std::vector<std::string> details = {}, int error = 0) {
        Failure failure{reason, error};
        failure.details_ = std::move(details);
        return failure;
    }

    // The same failure, about the file or folder at path.
    Failure at(std::string path) const {
        Failure failure = *this;
        failure.path_ = std::move(path);
        return failure;
    }

    Reason reason() const { return reason_; }
    // The errno behind the reason; 0 when there was none.
    int error() const { return error_; }
    // The file or folder the failure concerns; empty when none is named.
    const std::string& path() const { return path_; }
    // The values the reason's sentence names, in the order the Reason lists them.
    const std::vector<std::string>& details() const { return details_; }
    // One of them; empty when there are fewer.
    std::string detail(std::size_t index) const {
        return index < details_.size() ? details_[index] : std::string();
    }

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
    std::string path_;
    std::vector<std::string> details_;
};
