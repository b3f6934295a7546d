// The integer rewrite makes each integer the XML guard found read, in libplist 2.2, as the pen
// number the text means when it is a decimal that fits 32 bits, and as 0 otherwise; the text keeps
// its length, and nothing outside the integers changes.

#include "XmlIntegerNormaliser.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <plist/plist.h>
#include <string>
#include <vector>

namespace {

struct PlistFree {
    void operator()(void* node) const { plist_free(node); }
};
using PlistNode = std::unique_ptr<void, PlistFree>;

// An integer's text as written, the digits the rewrite puts at its start (spaces fill the rest,
// so the text keeps its length), and the value libplist then reads.
struct Row {
    const char* name;
    std::string written;
    std::string digits;
    std::int64_t value;

    std::string rewritten() const {
        std::string text = digits;
        text.resize(written.size(), ' ');
        return text;
    }
};

const std::vector<Row>& rows() {
    static const std::vector<Row> made = {
        {"a leading zero", "010", "10", 10},
        {"a plus sign and spaces", " +5 ", "5", 5},
        {"minus zero", "-0", "0", 0},
        {"digits split by a comment", "1<!--x-->2", "12", 12},
        {"digits in CDATA", "<![CDATA[7]]>", "7", 7},
        {"past 32 bits", "99999999999", "0", 0},
        {"a word", "x", "0", 0},
        {"two signs", "--5", "0", 0},
        {"the lowest pen number", "-2147483648", "-2147483648", -2147483648},
        {"the highest pen number", "2147483647", "2147483647", 2147483647},
        {"one past the highest", "2147483648", "0", 0},
        {"hexadecimal", "0x10", "0", 0},
        {"lines around a negative number", "\n\t-7\n", "-7", -7},
        {"only a comment", "<!--5-->", "0", 0},
        {"only white space", "   ", "0", 0},
        // No text at all is left as it is; libplist reads it as 0.
        {"nothing", "", "", 0},
    };
    return made;
}

std::string arrayOf(const std::vector<std::string>& integers) {
    std::string text = "<plist><array>";
    for (const std::string& integer : integers)
        text += "<integer>" + integer + "</integer><true/>";
    return text + "</array></plist>";
}

std::string normalised(std::string text) {
    const XmlPlistGuard::Result found = XmlPlistGuard::check(text);
    EXPECT_EQ(found.verdict, PlistVerdict::Accepted) << text;
    XmlIntegerNormaliser::normalise(text, found);
    return text;
}

// The integers libplist reads from the text, in order, as signed 64-bit values.
std::vector<std::int64_t> integersRead(const std::string& text) {
    plist_t parsed = nullptr;
    plist_from_xml(text.data(), static_cast<std::uint32_t>(text.size()), &parsed);
    const PlistNode root(parsed);
    std::vector<std::int64_t> values;
    if (!root)
        return values;
    for (std::uint32_t i = 0; i < plist_array_get_size(root.get()); ++i) {
        plist_t item = plist_array_get_item(root.get(), i);
        if (plist_get_node_type(item) != PLIST_UINT)
            continue;
        std::uint64_t value = 0;
        plist_get_uint_val(item, &value);
        values.push_back(static_cast<std::int64_t>(value));
    }
    return values;
}

TEST(XmlIntegerNormaliserTest, EachIntegerReadsAsThePenNumberItsTextMeans) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        const std::string text = normalised(arrayOf({row.written}));
        EXPECT_EQ(text, arrayOf({row.rewritten()}));
        EXPECT_EQ(integersRead(text), std::vector<std::int64_t>{row.value});
    }
}

// One text holding every row checks that each integer finds its own pieces among all of them.
TEST(XmlIntegerNormaliserTest, IntegersOfOneTextAreRewrittenEachInItsOwnPlace) {
    std::vector<std::string> written;
    std::vector<std::string> rewritten;
    std::vector<std::int64_t> values;
    for (const Row& row : rows()) {
        written.push_back(row.written);
        rewritten.push_back(row.rewritten());
        values.push_back(row.value);
    }
    const std::string text = normalised(arrayOf(written));
    EXPECT_EQ(text, arrayOf(rewritten));
    EXPECT_EQ(integersRead(text), values);
}

TEST(XmlIntegerNormaliserTest, OnlyTheIntegersLibplistReadsAreRewritten) {
    struct Case {
        const char* name;
        std::string text;
        std::string after;
    };
    const Case cases[] = {
        {"a refused text", "<array><integer>010</integer>", "<array><integer>010</integer>"},
        {"an integer after the root", "<array><integer>010</integer></array><integer>010</integer>",
         "<array><integer>10 </integer></array><integer>010</integer>"},
        {"an integer root", "<integer>010</integer><integer>010</integer>",
         "<integer>10 </integer><integer>010</integer>"},
        {"strings and keys",
         "<dict><key>010</key><string>010</string><key>n</key><integer>010</integer></dict>",
         "<dict><key>010</key><string>010</string><key>n</key><integer>10 </integer></dict>"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::string text = row.text;
        XmlIntegerNormaliser::normalise(text, XmlPlistGuard::check(text));
        EXPECT_EQ(text, row.after);
    }
}

} // namespace
