// The binary guard must follow a file's object graph as libplist 2.2 will: each row that libplist
// can safely parse is parsed too, and both must agree on the outcome, the nesting and the nodes.

#include "BinaryPlistGuard.h"

#include "BinaryPlistBuilder.h"
#include "PlistShape.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Builder = BinaryPlistBuilder;

// Lets a smart pointer own a plist tree. plist_free releases a node together with its children, so
// only the root may be wrapped.
struct PlistFree {
    void operator()(void* node) const { plist_free(node); }
};
using PlistNode = std::unique_ptr<void, PlistFree>;

// An empty result means libplist refused the bytes. The root starts as null and is the only sign
// of failure looked at, so it must be initialised before the call.
PlistNode parsed(const std::string& bytes) {
    plist_t root = nullptr;
    plist_from_bin(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &root);
    return PlistNode(root);
}

// One file and what the guard must say of it. Depth and elements are compared only for Accepted
// rows, so refused rows leave them at zero.
struct Row {
    const char* name;
    // Builds the bytes only when the row runs, so the large files are not all held in memory at
    // once.
    std::function<std::string()> file;
    PlistVerdict verdict;
    // Levels of containers: 0 for a lone integer, 1 for a flat array.
    std::size_t depth = 0;
    // Nodes in the expanded tree, root included, with a shared object counted again for each
    // reference to it.
    std::uint64_t elements = 0;
};

// The root array is object 0 and the strokes are objects 1 to 3, so 4 is the first root index out
// of range. The stroke lengths 8, 0 and 20 cover a length inside the marker, an empty one, and one
// of 15 or more that needs its own integer object.
std::string threeStrokes(Builder::Layout layout = {}) {
    Builder b;
    b.array({1, 2, 3});
    b.raw(Builder::data("abcdefgh"));
    b.raw(Builder::data(""));
    b.raw(Builder::data(std::string(20, 'x')));
    return b.bytes(layout);
}

std::string oneRoot(std::string encoded) {
    Builder b;
    b.raw(std::move(encoded));
    return b.bytes({});
}

// The encoded object comes last, directly before the offset table, so a length that is too large
// reads on into the table.
std::string arrayOfOne(std::string encoded) {
    Builder b;
    b.array({1});
    b.raw(std::move(encoded));
    return b.bytes({});
}

// Arrays of `fanOut` references each to the next, `levels` deep: few objects, many nodes.
std::string sharedLevels(int levels, int fanOut, std::string leaf) {
    // Object n refers only to object n + 1, and the leaf has index `levels`. Ten levels of eight
    // references make 8^10, over a billion, leaves from just 11 objects.
    Builder b;
    for (int level = 0; level < levels; ++level)
        b.array(std::vector<std::uint64_t>(fanOut, level + 1));
    b.raw(std::move(leaf));
    return b.bytes({});
}

std::string nested(std::size_t depth) {
    Builder b;
    // Writes depth - 1 arrays of one reference, and the empty array after the loop is the
    // innermost level. Comparing i + 1 avoids the unsigned wrap that depth - 1 would give for
    // zero.
    for (std::size_t i = 0; i + 1 < depth; ++i)
        b.array({i + 1});
    b.array({});
    return b.bytes({.refSize = 4, .offsetSize = 4});
}

// A root of `outer` references to one array of `inner` references to one leaf.
std::string twoLevels(std::size_t outer, std::size_t inner) {
    // Expands to 1 + outer + outer * inner nodes. 1023 and 1024 give exactly 1,048,576, or 2^20;
    // an inner count of 1025 gives 1,049,599.
    Builder b;
    b.array(std::vector<std::uint64_t>(outer, 1));
    b.array(std::vector<std::uint64_t>(inner, 2));
    b.raw(Builder::integer(1, 1));
    return b.bytes({});
}

