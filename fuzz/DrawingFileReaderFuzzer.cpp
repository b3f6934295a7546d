// The drawing-file reader on arbitrary bytes, XML or binary: the bytes become a file in a
// documents directory and are read as the board reads its drawing and colour files. Nothing may
// bring the reader down (the sanitizers watch), and three invariants must hold:
//  - whatever a guard lets through, the tree libplist builds from it nests no deeper and holds no
//    more nodes than the guard counted (the guards' whole point: libplist recurses per level);
//  - both conversions keep one entry per element of the root array;
//  - the converted lists, written back as the board writes them, read back equal (slice by
//    slice), and one file holds each.

#include "ApplicationData.h"
#include "BinaryPlistGuard.h"
#include "DrawingFiles.h"
#include "FuzzSupport.h"
#include "PlistLimits.h"
#include "PlistShape.h"
#include "XmlIntegerNormaliser.h"
#include "XmlPlistGuard.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <plist/plist.h>
#include <string>
#include <string_view>
#include <variant>

namespace {

constexpr std::string_view kInputName = "input";
constexpr std::string_view kPathsName = "paths";
constexpr std::string_view kColoursName = "colours";

// Path lists up to this many payload bytes are written back and compared; their XML stays well
// below the 64 MiB a file may hold, so the write must succeed. Larger ones (only binary files
// with shared data objects reach them) would cost seconds an input and are not written.
constexpr std::size_t kRoundTripPayloadBytes = std::size_t{16} << 20;

// Lists are written back and read again in slices of at most this many elements. libplist 2.2
// grows the index of an array it builds or reads from XML 128 entries at a time, and
// AddressSanitizer's realloc always copies, so writing or reading one array takes time quadratic
// in its length (minutes for a million elements). The writer and the reader take each element on
// its own, so the slices' round trips are the whole list's, in linear time.
constexpr std::size_t kSliceElements = 4096;

struct PlistFree {
    void operator()(void* node) const { plist_free(node); }
};
using PlistNode = std::unique_ptr<void, PlistFree>;

const DrawingFiles& files() {
    static const DrawingFiles made([] { return std::optional(fuzz::documents()); });
    return made;
}

void checkGuardBounds(std::string bytes) {
    const auto length = static_cast<std::uint32_t>(bytes.size());
    plist_t parsed = nullptr;
    if (bytes.starts_with("bplist")) {
        const BinaryPlistGuard::Result result = BinaryPlistGuard::check(bytes);
        if (result.verdict != PlistVerdict::Accepted)
            return;
        plist_from_bin(bytes.data(), length, &parsed);
        const PlistNode root(parsed);
        if (!root)
            return;
        const PlistShape shape = shapeOf(root.get(), true);
        FUZZ_CHECK(shape.depth <= result.depth);
        FUZZ_CHECK(shape.nodes <= result.elements);
        return;
    }
    const XmlPlistGuard::Result result = XmlPlistGuard::check(bytes);
    if (result.verdict != PlistVerdict::Accepted)
        return;
    XmlIntegerNormaliser::normalise(bytes, result);
    plist_from_xml(bytes.data(), length, &parsed);
    const PlistNode root(parsed);
    if (!root)
        return;
    const PlistShape shape = shapeOf(root.get(), false);
    FUZZ_CHECK(shape.depth <= result.depth);
    FUZZ_CHECK(shape.nodes <= result.elements);
}

std::uintmax_t xmlBytesOf(std::string_view name) {
    return std::filesystem::file_size(fuzz::documents() / name);
}

// The XML a written file holds besides its elements (declaration, document type, plist and array
// tags): a file of two elements holds it once, two files of one element each hold it twice.
template <typename List> std::uintmax_t wrapperBytes(std::string_view name) {
    std::uintmax_t sizes[2] = {};
    for (const std::size_t count : {1, 2}) {
        FUZZ_CHECK(files().writeApplicationDataToFile(List(count), name));
        sizes[count - 1] = xmlBytesOf(name);
    }
    return 2 * sizes[0] - sizes[1];
}

// Each slice of the list, written back as the board writes a list, reads back equal and of the
// element kind it was written as; and one file holds the whole list's XML, which is the slices'
// less the wrapper each slice repeats.
template <typename List, typename Element>
void checkRoundTrip(const List& list, std::string_view name,
                    List (ApplicationData::*converted)() const) {
    std::uintmax_t wholeXmlBytes = 0;
    std::size_t first = 0;
    do {
        const std::size_t end = std::min(list.size(), first + kSliceElements);
        const List slice(list.begin() + static_cast<std::ptrdiff_t>(first),
                         list.begin() + static_cast<std::ptrdiff_t>(end));
        FUZZ_CHECK(files().writeApplicationDataToFile(slice, name));
        wholeXmlBytes += xmlBytesOf(name);
        const std::optional<ApplicationData> again = files().applicationDataFromFile(name);
        FUZZ_CHECK(again);
        FUZZ_CHECK(
            std::ranges::all_of(again->elements, [](const ApplicationData::Element& element) {
                return std::holds_alternative<Element>(element);
            }));
        FUZZ_CHECK(std::invoke(converted, *again) == slice);
        first = end;
    } while (first < list.size());
    const std::size_t slices = (list.size() + kSliceElements - 1) / kSliceElements;
    if (slices > 1)
        wholeXmlBytes -= (slices - 1) * wrapperBytes<List>(name);
    FUZZ_CHECK(wholeXmlBytes <= PlistLimits::kMaxFileBytes);
}

void checkRoundTrip(const PathList& paths) {
    std::size_t payload = 0;
    for (const StrokeBytes& stroke : paths)
        payload += stroke.byteCount();
    if (payload > kRoundTripPayloadBytes)
        return;
    checkRoundTrip<PathList, StrokeBytes>(paths, kPathsName, &ApplicationData::toPathList);
}

void checkRoundTrip(const ColorList& colours) {
    checkRoundTrip<ColorList, std::int32_t>(colours, kColoursName, &ApplicationData::toColorList);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    fuzz::writeDocument(kInputName, bytes);

    const std::optional<ApplicationData> read = files().applicationDataFromFile(kInputName);
    checkGuardBounds(std::string(bytes));
    if (!read)
        return 0;

    FUZZ_CHECK(read->elements.size() < PlistLimits::kMaxElements);
    const PathList paths = read->toPathList();
    const ColorList colours = read->toColorList();
    FUZZ_CHECK(paths.size() == read->elements.size());
    FUZZ_CHECK(colours.size() == read->elements.size());
    checkRoundTrip(paths);
    checkRoundTrip(colours);
    return 0;
}
