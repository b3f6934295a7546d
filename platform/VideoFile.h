#pragma once

// One video file being written through FFmpeg: converts RGBA frames to yuv420p (libswscale),
// encodes them (libvpx-vp9 or libx264) and muxes the packets (libavformat). One thread at a time;
// the VideoEncoder runs it on a thread of its own. A file not finished is closed as it stands.

#include "VideoEncoder.h"
#include "VideoFrame.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct AVCodecContext;
struct AVFormatContext;
struct AVFrame;
struct AVPacket;
struct AVStream;
struct SwsContext;

class VideoFile {
public:
    // Frees what FFmpeg allocated, each by its own function.
    struct Release {
        void operator()(AVCodecContext* context) const;
        void operator()(AVFormatContext* context) const;
        void operator()(AVFrame* frame) const;
        void operator()(AVPacket* packet) const;
        void operator()(SwsContext* context) const;
    };

    // Opens the file by its path (MP4's moov-first pass reads it again by name) and writes the
    // container's header. The size must already be valid for the encoder (even, positive).
    static std::unique_ptr<VideoFile> open(const std::filesystem::path& output,
                                           VideoEncoder::Container container, int width, int height,
                                           int framesPerSecond, std::string& error);
    ~VideoFile();
    VideoFile(const VideoFile&) = delete;
    VideoFile& operator=(const VideoFile&) = delete;

    // Converts the frame (of the file's size) into the picture the next encode() sends.
    bool convert(const VideoFrame& frame, std::string& error);
    // Encodes the converted picture as the next frame and writes the packets that come out.
    bool encode(std::string& error);
    // Flushes the encoder, writes the trailer and closes the file.
    bool finish(std::string& error);

private:
    VideoFile(std::filesystem::path path, int width, int height);

    bool setUp(VideoEncoder::Container container, int framesPerSecond, std::string& error);
    bool openEncoder(VideoEncoder::Container container, int framesPerSecond, std::string& error);
    bool openOutput(VideoEncoder::Container container, std::string& error);
    bool setUpPicture(std::string& error);
    bool send(const AVFrame* frame, std::string& error);
    bool writePackets(std::string& error);
    bool close(std::string& error);
    std::string failure(const char* step, int code) const;

    std::filesystem::path path_;
    int width_;
    int height_;
    std::int64_t nextTimestamp_ = 0;
    bool isOpen_ = false;
    std::unique_ptr<AVFormatContext, Release> format_;
    std::unique_ptr<AVCodecContext, Release> codec_;
    std::unique_ptr<SwsContext, Release> converter_;
    std::unique_ptr<AVFrame, Release> picture_;
    // Lends a frame's pixels to the converter for one conversion.
    std::unique_ptr<AVFrame, Release> source_;
    std::unique_ptr<AVPacket, Release> packet_;
    // Owned by format_.
    AVStream* stream_ = nullptr;
};
