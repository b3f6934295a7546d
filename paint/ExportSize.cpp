#include "ExportSize.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <charconv>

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

std::optional<QSize> ExportSize::picture(QSize size, std::string& error) {
    return checked(size, kMaximum, error);
}

std::optional<QSize> ExportSize::checked(QSize size, QSize maximum, std::string& error) {
    const bool inBounds = size.width() >= kMinimum.width() && size.height() >= kMinimum.height() &&
                          size.width() <= maximum.width() && size.height() <= maximum.height();
    if (!inBounds) {
        error = QCoreApplication::translate(
                    "ExportSize", "A size of %1 is not possible: it must be from %2 to %3.")
                    .arg(QString::fromStdString(text(size)), QString::fromStdString(text(kMinimum)),
                         QString::fromStdString(text(maximum)))
                    .toStdString();
        return std::nullopt;
    }
    // Both sides are at most 5760, so the products fit an int.
    if (size.width() * 3 != size.height() * 2) {
        error = QCoreApplication::translate("ExportSize",
                                            "A size of %1 is not possible: the height must be one "
                                            "and a half times the width, as the board's %2.")
                    .arg(QString::fromStdString(text(size)), QString::fromStdString(text(kMinimum)))
                    .toStdString();
        return std::nullopt;
    }
    error.clear();
    return size;
}

std::optional<QSize> ExportSize::video(QSize size, std::string& error) {
    const auto possible = checked(size, kMaximumVideo, error);
    if (!possible)
        return std::nullopt;
    // Of the board's shape, the width is even; the height is even too when the width is a
    // multiple of 4, and the sizes either side of the asked one are the nearest that are.
    if (size.height() % 2 != 0) {
        error = QCoreApplication::translate("ExportSize",
                                            "A video of %1 is not possible: a video needs even "
                                            "sides, so its width must be a multiple of 4, as "
                                            "%2 or %3.")
                    .arg(QString::fromStdString(text(size)),
                         QString::fromStdString(text(size - QSize(2, 3))),
                         QString::fromStdString(text(size + QSize(2, 3))))
                    .toStdString();
        return std::nullopt;
    }
    return size;
}

std::optional<QSize> ExportSize::parse(std::string_view text, std::string& error) {
    const auto separator = findSeparator(text);
    std::optional<int> width;
    std::optional<int> height;
    if (separator) {
        width = parseSide(text.substr(0, separator->first));
        height = parseSide(text.substr(separator->first + separator->second));
    }
    if (!width || !height) {
        error = QCoreApplication::translate("ExportSize",
                                            "%1 is not a size: write the width and the height in "
                                            "pixels with an x between them, as 1280x1920.")
                    .arg(QString::fromStdString(quoted(text)))
                    .toStdString();
        return std::nullopt;
    }
    error.clear();
    return QSize(*width, *height);
}

std::optional<QSize> ExportSize::parsePicture(std::string_view text, std::string& error) {
    const auto size = parse(text, error);
    return size ? picture(*size, error) : std::nullopt;
}

std::optional<QSize> ExportSize::parseVideo(std::string_view text, std::string& error) {
    const auto size = parse(text, error);
    return size ? video(*size, error) : std::nullopt;
}
