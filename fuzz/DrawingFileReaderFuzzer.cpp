// The drawing-file reader on arbitrary bytes, XML or binary: the bytes become a file in a
// documents directory and are read as the board reads its drawing and colour files. Nothing may
// bring the reader down (the sanitizers watch), and three invariants must hold:
//  - whatever a guard lets through, the tree libplist builds from it nests no deeper and holds no
//    more nodes than the guard counted (the guards' whole point: libplist recurses per level);
//  - both conversions keep one entry per element of the root array;
//  - the converted lists, written back as the board writes them, read back equal.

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

void checkRoundTrip(const PathList& paths) {
    std::size_t payload = 0;
    for (const StrokeBytes& stroke : paths)
        payload += stroke.byteCount();
    if (payload > kRoundTripPayloadBytes)
        return;
    FUZZ_CHECK(files().writeApplicationDataToFile(paths, kPathsName));
    const std::optional<ApplicationData> again = files().applicationDataFromFile(kPathsName);
    FUZZ_CHECK(again);
    FUZZ_CHECK(std::ranges::all_of(again->elements, [](const ApplicationData::Element& element) {
        return std::holds_alternative<StrokeBytes>(element);
    }));
    FUZZ_CHECK(again->toPathList() == paths);
}

void checkRoundTrip(const ColorList& colours) {
    FUZZ_CHECK(files().writeApplicationDataToFile(colours, kColoursName));
    const std::optional<ApplicationData> again = files().applicationDataFromFile(kColoursName);
    FUZZ_CHECK(again);
    FUZZ_CHECK(std::ranges::all_of(again->elements, [](const ApplicationData::Element& element) {
        return std::holds_alternative<std::int32_t>(element);
    }));
    FUZZ_CHECK(again->toColorList() == colours);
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