std::vector<Row> rows() {
    using enum PlistVerdict;
    return {
        {"three strokes", [] { return threeStrokes(); }, Accepted, 1, 4},
        {"odd reference and offset sizes",
         [] { return threeStrokes({.refSize = 3, .offsetSize = 5}); }, Accepted, 1, 4},
        {"a shared leaf counts once per reference",
         [] {
             Builder b;
             b.array({1, 1, 1});
             b.raw(Builder::integer(3, 1));
             return b.bytes({});
         },
         Accepted, 1, 4},
        {"a shared array is copied once per reference",
         [] {
             // One root, two copies of the inner array and two leaves in each copy: 1 + 2 + 4 = 7.
             Builder b;
             b.array({1, 1});
             b.array({2, 2});
             b.raw(Builder::data("ab"));
             return b.bytes({});
         },
         Accepted, 2, 7},
        {"a dictionary counts its keys",
         [] {
             // The dictionary, its key, the array and the integer make four nodes; the dictionary
             // and the array each add a level.
             Builder b;
             b.dict({1}, {2});
             b.raw(Builder::ascii("pen"));
             b.array({3});
             b.raw(Builder::integer(5, 2));
             return b.bytes({});
         },
         Accepted, 2, 4},
        {"a long length after the marker",
         [] { return arrayOfOne(Builder::data(std::string(300, 'y'))); }, Accepted, 1, 2},
        {"a length field wider than eight bytes",
         [] {
             // The length 3 is written in 16 bytes, the upper eight of them zero.
             return arrayOfOne(
                 std::string("\x4F\x14").append(Builder::bigEndian(3, 16)).append("abc"));
         },
         Accepted, 1, 2},
        {"a 128-bit integer root", [] { return oneRoot(Builder::integer(7, 16)); }, Accepted, 0, 1},
        {"nesting at the limit", [] { return nested(256); }, Accepted, 256, 256},
        {"nesting past the limit", [] { return nested(257); }, TooDeep},
        {"nodes at the limit", [] { return twoLevels(1023, 1024); }, Accepted, 2, 1u << 20},
        {"nodes past the limit", [] { return twoLevels(1023, 1025); }, TooManyElements},
        {"a shared array explodes", [] { return sharedLevels(10, 8, Builder::data("x")); },
         TooManyElements},
        {"a shared megabyte copied out 200 times",
         [] { return sharedLevels(1, 200, Builder::data(std::string(1 << 20, 'z'))); }, TooCostly},
        {"an array holding itself",
         [] {
             Builder b;
             b.array({0});
             return b.bytes({});
         },
         Unparsable},
        {"two arrays holding each other",
         [] {
             // Neither array names itself, so a check for direct self-reference alone would miss
             // this loop.
             Builder b;
             b.array({1});
             b.array({0});
             return b.bytes({});
         },
         Unparsable},
        {"a reference past the objects",
         [] {
             Builder b;
             b.array({7});
             return b.bytes({});
         },
         Unparsable},
        {"more objects claimed than the table holds",
         [] { return threeStrokes({.claimedObjectCount = 400}); }, Unparsable},
        {"a table outside the file", [] { return threeStrokes({.claimedTableOffset = 1 << 20}); },
         Unparsable},
        {"a root index past the objects", [] { return threeStrokes({.root = 4}); }, Unparsable},
        {"no reference size", [] { return threeStrokes({.refSize = 0}); }, Unparsable},
        {"no offset size", [] { return threeStrokes({.offsetSize = 0}); }, Unparsable},
        {"a null object", [] { return arrayOfOne(std::string(1, '\0')); }, Unparsable},
        {"a 32-byte integer", [] { return arrayOfOne(std::string("\x15").append(32, '\1')); },
         Unparsable},
        {"a two-byte real", [] { return arrayOfOne("\x21\x01\x02"); }, Unparsable},
        {"a date of four bytes", [] { return arrayOfOne("\x32\x01\x02\x03\x04"); }, Unparsable},
        {"an empty UTF-16 string", [] { return arrayOfOne("\x60"); }, Unparsable},
        {"a UID past 32 bits",
         [] { return arrayOfOne(std::string("\x87").append(Builder::bigEndian(~0ull, 8))); },
         Unparsable},
        {"data running into the offset table",
         [] {
             // The marker claims 14 bytes where three follow. The literal is split because a, b
             // and c are hex digits and would otherwise join the escape.
             return arrayOfOne("\x4E"
                               "abc");
         },
         Unparsable},
        {"a length that is not an integer",
         [] {
             // The marker announces an integer object holding the length, but a data marker stands
             // there.
             return arrayOfOne("\x4F\x40"
                               "abc");
         },
         Unparsable},
        {"an unknown marker", [] { return arrayOfOne("\x70\x00"); }, Unparsable},
        {"too short for a trailer", [] { return std::string("bplist00"); }, Unparsable},
        {"another version", [] { return std::string("bplist01").append(threeStrokes().substr(8)); },
         Unparsable},
    };
}

TEST(BinaryPlistGuardTest, FollowsEachGraphAsLibplistDoes) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        const std::string bytes = row.file();
        const BinaryPlistGuard::Result result = BinaryPlistGuard::check(bytes);
        EXPECT_EQ(result.verdict, row.verdict);
        // Here libplist must refuse the file as well, so a guard stricter than libplist fails the
        // row.
        if (row.verdict == PlistVerdict::Unparsable) {
            EXPECT_FALSE(parsed(bytes));
            continue;
        }
        if (row.verdict != PlistVerdict::Accepted)
            continue; // too costly for libplist to be asked
        EXPECT_EQ(result.depth, row.depth);
        EXPECT_EQ(result.elements, row.elements);
        // The guard's own figures are already checked by now; only the comparison with libplist's
        // tree is skipped, as for the row of 2^20 nodes.
        if (row.elements > 100'000)
            continue; // a million nodes take libplist too long under the sanitizers
        const PlistNode root = parsed(bytes);
        // Stops the whole test, later rows included, as there is no tree to measure.
        ASSERT_TRUE(root);
        const PlistShape shape = shapeOf(root.get(), true);
        // The guard was held to these same row values above, so a match here means that guard and
        // libplist agree.
        EXPECT_EQ(shape.depth, row.depth);
        EXPECT_EQ(shape.nodes, row.elements);
    }
}

} // namespace
