#include "VideoFile.h"

#include "Log.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <array>
#include <thread>
#include <utility>

namespace {

constexpr int kBytesPerPixel = 4;
// A key frame every few seconds keeps seeking quick at a small cost in size.
constexpr int kSecondsPerKeyFrame = 5;
// VP9 tiles are at least 256 pixels wide; more tile columns let more threads encode a frame.
constexpr int kMinimumTileWidth = 256;
constexpr int kMaximumTileColumnsLog2 = 6;

struct Dictionary {
    AVDictionary* entries = nullptr;
    Dictionary() = default;
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;
    ~Dictionary() { av_dict_free(&entries); }
    void set(const char* key, const std::string& value) {
        av_dict_set(&entries, key, value.c_str(), 0);
    }
};

std::string errorText(int code) {
    std::array<char, AV_ERROR_MAX_STRING_SIZE> text{};
    av_strerror(code, text.data(), text.size());
    return text.data();
}

// The pixels stay the caller's: nothing to free.
void keepPixels(void* /*opaque*/, std::uint8_t* /*data*/) {}

int tileColumnsLog2(int width) {
    int log2 = 0;
    while (log2 < kMaximumTileColumnsLog2 && (width >> (log2 + 1)) >= kMinimumTileWidth)
        ++log2;
    return log2;
}

// Slices of the picture convert on threads of their own, a few so as to leave the encoder its
// cores: one thread converts a 720 × 1080 frame in about 5 ms, four in about 2.5 ms.
int conversionThreads() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 4, 1u, 8u));
}

std::unique_ptr<SwsContext, VideoFile::Release> makeConverter(int width, int height) {
    std::unique_ptr<SwsContext, VideoFile::Release> converter(sws_alloc_context());
    if (!converter)
        return nullptr;
    const std::pair<const char*, std::int64_t> options[] = {
        {"srcw", width},
        {"srch", height},
        {"src_format", AV_PIX_FMT_RGBA},
        {"dstw", width},
        {"dsth", height},
        {"dst_format", AV_PIX_FMT_YUV420P},
        {"sws_flags", SWS_BILINEAR},
        {"threads", conversionThreads()},
    };
    for (const auto& [name, value] : options)
        if (av_opt_set_int(converter.get(), name, value, 0) < 0)
            return nullptr;
    if (sws_init_context(converter.get(), nullptr, nullptr) < 0)
        return nullptr;
    return converter;
}

int encoderThreads() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 16u));
}

const char* encoderName(VideoEncoder::Container container) {
    return container == VideoEncoder::Container::WebM ? "libvpx-vp9" : "libx264";
}

const char* formatName(VideoEncoder::Container container) {
    return container == VideoEncoder::Container::WebM ? "webm" : "mp4";
}

// The speed and quality settings, chosen so that a replay encodes at well over real-time speed
// and its soft glow on black keeps no visible blocks.
void setEncoderOptions(VideoEncoder::Container container, int width, Dictionary& options) {
    if (container == VideoEncoder::Container::WebM) {
        // Profile 0 (8-bit 4:2:0) plays everywhere VP9 does. Constant quality (crf with no
        // bitrate cap); the realtime deadline at cpu-used 8 is libvpx's fastest; row-based
        // multithreading and tile columns spread each frame over the cores.
        options.set("deadline", "realtime");
        options.set("cpu-used", "8");
        options.set("crf", "30");
        options.set("b", "0");
        options.set("row-mt", "1");
        options.set("tile-columns", std::to_string(tileColumnsLog2(width)));
        options.set("profile", "0");
    } else {
        // High profile plays in every browser; veryfast keeps most of slower presets' quality
        // on flat pictures; crf 20 is close to transparent.
        options.set("preset", "veryfast");
        options.set("crf", "20");
        options.set("profile", "high");
    }
}

} // namespace

void VideoFile::Release::operator()(AVCodecContext* context) const {
    avcodec_free_context(&context);
}
void VideoFile::Release::operator()(AVFormatContext* context) const {
    avformat_free_context(context);
}
void VideoFile::Release::operator()(AVFrame* frame) const {
    av_frame_free(&frame);
}
void VideoFile::Release::operator()(AVPacket* packet) const {
    av_packet_free(&packet);
}
void VideoFile::Release::operator()(SwsContext* context) const {
    sws_freeContext(context);
}

VideoFile::VideoFile(std::filesystem::path path, int width, int height)
    : path_(std::move(path)), width_(width), height_(height) {}

