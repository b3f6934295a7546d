#include "PlistCodec.h"

#include "BinaryPlistGuard.h"
#include "XmlIntegerNormaliser.h"
#include "XmlPlistGuard.h"

#include <cstdint>
#include <cstdlib>
#include <limits>
#include <plist/plist.h>
#include <vector>

namespace {

struct PlistFree {
    void operator()(void* node) const { plist_free(node); }
};
using PlistNode = std::unique_ptr<void, PlistFree>;

constexpr std::string_view kBinaryMagic = "bplist";

// A written file must stay readable: no more elements, and no more bytes, than a read accepts.
bool fitsOneFile(std::size_t elementCount, std::size_t payloadBytes) {
    return elementCount < PlistLimits::kMaxElements && payloadBytes <= PlistLimits::kMaxFileBytes;
}

std::int32_t penNumber(plist_t node) {
    std::uint64_t raw = 0;
    plist_get_uint_val(node, &raw);
    // libplist keeps integers past the signed 64-bit range (large XML values, 128-bit binary
    // ones) as 64-bit patterns of another width; only a comparison with a plain node shows it.
    const PlistNode plain(plist_new_uint(raw));
    if (!plist_compare_node_value(node, plain.get()))
        return 0;
    const auto value = static_cast<std::int64_t>(raw);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return 0;
    return static_cast<std::int32_t>(value);
}

StrokeBytes strokeBytes(plist_t node) {
    std::uint64_t length = 0;
    const char* data = plist_get_data_ptr(node, &length);
    if (data == nullptr || length == 0)
        return StrokeBytes();
    const auto* first = reinterpret_cast<const std::uint8_t*>(data);
    return StrokeBytes(std::vector<std::uint8_t>(first, first + length));
}

ApplicationData::Element elementOf(plist_t node) {
    switch (plist_get_node_type(node)) {
    case PLIST_DATA:
        return strokeBytes(node);
    case PLIST_UINT:
        return penNumber(node);
    default:
        return ApplicationData::OtherKind{};
    }
}

// Walked with an iterator, never by index: in an array built by libplist 2.2's binary reader, an
// item is found by index by walking from the first, so indexing each in turn is quadratic.
ApplicationData elementsOf(plist_t array) {
    ApplicationData data;
    data.elements.reserve(plist_array_get_size(array));
    plist_array_iter raw = nullptr;
    plist_array_new_iter(array, &raw);
    const std::unique_ptr<void, decltype(&std::free)> iter(raw, &std::free);
    for (plist_t item = nullptr;;) {
        plist_array_next_item(array, iter.get(), &item);
        if (item == nullptr)
            break;
        data.elements.push_back(elementOf(item));
    }
    return data;
}

// Judges the bytes before libplist reads them; XML that passes has its integers made plain.
PlistVerdict guarded(std::string& bytes, bool isBinary) {
    if (isBinary)
        return BinaryPlistGuard::check(bytes).verdict;
    const XmlPlistGuard::Result found = XmlPlistGuard::check(bytes);
    if (found.verdict == PlistVerdict::Accepted)
        XmlIntegerNormaliser::normalise(bytes, found);
    return found.verdict;
}

} // namespace

void PlistCodec::Xml::Free::operator()(char* text) const {
    plist_to_xml_free(text);
}

std::optional<PlistCodec::Xml> PlistCodec::toXml(const PathList& paths) {
    std::size_t payloadBytes = 0;
    for (const StrokeBytes& stroke : paths)
        payloadBytes += stroke.byteCount();
    if (!fitsOneFile(paths.size(), payloadBytes))
        return std::nullopt;
    const PlistNode root(plist_new_array());
    for (const StrokeBytes& stroke : paths) {
        const auto bytes = stroke.bytes();
        const char* data = bytes.empty() ? "" : reinterpret_cast<const char*>(bytes.data());
        plist_array_append_item(root.get(), plist_new_data(data, bytes.size()));
    }
    return serialised(root.get());
}

std::optional<PlistCodec::Xml> PlistCodec::toXml(const ColorList& colors) {
    if (!fitsOneFile(colors.size(), 0))
        return std::nullopt;
    const PlistNode root(plist_new_array());
    for (const std::int32_t pen : colors) {
        // Widened as a signed value, so a negative pen number is written with its sign.
        const auto bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(pen));
        plist_array_append_item(root.get(), plist_new_uint(bits));
    }
    return serialised(root.get());
}

std::optional<PlistCodec::Xml> PlistCodec::serialised(void* root) {
    char* text = nullptr;
    std::uint32_t length = 0;
    plist_to_xml(root, &text, &length);
    if (text == nullptr)
        return std::nullopt;
    Xml xml(text, length);
    if (length > PlistLimits::kMaxFileBytes)
        return std::nullopt;
    return xml;
}

PlistCodec::Decoded PlistCodec::fromBytes(std::string bytes) {
    Decoded decoded;
    if (bytes.size() > PlistLimits::kMaxFileBytes) {
        decoded.verdict = PlistVerdict::TooLarge;
        return decoded;
    }
    const bool isBinary = bytes.starts_with(kBinaryMagic);
    decoded.verdict = guarded(bytes, isBinary);
    if (decoded.verdict != PlistVerdict::Accepted)
        return decoded;
    plist_t parsed = nullptr;
    const auto length = static_cast<std::uint32_t>(bytes.size());
    if (isBinary)
        plist_from_bin(bytes.data(), length, &parsed);
    else
        plist_from_xml(bytes.data(), length, &parsed);
    const PlistNode root(parsed);
    // The text is no longer needed; let it go before the elements are copied out.
    std::string().swap(bytes);
    if (!root || plist_get_node_type(root.get()) != PLIST_ARRAY) {
        decoded.verdict = PlistVerdict::Unparsable;
        return decoded;
    }
    decoded.data = elementsOf(root.get());
    return decoded;
}
