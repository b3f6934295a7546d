/*
 * Measures what a binary property list would expand to, and refuses it when it is malformed or
 * exceeds a limit. The trailer is validated first, since all later index and offset arithmetic
 * relies on it. The walk is then depth-first over an explicit stack, path_, so the file's nesting
 * never becomes recursion here. Each object is located and bounds-checked before its cost joins
 * its parent's, and a finished container's total is remembered in done_, so a shared one is
 * counted per reference but walked once.
 */
#include "BinaryPlistGuard.h"

#include <algorithm>
#include <limits>

namespace {

constexpr std::string_view kMagic = "bplist00";
constexpr std::uint64_t kTrailerBytes = 32;

enum Marker : std::uint8_t {
    kSingleton = 0x00,
    kInteger = 0x10,
    kReal = 0x20,
    kDate = 0x30,
    kData = 0x40,
    kAsciiString = 0x50,
    kUnicodeString = 0x60,
    kUid = 0x80,
    kArray = 0xA0,
    kSet = 0xC0,
    kDict = 0xD0,
};

// For these kinds a low nibble of 0x0F means that the size follows as an integer object. For the
// others the nibble itself fixes the width.
bool hasSizeAfterMarker(std::uint8_t type) {
    return type == kData || type == kAsciiString || type == kUnicodeString || type == kArray ||
           type == kSet || type == kDict;
}

bool multiplyFits(std::uint64_t a, std::uint64_t b, std::uint64_t& product) {
    return !__builtin_mul_overflow(a, b, &product);
}

// A big-endian number of `size` bytes; of a longer field only the last eight count, as in libplist.
std::uint64_t readNumber(std::string_view bytes, std::uint64_t at, std::uint64_t size) {
    // A 16-byte field at 100 is read from 108, which keeps the shifts below within 64 bits.
    if (size > 8) {
        at += size - 8;
        size = 8;
    }
    std::uint64_t value = 0;
    for (std::uint64_t i = 0; i < size; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

} // namespace

BinaryPlistGuard::Result BinaryPlistGuard::check(std::string_view bytes) {
    const std::optional<Trailer> trailer = readTrailer(bytes);
    if (!trailer)
        return {};
    return BinaryPlistGuard(bytes, *trailer).run();
}

BinaryPlistGuard::BinaryPlistGuard(std::string_view bytes, const Trailer& trailer)
    : bytes_(bytes), trailer_(trailer) {}

// The same checks libplist makes of the trailer before it reads any object.
std::optional<BinaryPlistGuard::Trailer> BinaryPlistGuard::readTrailer(std::string_view bytes) {
    // The least size is 8 + 32 = 40 bytes, so the subtraction below cannot wrap.
    if (bytes.size() < kMagic.size() + kTrailerBytes || !bytes.starts_with(kMagic))
        return std::nullopt;
    const std::uint64_t trailerAt = bytes.size() - kTrailerBytes;
    Trailer trailer;
    trailer.offsetSize = static_cast<std::uint8_t>(bytes[trailerAt + 6]);
    trailer.refSize = static_cast<std::uint8_t>(bytes[trailerAt + 7]);
    trailer.objectCount = readNumber(bytes, trailerAt + 8, 8);
    trailer.rootIndex = readNumber(bytes, trailerAt + 16, 8);
    trailer.tableOffset = readNumber(bytes, trailerAt + 24, 8);
    // The table has to lie between the magic and the trailer. Three objects with two-byte offsets
    // need 6 bytes there. As the whole table is known to fit, objectAt can compute an entry's
    // position without checking it again.
    std::uint64_t tableBytes = 0;
    // libplist keeps object indices in 32 bits.
    if (trailer.objectCount == 0 ||
        trailer.objectCount > std::numeric_limits<std::uint32_t>::max() ||
        trailer.offsetSize == 0 || trailer.refSize == 0 ||
        trailer.rootIndex >= trailer.objectCount || trailer.tableOffset < kMagic.size() ||
        trailer.tableOffset >= trailerAt ||
        !multiplyFits(trailer.objectCount, trailer.offsetSize, tableBytes) ||
        tableBytes > trailerAt - trailer.tableOffset)
        return std::nullopt;
    return trailer;
}

// Objects must end before the offset table. Subtracting instead of adding keeps a huge size from
// wrapping: with the table at 100, ten bytes at 90 fit and eleven do not.
bool BinaryPlistGuard::fits(std::uint64_t at, std::uint64_t size) const {
    return at <= trailer_.tableOffset && size <= trailer_.tableOffset - at;
}

// The index must be below objectCount, which enter checks first.
std::optional<BinaryPlistGuard::Object> BinaryPlistGuard::objectAt(std::uint64_t index) const {
    const std::uint64_t entryAt = trailer_.tableOffset + index * trailer_.offsetSize;
    const std::uint64_t offset = readNumber(bytes_, entryAt, trailer_.offsetSize);
    if (offset >= trailer_.tableOffset)
        return std::nullopt;
    const auto marker = static_cast<std::uint8_t>(bytes_[offset]);
    const auto type = static_cast<std::uint8_t>(marker & 0xF0);
    std::uint64_t size = marker & 0x0F;
    std::uint64_t at = offset + 1;
    // The bytes 4F 10 C8 are data with a one-byte length: the size becomes 200 and the content
    // starts at offset + 3.
    if (size == 0x0F && hasSizeAfterMarker(type)) {
        // The length follows as an integer object; `at` is at most the table offset, in bounds.
        const auto lengthMarker = static_cast<std::uint8_t>(bytes_[at]);
        if ((lengthMarker & 0xF0) != kInteger)
            return std::nullopt;
        const std::uint64_t lengthBytes = std::uint64_t{1} << (lengthMarker & 0x0F);
        ++at;
        if (!fits(at, lengthBytes))
            return std::nullopt;
        size = readNumber(bytes_, at, lengthBytes);
        at += lengthBytes;
    }
    return sizedObject(type, at, size);
}

std::optional<BinaryPlistGuard::Object>
BinaryPlistGuard::sizedObject(std::uint8_t type, std::uint64_t at, std::uint64_t size) const {
    Object object;
    std::uint64_t refBytes = 0;
    switch (type) {
    case kSingleton: // false and true; libplist reads no null or fill object
        if (size == 0x08 || size == 0x09)
            return object;
        return std::nullopt;
    case kInteger: {
        // The nibble is an exponent: 0x12 is an integer of 1 << 2 = 4 bytes. Nibbles above 4 give
        // widths that are refused.
        const std::uint64_t width = std::uint64_t{1} << size;
        if (!fits(at, width) ||
            (width != 1 && width != 2 && width != 4 && width != 8 && width != 16))
            return std::nullopt;
        return object;
    }
    case kReal: {
        const std::uint64_t width = std::uint64_t{1} << size;
        if (!fits(at, width) || (width != 4 && width != 8))
            return std::nullopt;
        return object;
    }
    case kDate:
        if (size != 3 || !fits(at, 8))
            return std::nullopt;
        return object;
    case kData:
    case kAsciiString:
        if (!fits(at, size))
            return std::nullopt;
        object.payloadBytes = size + 1;
        return object;
    // The size counts two-byte units. Holding it to half the table offset first keeps size * 2
    // from wrapping. An empty string is refused, and ten units cost 4 * 11 = 44 bytes.
    case kUnicodeString:
        // libplist turns UTF-16 into UTF-8 in a buffer of four bytes per unit.
        if (size == 0 || size > trailer_.tableOffset / 2 || !fits(at, size * 2))
            return std::nullopt;
        object.payloadBytes = 4 * (size + 1);
        return object;
    // The nibble is one less than the width, so 0x81 is followed by two bytes.
    case kUid:
        if (!fits(at, size + 1) ||
            readNumber(bytes_, at, size + 1) > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
        return object;
    case kArray:
    case kSet:
    case kDict:
        // Three dictionary pairs with two-byte references give a refCount of 6 and take 12 bytes.
        object.isContainer = true;
        object.refsOffset = at;
        // A dictionary lists its keys' references, then its values'.
        if (!multiplyFits(size, type == kDict ? 2 : 1, object.refCount) ||
            !multiplyFits(object.refCount, trailer_.refSize, refBytes) || !fits(at, refBytes))
            return std::nullopt;
        return object;
    default:
        return std::nullopt;
    }
}

// Each turn either enters the next reference of the innermost container or, when none is left,
// closes that container and adds its total to its parent's. Any verdict but Accepted ends the walk
// and leaves depth and elements at 0.
BinaryPlistGuard::Result BinaryPlistGuard::run() {
    Result result;
    PlistVerdict verdict = enter(trailer_.rootIndex);
    if (verdict == PlistVerdict::Accepted && path_.empty()) {
        // A root that is not a container: readable, if of no use to a drawing.
        result = {PlistVerdict::Accepted, 0, 1};
        return result;
    }
    Cost rootCost;
    while (verdict == PlistVerdict::Accepted && !path_.empty()) {
        Frame& top = path_.back();
        if (top.nextRef < top.object.refCount) {
            const std::uint64_t index = readNumber(
                bytes_, top.object.refsOffset + top.nextRef * trailer_.refSize, trailer_.refSize);
            // Advanced before enter, which may push onto path_ and so leave top dangling.
            ++top.nextRef;
            verdict = enter(index);
            continue;
        }
        // Copied before pop_back destroys the frame. Leaves have depth 0, so an array of leaves
        // gets 1 and an array holding that one gets 2.
        Cost cost = top.cost;
        cost.depth += 1;
        done_[top.index] = cost;
        path_.pop_back();
        if (path_.empty())
            rootCost = cost;
        else
            verdict = add(path_.back().cost, cost);
    }
    if (verdict != PlistVerdict::Accepted) {
        result.verdict = verdict;
        return result;
    }
    result.verdict = PlistVerdict::Accepted;
    result.depth = rootCost.depth;
    result.elements = rootCost.elements;
    return result;
}

// Takes in the object at `index`: a leaf counts at once towards its parent, a container becomes
// the new innermost frame unless it was walked before.
PlistVerdict BinaryPlistGuard::enter(std::uint64_t index) {
    if (index >= trailer_.objectCount)
        return PlistVerdict::Unparsable;
    // A hit means that some container was finished while another is still open, so path_ is not
    // empty here. Ten references to an array worth 1000 elements add 10000 without walking it
    // again.
    if (const auto found = done_.find(index); found != done_.end())
        return add(path_.back().cost, found->second);
    const std::optional<Object> object = objectAt(index);
    if (!object)
        return PlistVerdict::Unparsable;
    const Cost own{1, object->payloadBytes, 0};
    if (!object->isContainer)
        return path_.empty() ? PlistVerdict::Accepted : add(path_.back().cost, own);
    // libplist refuses an object that contains itself.
    if (std::ranges::any_of(path_, [index](const Frame& frame) { return frame.index == index; }))
        return PlistVerdict::Unparsable;
    // Only containers occupy path_, so a leaf inside the deepest one allowed is still accepted.
    if (path_.size() >= PlistLimits::kMaxDepth)
        return PlistVerdict::TooDeep;
    if (done_.size() >= PlistLimits::kMaxElements)
        return PlistVerdict::TooManyElements;
    path_.push_back(Frame{index, *object, 0, own});
    return PlistVerdict::Accepted;
}

// Elements and bytes add up over siblings, while depth takes the deepest: siblings of depth 1 and
// 3 give 3.
PlistVerdict BinaryPlistGuard::add(Cost& total, const Cost& part) const {
    // Both sums stay within their limits before adding, so neither can overflow.
    total.elements += part.elements;
    total.bytes += part.bytes;
    total.depth = std::max(total.depth, part.depth);
    if (total.elements > PlistLimits::kMaxElements)
        return PlistVerdict::TooManyElements;
    if (total.bytes > PlistLimits::kMaxExpandedBytes)
        return PlistVerdict::TooCostly;
    return PlistVerdict::Accepted;
}