VideoFile::~VideoFile() {
    // An unfinished file is the caller's to remove; how its closing went no longer matters.
    if (isOpen_)
        avio_closep(&format_->pb);
}

std::unique_ptr<VideoFile> VideoFile::open(const std::filesystem::path& output,
                                           VideoEncoder::Container container, int width, int height,
                                           int framesPerSecond, std::string& error) {
    std::unique_ptr<VideoFile> file(new VideoFile(output, width, height));
    if (!file->setUp(container, framesPerSecond, error))
        return nullptr;
    return file;
}

bool VideoFile::setUp(VideoEncoder::Container container, int framesPerSecond, std::string& error) {
    AVFormatContext* format = nullptr;
    const int code =
        avformat_alloc_output_context2(&format, nullptr, formatName(container), path_.c_str());
    format_.reset(format);
    if (code < 0)
        error = failure("avformat_alloc_output_context2", code);
    return code >= 0 && openEncoder(container, framesPerSecond, error) &&
           openOutput(container, error) && setUpPicture(error);
}

bool VideoFile::openEncoder(VideoEncoder::Container container, int framesPerSecond,
                            std::string& error) {
    const AVCodec* encoder = avcodec_find_encoder_by_name(encoderName(container));
    if (!encoder) {
        error = std::string("This system's FFmpeg has no ") + encoderName(container) +
                " encoder, which the video needs.";
        return false;
    }
    codec_.reset(avcodec_alloc_context3(encoder));
    if (!codec_) {
        error = failure("avcodec_alloc_context3", AVERROR(ENOMEM));
        return false;
    }
    codec_->width = width_;
    codec_->height = height_;
    codec_->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick per frame, so that the duration is the frame count over the frame rate.
    codec_->time_base = AVRational{1, framesPerSecond};
    codec_->framerate = AVRational{framesPerSecond, 1};
    codec_->gop_size = framesPerSecond * kSecondsPerKeyFrame;
    codec_->thread_count = encoderThreads();
    // BT.709 with limited range, as the converter writes it, so that players show our colours.
    codec_->color_range = AVCOL_RANGE_MPEG;
    codec_->colorspace = AVCOL_SPC_BT709;
    codec_->color_primaries = AVCOL_PRI_BT709;
    codec_->color_trc = AVCOL_TRC_BT709;
    if ((format_->oformat->flags & AVFMT_GLOBALHEADER) != 0)
        codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Dictionary options;
    setEncoderOptions(container, width_, options);
    const int code = avcodec_open2(codec_.get(), encoder, &options.entries);
    if (code < 0) {
        error = failure("avcodec_open2", code);
        return false;
    }
    // The settings are fixed here, so one the encoder ignores is a mistake worth seeing.
    if (const AVDictionaryEntry* unused =
            av_dict_get(options.entries, "", nullptr, AV_DICT_IGNORE_SUFFIX))
        logLine(std::string("VideoFile: ") + encoderName(container) + " ignores the option " +
                unused->key);
    return true;
}

bool VideoFile::openOutput(VideoEncoder::Container container, std::string& error) {
    stream_ = avformat_new_stream(format_.get(), nullptr);
    if (!stream_) {
        error = failure("avformat_new_stream", AVERROR(ENOMEM));
        return false;
    }
    stream_->time_base = codec_->time_base;
    stream_->avg_frame_rate = codec_->framerate;
    int code = avcodec_parameters_from_context(stream_->codecpar, codec_.get());
    if (code < 0) {
        error = failure("avcodec_parameters_from_context", code);
        return false;
    }
    code = avio_open(&format_->pb, path_.c_str(), AVIO_FLAG_WRITE);
    if (code < 0) {
        error = failure("avio_open", code);
        return false;
    }
    isOpen_ = true;
    Dictionary options;
    // The index (moov) goes before the frames, so that a browser starts playing at once.
    if (container == VideoEncoder::Container::MP4)
        options.set("movflags", "+faststart");
    code = avformat_write_header(format_.get(), &options.entries);
    if (code < 0) {
        error = failure("avformat_write_header", code);
        return false;
    }
    return true;
}

