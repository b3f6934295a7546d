#pragma once

// The sizes a picture or a video of the drawing may be exported at, shared by the window and the
// command line: the board's 2:3 shape exactly, from the board's own 320 x 480 up to 3840 x 5760.
// Videos also need even sides, which their encoders ask for, and stop at 2560 x 3840: sides
// beyond 4096 pixels are more than browsers' and players' decoders take.

#include <QSize>
#include <optional>
#include <string>
#include <string_view>

class ExportSize {
public:
    static constexpr QSize kMinimum{320, 480};
    static constexpr QSize kMaximum{3840, 5760};
    static constexpr QSize kMaximumVideo{2560, 3840};
    static constexpr QSize kDefaultPicture{1280, 1920};
    static constexpr QSize kDefaultVideo{720, 1080};

    // The size when a picture can have it (width * 3 == height * 2, within the bounds);
    // otherwise nothing, with error set to a sentence saying why.
    static std::optional<QSize> picture(QSize size, std::string& error);
    // A picture's size up to kMaximumVideo with even sides (a width that is a multiple of 4);
    // otherwise nothing, with error set to a sentence that names the size asked for.
    static std::optional<QSize> video(QSize size, std::string& error);
    // "WIDTHxHEIGHT" (x, X or ×, no spaces or signs) as a size; nothing, with error set, for text
    // of another form. The size itself is not checked.
    static std::optional<QSize> parse(std::string_view text, std::string& error);
    // parse followed by picture or video.
    static std::optional<QSize> parsePicture(std::string_view text, std::string& error);
    static std::optional<QSize> parseVideo(std::string_view text, std::string& error);

    static std::string text(QSize size);

private:
    static std::optional<QSize> checked(QSize size, QSize maximum, std::string& error);
};
