// The entry points of the video module: VideoFile behind plain functions, so that the program
// loads FFmpeg (and the many libraries it brings) only when it writes a video.

#include "VideoFile.h"

#define MURVALE_MODULE_ENTRY extern "C" __attribute__((visibility("default")))

MURVALE_MODULE_ENTRY void* murvale_video_file_open(const char* path, int container, int width,
                                                   int height, int framesPerSecond,
                                                   std::string* error) {
    return VideoFile::open(path, static_cast<VideoEncoder::Container>(container), width, height,
                           framesPerSecond, *error)
        .release();
}

MURVALE_MODULE_ENTRY bool murvale_video_file_convert(void* file, const VideoFrame* frame,
                                                     std::string* error) {
    return static_cast<VideoFile*>(file)->convert(*frame, *error);
}

MURVALE_MODULE_ENTRY bool murvale_video_file_encode(void* file, std::string* error) {
    return static_cast<VideoFile*>(file)->encode(*error);
}

MURVALE_MODULE_ENTRY bool murvale_video_file_finish(void* file, std::string* error) {
    return static_cast<VideoFile*>(file)->finish(*error);
}

MURVALE_MODULE_ENTRY void murvale_video_file_close(void* file) {
    const std::unique_ptr<VideoFile> owned(static_cast<VideoFile*>(file));
}
