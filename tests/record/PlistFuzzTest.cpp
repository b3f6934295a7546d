// Thousands of damaged variants of real drawing files, made by a fixed-seed generator: none may
// bring the reader down (the sanitizers watch), and whenever a guard lets one through, the tree
// libplist builds from it must nest no deeper and hold no more nodes than the guard counted.

#include "BinaryPlistBuilder.h"
#include "BinaryPlistGuard.h"
#include "PlistCodec.h"
#include "PlistShape.h"
#include "XmlIntegerNormaliser.h"
#include "XmlPlistGuard.h"

#include <gtest/gtest.h>
#include <memory>
#include <random>

namespace {

// Lets a unique_ptr own a libplist tree, which must go back through plist_free. A unique_ptr
// doesn't call its deleter on null, so a parse that yields no tree needs no special case.
struct PlistFree {
    void operator()(void* node) const { plist_free(node); }
};
using PlistNode = std::unique_ptr<void, PlistFree>;

// Also sets the floors at the end of both tests: more than 300 readable XML cases (a tenth) and
// more than 150 binary ones (a twentieth).
constexpr int kCases = 3000;

// Whole pieces of markup, since random bytes would seldom spell a tag. Many open something without
// closing it or the reverse, and the long negative number fits no 64-bit integer.
const std::string_view kTokens[] = {"<array>",
                                    "</array>",
                                    "<dict>",
                                    "</dict>",
                                    "<key>k</key>",
                                    "<!--",
                                    "-->",
                                    "<![CDATA[",
                                    "]]>",
                                    "\"",
                                    "<?",
                                    "?>",
                                    "<integer>",
                                    "</integer>",
                                    "&amp;",
                                    "<data>",
                                    "</data>",
                                    "/",
                                    ">",
                                    "<",
                                    "<plist>",
                                    "</plist>",
                                    "<!DOCTYPE x [",
                                    "]>",
                                    "<array/>",
                                    "-99999999999999999999",
                                    "<true/>"};

// One random engine serves a whole test, so each case depends on the draws made before it. To
// reproduce a case, run the loop from its start; one draw more or less in a step changes the cases
// after it.
class Mutator {
public:
    explicit Mutator(std::uint32_t seed) : random_(seed) {}

    // Each step damages the result of the one before, so faults pile up: one or two in a binary
    // file, one to four in XML.
    std::string mutated(std::string text, bool binary) {
        const int steps = pick(1, binary ? 2 : 4);
        for (int i = 0; i < steps; ++i)
            text = step(std::move(text), binary);
        return text;
    }

private:
    // Both ends are included, hence the "- 1" where an index into kTokens is drawn.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
    // May return text.size() itself, which is a valid place to insert and a valid length to cut
    // to, but no index of a byte.
    std::size_t at(const std::string& text) {
        return std::uniform_int_distribution<std::size_t>(0, text.size())(random_);
    }

    // An earlier cut can leave nothing, and text.size() - 1 would then wrap round. An empty text
    // therefore becomes a single token, in a binary case too.
    std::string step(std::string text, bool binary) {
        if (text.empty())
            return std::string(kTokens[pick(0, std::size(kTokens) - 1)]);
        // Pulls a draw of text.size() back to the last byte, so that text[position] stays within
        // the text.
        const std::size_t position = std::min(at(text), text.size() - 1);
        // Binary cases draw 0 to 4 and so never reach the default branch, which inserts an XML
        // token.
        switch (pick(0, binary ? 4 : 5)) {
        case 0:
            text[position] = static_cast<char>(pick(0, 255));
            break;
        case 1:
            // Can only shorten, as at() returns no more than the present length.
            text.resize(at(text));
            break;
        case 2:
            // Near the end, erase removes just the bytes that are left.
            text.erase(position, static_cast<std::size_t>(pick(1, 16)));
            break;
        case 3: {
            // Cut to what follows the position: with 100 bytes and position 90, at most 10 are
            // copied. The copy may land anywhere, inside its own source too, since substr has
            // already taken it out.
            const std::size_t length = std::min<std::size_t>(pick(1, 64), text.size() - position);
            text.insert(at(text), text.substr(position, length));
            break;
        }
        case 4:
            // In a binary file, the trailer is where a single byte does the most damage.
            if (binary && text.size() >= 32)
                text[text.size() - 1 - static_cast<std::size_t>(pick(0, 31))] =
                    static_cast<char>(pick(0, 255));
            else
                text[position] = static_cast<char>(pick(0, 255));
            break;
        default:
            text.insert(at(text), kTokens[pick(0, std::size(kTokens) - 1)]);
            break;
        }
        return text;
    }

