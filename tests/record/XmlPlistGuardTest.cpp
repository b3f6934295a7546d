// The XML guard must see a file as libplist 2.2 will: each row is also parsed by libplist, which
// must agree on whether the text parses, how deep it nests and how many nodes it makes. Rows pass
// through the guard and then the integer rewrite, as a read does.

#include "XmlPlistGuard.h"

#include "PlistShape.h"
#include "XmlIntegerNormaliser.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace {

// Frees the whole tree from its root. A unique_ptr skips its deleter when it holds null, so a
// parse that made no tree needs no special case.
struct PlistFree {
    void operator()(void* node) const { plist_free(node); }
};
using PlistNode = std::unique_ptr<void, PlistFree>;

// The code plist_from_xml returns is dropped: root starts as null, and the tests take a null root
// to mean that libplist refused the text.
PlistNode parsed(const std::string& text) {
    plist_t root = nullptr;
    plist_from_xml(text.data(), static_cast<std::uint32_t>(text.size()), &root);
    return PlistNode(root);
}

std::string spaces(std::size_t count) {
    return std::string(count, ' ');
}

// One text with what both parsers must make of it. The depth and elements are compared only for
// rows expected to be Accepted, so refused rows leave them at zero.
struct Row {
    const char* name;
    std::string text;
    PlistVerdict verdict;
    std::size_t depth = 0;
    std::size_t elements = 0;
    // With no value the rewrite must leave the text byte for byte as it was, which holds for
    // refused rows too.
    std::optional<std::string> rewritten = std::nullopt;
};

// Ends inside an open plist element, so a row that starts with this has to close that element
// itself.
const std::string kPrologue =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST "
    "1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n<plist version=\"1.0\">\n";

// Depth counts nested containers and elements counts nodes, where a dictionary's keys are not
// nodes. So "a dictionary" has depth 3 (dict, array, array) and 4 elements (those three and the
// integer), while a lone integer has depth 0 and 1 element.
std::vector<Row> rows() {
    using enum PlistVerdict;
    // Rewritten integers are padded with spaces to the length of what they replace: 1<!--x-->2
    // takes 10 characters, so it becomes 12 and 8 spaces. The NUL row passes its length, 16,
    // because a string built from the bare literal would stop at the NUL.
    return {
        {"a drawing",
         kPrologue + "<array>\n\t<data>\n\tAAAgQQ==\n\t</data>\n\t<integer>3</integer>"
                     "\n</array>\n</plist>\n",
         Accepted, 1, 3},
        {"no plist wrapper", "<array><integer>3</integer></array>", Accepted, 1, 2},
        {"integers rewritten plainly",
         "<array><integer>010</integer><integer> +5 </integer><integer>-0</integer>"
         "<integer>1<!--x-->2</integer><integer><![CDATA[7]]></integer>"
         "<integer>99999999999</integer><integer>x</integer><integer>--5</integer></array>",
         Accepted, 1, 9,
         "<array><integer>10 </integer><integer>5" + spaces(3) +
             "</integer><integer>0 </integer>"
             "<integer>12" +
             spaces(8) + "</integer><integer>7" + spaces(12) +
             "</integer>"
             "<integer>0" +
             spaces(10) + "</integer><integer>0</integer><integer>0  </integer></array>"},
        {"tags inside CDATA and comments",
         "<plist><array><string><![CDATA[<array><array></array>]]></string>"
         "<!-- <array><dict> --><array/></array></plist>",
         Accepted, 2, 3},
        {"a quoted end inside the declaration",
         "<?xml version=\"1.0\" x=\"?>\"?><array><true/></array>", Accepted, 1, 2},
        {"a document type with an internal subset",
         "<!DOCTYPE plist [ <!ELEMENT plist ANY> ]><array><false/></array>", Accepted, 1, 2},
        {"an empty root still collects what follows",
         "<array/><integer>5</integer><array><true/></array>", Accepted, 2, 4},
        {"a dictionary",
         "<dict><key>a</key><array><array/></array><key>b</key><integer>1</integer>"
         "</dict>",
         Accepted, 3, 4},
        {"a second key is a value", "<dict><key>a</key><key>b</key></dict>", Accepted, 1, 2},
        {"text after the root is never read", "<array></array>garbage <<", Accepted, 1, 1},
        {"a root that is not a container", "<integer>5</integer><array>", Accepted, 0, 1},
        {"a dictionary value without a key", "<dict><true/></dict>", Unparsable},
        {"an unknown tag", "<array><colour/></array>", Unparsable},
        {"a NUL byte", std::string("<array>\0</array>", 16), Unparsable},
        {"text between elements", "<array>x</array>", Unparsable},
        {"an unclosed array", "<plist><array><true/>", Unparsable},
        {"a mismatched close", "<array><dict></array>", Unparsable},
        {"an empty plist element", "<plist></plist>", Unparsable},
        {"an unfinished comment", "<array><!-- </array>", Unparsable},
        {"an unfinished CDATA section", "<array><string><![CDATA[x</string></array>", Unparsable},
        {"an integer never closed", "<array><integer>5", Unparsable},
        {"nothing at all", "", Unparsable},
        {"only white space", " \n\t", Unparsable},
    };
}

