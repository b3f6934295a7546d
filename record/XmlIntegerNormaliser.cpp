#include "XmlIntegerNormaliser.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <cstdint>
#include <iterator>

namespace {

constexpr std::string_view kSpace = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// An optionally signed decimal that fits 32 bits; anything else is not a pen number.
bool parsePenNumber(std::string_view text, std::int32_t& value) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() < '0' || text.front() > '9')
            return false;
    }
    const char* last = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), last, value);
    return error == std::errc() && ptr == last;
}

} // namespace

void XmlIntegerNormaliser::normalise(std::string& text, const XmlPlistGuard::Result& found) {
    std::string number;
    auto piece = found.integerPieces.begin();
    for (const XmlPlistGuard::Integer& integer : found.integers) {
        number.clear();
        for (std::uint32_t i = 0; i < integer.pieceCount; ++i, ++piece)
            number.append(text, piece->begin, piece->end - piece->begin);
        rewrite(text, integer.region, number);
    }
}

// The region is blanked and the plain number written at its start.
void XmlIntegerNormaliser::rewrite(std::string& text, XmlPlistGuard::Span region,
                                   std::string_view number) {
    if (region.end <= region.begin)
        return; // no text: libplist reads 0
    std::int32_t value = 0;
    if (!parsePenNumber(trimmed(number), value))
        value = 0;
    char digits[16];
    const char* last = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
    const auto first = text.begin() + region.begin;
    std::fill(first, text.begin() + region.end, ' ');
    // The digits, or a lone 0, came out of this non-empty region, so their plain form fits.
    assert(static_cast<std::size_t>(last - digits) <= region.end - region.begin);
    std::copy(std::cbegin(digits), last, first);
}