    std::mt19937 random_;
};

// Holds what a guard could miscount: a comment, an entity, CDATA and nested containers. By shapeOf
// without keys, the undamaged tree is 3 deep (array, array, dictionary) and has 10 nodes.
std::string sampleXml() {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD "
           "PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist "
           "version=\"1.0\">\n<array>\n\t<data>\n\tAAAgQQAAoEEAAPRBAAAhQg==\n\t</data>\n"
           "\t<integer>3</integer>\n\t<!-- a comment -->\n\t<array>\n\t\t<string>a &amp; "
           "b</string>\n\t\t<dict>\n\t\t\t<key>pen</key>\n\t\t\t<integer>-7</integer>\n\t\t</dict>"
           "\n\t</array>\n\t<data><![CDATA[AAAA]]></data>\n\t<real>1.5</real>\n\t<true/>\n"
           "</array>\n</plist>\n";
}

// The numbers refer to objects in the order they are added, the root array being 0. Objects 1 and
// 2 are referred to more than once, so 7 objects unfold into a tree of 10 nodes, the key included,
// and a count of objects alone would fall short.
std::string sampleBinary() {
    BinaryPlistBuilder b;
    b.array({1, 2, 3, 1, 4});
    // The length is given because the bytes begin with NUL, where a plain C string would end.
    b.raw(BinaryPlistBuilder::data(std::string("\x00\x00\x20\x41\x00\x00\xA0\x41", 8)));
    b.raw(BinaryPlistBuilder::integer(3, 1));
    b.dict({5}, {6});
    b.array({2, 2});
    b.raw(BinaryPlistBuilder::ascii("pen"));
    // The complement of 6 is -7 in two's complement, written in 8 bytes.
    b.raw(BinaryPlistBuilder::integer(~std::uint64_t{6}, 8));
    return b.bytes({.refSize = 1, .offsetSize = 1});
}

TEST(PlistFuzzTest, DamagedXmlNeverEscapesTheGuard) {
    Mutator mutator(20240601);
    const std::string sample = sampleXml();
    int accepted = 0;
    for (int i = 0; i < kCases; ++i) {
        std::string text = mutator.mutated(sample, false);
        // Kept because normalise rewrites text in place; the codec, the NUL check and the failure
        // messages need the damaged text as it was.
        const std::string original = text;
        const XmlPlistGuard::Result result = XmlPlistGuard::check(text);
        XmlIntegerNormaliser::normalise(text, result);
        (void)PlistCodec::fromBytes(original);
        plist_t parsed = nullptr;
        // An accepted text is parsed as rewritten, the form the guard's counts are compared with.
        // A refused one goes to libplist as it was, to see whether libplist refuses it too.
        if (result.verdict == PlistVerdict::Accepted)
            plist_from_xml(text.data(), static_cast<std::uint32_t>(text.size()), &parsed);
        else
            plist_from_xml(original.data(), static_cast<std::uint32_t>(original.size()), &parsed);
        // Takes ownership before the assertions, which return from the test at once when they
        // fail.
        const PlistNode root(parsed);
        // Small files reach no limit: what the guard refuses, libplist refuses too, but for
        // the NUL bytes the guard refuses outright.
        const bool hasNul = original.find('\0') != std::string::npos;
        ASSERT_TRUE(result.verdict == PlistVerdict::Accepted || !root || hasNul) << original;
        if (result.verdict != PlistVerdict::Accepted || !root)
            continue;
        ++accepted;
        // Keys are left out to match the guard's XML count, and the guard's figures are upper
        // bounds here, not exact ones.
        const PlistShape shape = shapeOf(root.get(), false);
        ASSERT_LE(shape.depth, result.depth) << original;
        ASSERT_LE(shape.nodes, result.elements) << original;
    }
    // The mutations must leave enough files readable for the comparison to mean something.
    EXPECT_GT(accepted, kCases / 10);
}

TEST(PlistFuzzTest, DamagedBinaryNeverEscapesTheGuard) {
    Mutator mutator(19700101);
    const std::string sample = sampleBinary();
    int accepted = 0;
    for (int i = 0; i < kCases; ++i) {
        const std::string bytes = mutator.mutated(sample, true);
        const BinaryPlistGuard::Result result = BinaryPlistGuard::check(bytes);
        (void)PlistCodec::fromBytes(bytes);
        plist_t parsed = nullptr;
        plist_from_bin(bytes.data(), static_cast<std::uint32_t>(bytes.size()), &parsed);
        const PlistNode root(parsed);
        // Stricter than for XML: there is no exception for what the guard refuses. The reverse is
        // allowed, so a file the guard accepts may still yield no tree.
        ASSERT_TRUE(result.verdict == PlistVerdict::Accepted || !root)
            << testing::PrintToString(bytes);
        if (!root)
            continue;
        ++accepted;
        // Keys count as nodes here, and depth and count must then equal the guard's exactly.
        const PlistShape shape = shapeOf(root.get(), true);
        ASSERT_EQ(shape.depth, result.depth);
        ASSERT_EQ(shape.nodes, result.elements);
    }
    EXPECT_GT(accepted, kCases / 20);
}

} // namespace