bool VideoFile::setUpPicture(std::string& error) {
    picture_.reset(av_frame_alloc());
    packet_.reset(av_packet_alloc());
    source_.reset(av_frame_alloc());
    converter_ = makeConverter(width_, height_);
    if (!picture_ || !source_ || !packet_ || !converter_) {
        error = failure("allocating the picture", AVERROR(ENOMEM));
        return false;
    }
    // RGB in full range to BT.709 YUV in limited range, as the stream's colour metadata says.
    const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
    constexpr int kUnit = 1 << 16;
    if (sws_setColorspaceDetails(converter_.get(), bt709, 1, bt709, 0, 0, kUnit, kUnit) < 0) {
        error = failure("sws_setColorspaceDetails", AVERROR(EINVAL));
        return false;
    }
    picture_->format = AV_PIX_FMT_YUV420P;
    picture_->width = width_;
    picture_->height = height_;
    picture_->color_range = AVCOL_RANGE_MPEG;
    picture_->colorspace = AVCOL_SPC_BT709;
    picture_->color_primaries = AVCOL_PRI_BT709;
    picture_->color_trc = AVCOL_TRC_BT709;
    const int code = av_frame_get_buffer(picture_.get(), 0);
    if (code < 0) {
        error = failure("av_frame_get_buffer", code);
        return false;
    }
    return true;
}

bool VideoFile::convert(const VideoFrame& frame, std::string& error) {
    if (frame.width != width_ || frame.height != height_ ||
        frame.rgba.size() != static_cast<std::size_t>(width_) * height_ * kBytesPerPixel) {
        error = failure("checking the frame's size", AVERROR(EINVAL));
        return false;
    }
    // The encoder may still hold the last picture; then this gives the frame a new buffer.
    const int code = av_frame_make_writable(picture_.get());
    if (code < 0) {
        error = failure("av_frame_make_writable", code);
        return false;
    }
    // GL rows run bottom-up: start at the last row and step backwards, so swscale flips them
    // as it converts. The frame's pixels are lent to swscale for the call, not copied.
    const int stride = width_ * kBytesPerPixel;
    auto* pixels = const_cast<std::uint8_t*>(frame.rgba.data());
    source_->buf[0] =
        av_buffer_create(pixels, frame.rgba.size(), keepPixels, nullptr, AV_BUFFER_FLAG_READONLY);
    if (!source_->buf[0]) {
        error = failure("av_buffer_create", AVERROR(ENOMEM));
        return false;
    }
    source_->format = AV_PIX_FMT_RGBA;
    source_->width = width_;
    source_->height = height_;
    source_->data[0] = pixels + static_cast<std::ptrdiff_t>(stride) * (height_ - 1);
    source_->linesize[0] = -stride;
    const int converted = sws_scale_frame(converter_.get(), picture_.get(), source_.get());
    av_frame_unref(source_.get());
    if (converted < 0) {
        error = failure("sws_scale_frame", converted);
        return false;
    }
    return true;
}

bool VideoFile::encode(std::string& error) {
    picture_->pts = nextTimestamp_++;
    return send(picture_.get(), error);
}

bool VideoFile::finish(std::string& error) {
    if (!send(nullptr, error))
        return false;
    const int code = av_write_trailer(format_.get());
    if (code < 0) {
        error = failure("av_write_trailer", code);
        return false;
    }
    return close(error);
}

bool VideoFile::send(const AVFrame* frame, std::string& error) {
    const int code = avcodec_send_frame(codec_.get(), frame);
    if (code < 0) {
        error = failure("avcodec_send_frame", code);
        return false;
    }
    return writePackets(error);
}

bool VideoFile::writePackets(std::string& error) {
    for (;;) {
        int code = avcodec_receive_packet(codec_.get(), packet_.get());
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF)
            return true;
        if (code < 0) {
            error = failure("avcodec_receive_packet", code);
            return false;
        }
        // Every frame lasts one tick, the last one included.
        if (packet_->duration == 0)
            packet_->duration = 1;
        av_packet_rescale_ts(packet_.get(), codec_->time_base, stream_->time_base);
        packet_->stream_index = stream_->index;
        code = av_interleaved_write_frame(format_.get(), packet_.get());
        if (code < 0) {
            error = failure("av_interleaved_write_frame", code);
            return false;
        }
    }
}

bool VideoFile::close(std::string& error) {
    if (!isOpen_)
        return true;
    isOpen_ = false;
    const int code = avio_closep(&format_->pb);
    if (code < 0) {
        error = failure("avio_closep", code);
        return false;
    }
    return true;
}

std::string VideoFile::failure(const char* step, int code) const {
    const std::string reason = errorText(code);
    logLine("VideoFile: " + std::string(step) + " failed for " + path_.string() + ": " +
            std::to_string(code) + " (" + reason + ")");
    return "The video cannot be written to " + path_.string() + ": " + reason + ".";
}
