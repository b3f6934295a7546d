#include "ExportSize.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace {

// More digits than this cannot be a size within the bounds, and never overflow an int.
constexpr std::size_t kMaxDigits = 6;

std::optional<int> parseSide(std::string_view digits) {
    // from_chars would take a minus sign.
    const bool onlyDigits =
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (digits.empty() || digits.size() > kMaxDigits || !onlyDigits)
        return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// Where the separator starts and how long it is, or nothing.
std::optional<std::pair<std::size_t, std::size_t>> findSeparator(std::string_view text) {
    constexpr std::array<std::string_view, 3> kSeparators{"x", "X", "\u00d7"};
    for (const std::string_view separator : kSeparators)
        if (const auto at = text.find(separator); at != std::string_view::npos)
            return std::pair{at, separator.size()};
    return std::nullopt;
}

// The text as an error quotes it: long text is cut, so that the sentence stays readable.
std::string quoted(std::string_view text) {
    constexpr std::size_t kMaxQuoted = 40;
    std::string shown(text.substr(0, kMaxQuoted));
    if (text.size() > kMaxQuoted)
        shown += "…";
    return "“" + shown + "”";
}

} // namespace

std::string ExportSize::text(QSize size) {
    return std::to_string(size.width()) + " \u00d7 " + std::to_string(size.height());
}

Expected<QSize> ExportSize::picture(QSize size) {
    return checked(size, kMaximum);
}

Expected<QSize> ExportSize::checked(QSize size, QSize maximum) {
    const bool inBounds = size.width() >= kMinimum.width() && size.height() >= kMinimum.height() &&
                          size.width() <= maximum.width() && size.height() <= maximum.height();
    if (!inBounds)
        return Failure::because(Failure::Reason::SizeOutOfRange, {text(size), text(maximum)});
    // Both sides are at most 5760, so the products fit an int.
    if (size.width() * 3 != size.height() * 2)
        return Failure::because(Failure::Reason::SizeNotBoardShape, {text(size)});
    return size;
}

Expected<QSize> ExportSize::video(QSize size) {
    Expected<QSize> possible = checked(size, kMaximumVideo);
    if (possible.failed())
        return possible;
    // Of the board's shape, the width is even; the height is even too when the width is a
    // multiple of 4, and the sizes either side of the asked one are the nearest that are.
    if (size.height() % 2 != 0)
        return Failure::because(Failure::Reason::VideoSizeOdd,
                                {text(size), text(size - QSize(2, 3)), text(size + QSize(2, 3))});
    return size;
}

Expected<QSize> ExportSize::parse(std::string_view text) {
    const auto separator = findSeparator(text);
    std::optional<int> width;
    std::optional<int> height;
    if (separator) {
        width = parseSide(text.substr(0, separator->first));
        height = parseSide(text.substr(separator->first + separator->second));
    }
    if (!width || !height)
        return Failure::because(Failure::Reason::NotASize, {quoted(text)});
    return QSize(*width, *height);
}

Expected<QSize> ExportSize::parsePicture(std::string_view text) {
    Expected<QSize> size = parse(text);
    return size.failed() ? size : picture(size.value());
}

Expected<QSize> ExportSize::parseVideo(std::string_view text) {
    Expected<QSize> size = parse(text);
    return size.failed() ? size : video(size.value());
}
