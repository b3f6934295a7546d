/*
 * Decodes a whole video file into a plain struct that a test can assert on. The static read makes
 * a Reader, which fills the struct as it goes: it opens the container, picks the video stream,
 * opens a decoder, then turns packets into frames and frames into RGBA. The first step whose code
 * fails its check stops the run and leaves its name and reason in error. Fields filled before that
 * keep their values, so isRead has to be looked at first.
 */
#pragma once

// A video file read back with libavformat and libavcodec, for the tests: its video stream's codec,
// size, colour metadata and duration, how many frames it decodes to, and the first and the last
// of them as RGBA rows, top row first.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct DecodedVideo {
    bool isRead = false;
    std::string error;
    AVCodecID codec = AV_CODEC_ID_NONE;
    int width = 0;
    int height = 0;
    AVPixelFormat pixelFormat = AV_PIX_FMT_NONE;
    AVColorSpace colorSpace = AVCOL_SPC_UNSPECIFIED;
    AVColorRange colorRange = AVCOL_RANGE_UNSPECIFIED;
    // The container's duration, not one worked out from the decoded frames.
    double durationSeconds = 0;
    int frameCount = 0;
    // Rows are packed without padding, width * 4 bytes each; both frames stay empty when nothing
    // was decoded.
    std::vector<std::uint8_t> firstFrame;
    std::vector<std::uint8_t> lastFrame;

    static DecodedVideo read(const std::string& path) {
        DecodedVideo video;
        Reader reader(video);
        video.isRead = reader.run(path);
        return video;
    }

private:
    // The libav free functions take the address of a pointer and set it to null; here that is the
    // by-value parameter, so the unique_ptr's own pointer is not touched.
    struct Release {
        void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
        void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
        void operator()(AVFrame* frame) const { av_frame_free(&frame); }
        void operator()(AVPacket* packet) const { av_packet_free(&packet); }
        void operator()(SwsContext* context) const { sws_freeContext(context); }
    };

    class Reader {
    public:
        explicit Reader(DecodedVideo& video) : video_(video) {}

        bool run(const std::string& path) {
            AVFormatContext* input = nullptr;
            // On failure avformat_open_input frees what it allocated, so input_ takes ownership
            // only once the call has succeeded.
            if (!check(avformat_open_input(&input, path.c_str(), nullptr, nullptr), "open"))
                return false;
            input_.reset(input);
            if (!check(avformat_find_stream_info(input, nullptr), "find_stream_info"))
                return false;
            // Gives a stream index or a negative error code, so the same check serves for both.
            stream_ = av_find_best_stream(input, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
            if (!check(stream_, "find_best_stream") || !openDecoder())
                return false;
            // AV_TIME_BASE is a million units a second: a duration of 2500000 becomes 2.5.
            video_.durationSeconds = static_cast<double>(input->duration) / AV_TIME_BASE;
            return decodeAll();
        }

    private:
        bool check(int code, const char* step) {
            if (code >= 0)
                return true;
            char text[AV_ERROR_MAX_STRING_SIZE] = {};
            av_strerror(code, text, sizeof text);
            // A missing file, for example, gives "open: No such file or directory".
            video_.error = std::string(step) + ": " + text;
            return false;
        }

        bool openDecoder() {
            const AVCodecParameters* parameters = input_->streams[stream_]->codecpar;
            // Copied before a decoder is looked for, so a test can still see the codec and size
            // when none is found.
            video_.codec = parameters->codec_id;
            video_.width = parameters->width;
            video_.height = parameters->height;
            video_.pixelFormat = static_cast<AVPixelFormat>(parameters->format);
            video_.colorSpace = parameters->color_space;
            video_.colorRange = parameters->color_range;
            const AVCodec* decoder = avcodec_find_decoder(parameters->codec_id);
            decoder_.reset(avcodec_alloc_context3(decoder));
            packet_.reset(av_packet_alloc());
            frame_.reset(av_frame_alloc());
            // The order matters: the && stops at a missing decoder before it is used, and the
            // decoder needs the stream's parameters before it is opened.
            return check(decoder ? 0 : AVERROR_DECODER_NOT_FOUND, "find_decoder") &&
                   check(avcodec_parameters_to_context(decoder_.get(), parameters), "parameters") &&
                   check(avcodec_open2(decoder_.get(), decoder, nullptr), "open decoder");
        }

        bool decodeAll() {
            while (av_read_frame(input_.get(), packet_.get()) >= 0) {
                const bool ours = packet_->stream_index == stream_;
                // Packets of other streams, such as sound, are skipped with a code of 0, which
                // passes the check.
                const int code = ours ? avcodec_send_packet(decoder_.get(), packet_.get()) : 0;
                // Released before the check so that each path lets go of the data; the decoder
                // keeps a reference of its own if it needs one.
                av_packet_unref(packet_.get());
                if (!check(code, "send_packet") || !receiveFrames())
                    return false;
            }
            // A null packet tells the decoder that the input has ended, so it hands out the frames
            // it was still holding back.
            return check(avcodec_send_packet(decoder_.get(), nullptr), "flush") && receiveFrames();
        }

        bool receiveFrames() {
            for (;;) {
                const int code = avcodec_receive_frame(decoder_.get(), frame_.get());
                // EAGAIN means the decoder wants another packet and EOF that it is drained.
                // Reading until one of them comes leaves room for the next packet sent.
                if (code == AVERROR(EAGAIN) || code == AVERROR_EOF)
                    return true;
                if (!check(code, "receive_frame"))
                    return false;
                std::vector<std::uint8_t> rgba = toRgba();
                // The first frame is copied because the same pixels are also moved into lastFrame;
                // with a single frame the two are equal.
                if (video_.frameCount++ == 0)
                    video_.firstFrame = rgba;
                video_.lastFrame = std::move(rgba);
            }
        }

        // Back to full-range RGB by the matrix the stream is tagged with.
        std::vector<std::uint8_t> toRgba() {
            const int width = frame_->width;
            const int height = frame_->height;
            std::unique_ptr<SwsContext, Release> converter(
                sws_getContext(width, height, static_cast<AVPixelFormat>(frame_->format), width,
                               height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
            // Frames with any tag other than BT.709, or with none, are converted by swscale's
            // default matrix.
            const int matrix =
                frame_->colorspace == AVCOL_SPC_BT709 ? SWS_CS_ITU709 : SWS_CS_DEFAULT;
            const int* coefficients = sws_getCoefficients(matrix);
            // Only a frame tagged JPEG is read as full range; otherwise luma 16 becomes black and
            // 235 white. The output is full range, with brightness 0 and contrast and saturation
            // at 1 << 16, which is 1.0 in 16.16 fixed point.
            sws_setColorspaceDetails(converter.get(), coefficients,
                                     frame_->color_range == AVCOL_RANGE_JPEG ? 1 : 0, coefficients,
                                     1, 0, 1 << 16, 1 << 16);
            // The cast comes first so that the product is worked out in size_t rather than int.
            std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
            std::uint8_t* const target[] = {rgba.data()};
            const int targetStride[] = {width * 4};
            sws_scale(converter.get(), frame_->data, frame_->linesize, 0, height, target,
                      targetStride);
            return rgba;
        }

        DecodedVideo& video_;
        std::unique_ptr<AVFormatContext, Release> input_;
        std::unique_ptr<AVCodecContext, Release> decoder_;
        std::unique_ptr<AVPacket, Release> packet_;
        std::unique_ptr<AVFrame, Release> frame_;
        int stream_ = -1;
    };
};
