#pragma once

// A video file written through the video module, loaded when the first video is made: the
// program itself does not link FFmpeg, whose hundred libraries would slow every start (each
// library loaded later, the GL driver's among them, looks its symbols up through them all).

#include "VideoEncoder.h"
#include "VideoFrame.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class LoadedVideoFile {
public:
    // As VideoFile::open; empty with a sentence in error when the module cannot be loaded either.
    static std::unique_ptr<LoadedVideoFile> open(const std::filesystem::path& output,
                                                 VideoEncoder::Container container, int width,
                                                 int height, int framesPerSecond,
                                                 std::string& error);
    ~LoadedVideoFile();
    LoadedVideoFile(const LoadedVideoFile&) = delete;
    LoadedVideoFile& operator=(const LoadedVideoFile&) = delete;

    bool convert(const VideoFrame& frame, std::string& error);
    bool encode(std::string& error);
    bool finish(std::string& error);

    // Where the module is looked for: beside the installed program, then in the build tree.
    static std::vector<std::filesystem::path> moduleCandidates();

private:
    struct Module;
    LoadedVideoFile(std::shared_ptr<const Module> module, void* file);

    // The module stays loaded while the file lives.
    std::shared_ptr<const Module> module_;
    void* file_;
};