TEST(XmlPlistGuardTest, SeesEachFileAsLibplistDoes) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        // The rewrite edits its argument in place, so it gets a copy and row.text stays as the
        // original to compare with.
        std::string text = row.text;
        const XmlPlistGuard::Result result = XmlPlistGuard::check(text);
        EXPECT_EQ(result.verdict, row.verdict);
        // Runs on refused texts as well, with the result check gave for this same text.
        XmlIntegerNormaliser::normalise(text, result);
        EXPECT_EQ(text.size(), row.text.size());
        EXPECT_EQ(text, row.rewritten.value_or(row.text));
        // Parsed only after the rewrite, so libplist judges the text that a read would hand it.
        const PlistNode root = parsed(text);
        if (row.verdict != PlistVerdict::Accepted) {
            EXPECT_FALSE(root);
            continue;
        }
        EXPECT_EQ(result.depth, row.depth);
        EXPECT_EQ(result.elements, row.elements);
        // Ends the whole test, not just this row, since shapeOf below needs a tree to walk.
        ASSERT_TRUE(root);
        const PlistShape shape = shapeOf(root.get(), false);
        EXPECT_EQ(shape.depth, row.depth);
        EXPECT_EQ(shape.nodes, row.elements);
    }
}

std::string repeated(std::string_view text, std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        out += text;
    return out;
}

TEST(XmlPlistGuardTest, RefusesPastTheLimitsAndNotBefore) {
    // The outer array is an element too, so kMaxElements - 1 children reach the limit exactly and
    // one more passes it.
    constexpr std::size_t kMaxElements = std::size_t{1} << 20;
    struct Limit {
        const char* name;
        std::string text;
        PlistVerdict verdict;
    };
    // The innermost empty array adds a level: 255 around it make 256, which is accepted, and 256
    // around it make 257, which is not. The plist row holds just one array and never closes its
    // 300 tags, so it shows that open plist tags are limited as well, and that TooDeep is reported
    // rather than Unparsable.
    const Limit limits[] = {
        {"elements at the limit", "<array>" + repeated("<true/>", kMaxElements - 1) + "</array>",
         PlistVerdict::Accepted},
        {"elements past the limit", "<array>" + repeated("<true/>", kMaxElements) + "</array>",
         PlistVerdict::TooManyElements},
        // An empty innermost array nests as deep as a full one.
        {"depth at the limit", repeated("<array>", 255) + "<array/>" + repeated("</array>", 255),
         PlistVerdict::Accepted},
        {"depth past the limit", repeated("<array>", 256) + "<array/>" + repeated("</array>", 256),
         PlistVerdict::TooDeep},
        {"open plist tags past the limit", repeated("<plist>", 300) + "<array/>",
         PlistVerdict::TooDeep},
    };
    for (const Limit& limit : limits) {
        SCOPED_TRACE(limit.name);
        // These rows go through the guard alone; libplist is not asked about them.
        EXPECT_EQ(XmlPlistGuard::check(limit.text).verdict, limit.verdict);
    }
}

} // namespace
