#pragma once

// The sizes a picture or a video of the drawing may be exported at, shared by the window and the
// command line: the board's 2:3 shape exactly, from the board's own 320 x 480 up to 3840 x 5760.
// Videos also need even sides, which their encoders ask for, and stop at 2560 x 3840: sides
// beyond 4096 pixels are more than browsers' and players' decoders take.

#include "Expected.h"

#include <QSize>
#include <string>
#include <string_view>

class ExportSize {
public:
    static constexpr QSize kMinimum{320, 480};
    static constexpr QSize kMaximum{3840, 5760};
    static constexpr QSize kMaximumVideo{2560, 3840};
    static constexpr QSize kDefaultPicture{1280, 1920};
    static constexpr QSize kDefaultVideo{720, 1080};

    // The size when a picture can have it (width * 3 == height * 2, within the bounds); otherwise
    // why not: SizeOutOfRange or SizeNotBoardShape, with the size asked.
    static Expected<QSize> picture(QSize size);
    // A picture's size up to kMaximumVideo with even sides (a width that is a multiple of 4);
    // otherwise why not (VideoSizeOdd names the nearest sizes that are possible).
    static Expected<QSize> video(QSize size);
    // "WIDTHxHEIGHT" (x, X or ×, no spaces or signs) as a size; NotASize, with the text quoted
    // and cut, for text of another form. The size itself is not checked.
    static Expected<QSize> parse(std::string_view text);
    // parse followed by picture or video.
    static Expected<QSize> parsePicture(std::string_view text);
    static Expected<QSize> parseVideo(std::string_view text);

    // "WIDTH × HEIGHT", as the dialogs and the sentences about sizes show it.
    static std::string text(QSize size);

private:
    static Expected<QSize> checked(QSize size, QSize maximum);
};
