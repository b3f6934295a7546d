// Damaged and hostile drawing files: each reads as absent or as the documented lenient result,
// and none brings the process down, hangs it or takes memory out of proportion.

#include "DrawingFiles.h"
#include "LogCapture.h"
#include "TestDocuments.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing::HasSubstr;
using Element = ApplicationData::Element;

constexpr std::int32_t kMinPen = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMaxPen = std::numeric_limits<std::int32_t>::max();
const Element kOther = ApplicationData::OtherKind{};

Element bytes(std::vector<std::uint8_t> values) {
    return StrokeBytes(std::move(values));
}

Element text(std::string_view ascii) {
    return StrokeBytes(std::vector<std::uint8_t>(ascii.begin(), ascii.end()));
}

Element counting(std::uint8_t from, std::uint8_t count) {
    std::vector<std::uint8_t> values;
    for (std::uint8_t i = 0; i < count; ++i)
        values.push_back(static_cast<std::uint8_t>(from + i));
    return bytes(values);
}

Element floats(std::initializer_list<float> values) {
    const std::vector<float> list(values);
    std::vector<std::uint8_t> out(list.size() * 4);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto word = std::bit_cast<std::uint32_t>(list[i]);
        for (int b = 0; b < 4; ++b)
            out[i * 4 + b] = static_cast<std::uint8_t>(word >> (8 * b));
    }
    return bytes(out);
}

struct DamagedFile {
    const char* name;
    std::optional<std::vector<Element>> elements; // absent: the file reads as absent
    const char* log = "";                         // what the log must hold; "" for nothing
};

const Element kNanInfPoints =
    bytes({0x00, 0x00, 0xC0, 0x7F, 0x00, 0x00, 0x80, 0x7F, 0x00, 0x00, 0x80, 0xFF,
           0x00, 0x00, 0xA0, 0x7F, 0x00, 0x00, 0xC0, 0xFF, 0x00, 0x00, 0x80, 0x3F});

const DamagedFile kDamagedFiles[] = {
    {"root-dict.plist", std::nullopt},
    {"root-integer.plist", std::nullopt},
    {"binary-root-dict.bplist", std::nullopt},
    {"empty.plist", std::nullopt},
    {"whitespace.plist", std::nullopt},
    {"not-xml.plist", std::nullopt},
    {"truncated.plist", std::nullopt},
    {"unclosed-array.plist", std::nullopt},
    {"mismatched-tags.plist", std::nullopt},
    {"unknown-tag.plist", std::nullopt},
    {"truncated.bplist", std::nullopt},
    {"binary-offset-out-of-range.bplist", std::nullopt},
    {"binary-ref-out-of-range.bplist", std::nullopt},
    {"binary-table-outside.bplist", std::nullopt},
    {"binary-cycle.bplist", std::nullopt},
    {"binary-bad-marker.bplist", std::nullopt},
    {"binary-shared-explosion.bplist", std::nullopt, "unreadable: it holds more than"},
    // Reading ends with the root array; a missing </plist> after it does not matter.
    {"missing-plist-end.plist", std::vector<Element>{3, 6}},
    {"wrong-kinds.plist", std::vector<Element>{counting(0, 8), 7, kOther, kOther, kOther, kOther,
                                               kOther, kOther, counting(8, 8)}},
    // Characters outside base64 are skipped; an unfinished last group is dropped.
    {"bad-base64.plist", std::vector<Element>{bytes({}), text("ABC"), bytes({}), text("ABCD"),
                                              bytes({0xE2, 0x9D, 0xA4}), text("ABCABC")}},
    // Only optionally signed decimals that fit 32 bits are pen numbers; other text reads as 0.
    {"integers.plist", std::vector<Element>{3, -1, kMaxPen, kMinPen, 0, 0, 0, 0, 0, 0,  0,  0,
                                            0, 0,  5,       10,      0, 0, 0, 0, 0, 12, 12, 42}},
    {"binary-colors.bplist", std::vector<Element>{3, -1, 300, kMaxPen, kMinPen, 0, 0, 0, 0, 0, 0}},
    // 128-bit integers never wrap into the 32-bit range, not even a small one written wide.
    {"binary-wide-integers.bplist", std::vector<Element>{0, 0}},
    {"odd-length-stroke.plist", std::vector<Element>{counting(1, 13), counting(0, 7)}},
    {"nan-inf-points.plist", std::vector<Element>{kNanInfPoints}},
    {"nan-inf-points.bplist", std::vector<Element>{kNanInfPoints}},
    {"binary-drawing.bplist",
     std::vector<Element>{floats({10.0f, 20.0f, 30.5f, 40.25f}), bytes({}), counting(0, 13)}},
};

TEST(DamagedFilesTest, EachFixtureReadsAsDocumented) {
    for (const DamagedFile& row : kDamagedFiles) {
        SCOPED_TRACE(row.name);
        const TestDocuments documents;
        const std::string content = fixture(row.name);
        ASSERT_TRUE(!content.empty() || std::string_view(row.name) == "empty.plist");
        documents.write("drawing0File", content);

        const LogCapture capture;
        const std::optional<ApplicationData> data =
            documents.drawingFiles().applicationDataFromFile("drawing0File");
        const std::string log = capture.text();

        ASSERT_EQ(data.has_value(), row.elements.has_value());
        if (data) {
            EXPECT_EQ(data->elements, *row.elements);
        }
        if (*row.log == '\0') {
            EXPECT_EQ(log, "");
        } else {
            EXPECT_THAT(log, HasSubstr(row.log));
        }
    }
}

TEST(DamagedFilesTest, ListsFromElementsOfTheWrongKindStayPaired) {
    const TestDocuments documents;
    documents.write("drawing0File", fixture("wrong-kinds.plist"));
    documents.write("pathColorFile", fixture("wrong-kinds.plist"));
    StrokeRecord record;

    documents.drawingFiles().loadDrawingFromFile(record, "drawing0File");

    ASSERT_TRUE(record.newPathArray && record.newPathColorArray);
    ASSERT_EQ(record.newPathArray->size(), 9u);
    EXPECT_EQ(record.newPathArray->at(0).byteCount(), 8u);
    for (std::size_t i = 1; i < 8; ++i)
        EXPECT_EQ(record.newPathArray->at(i).byteCount(), 0u) << i;
    EXPECT_EQ(record.newPathColorArray, (ColorList{0, 7, 0, 0, 0, 0, 0, 0, 0}));
}

std::string repeated(std::string_view text, std::size_t count) {
    std::string out;
    out.reserve(text.size() * count);
    for (std::size_t i = 0; i < count; ++i)
        out += text;
    return out;
}

std::string nestedXml(std::size_t depth, bool closed) {
    std::string xml = "<?xml version=\"1.0\"?><plist version=\"1.0\">" + repeated("<array>", depth);
    if (closed)
        xml += repeated("</array>", depth) + "</plist>";
    return xml;
}

// A binary property list of `depth` arrays, each holding the next, the innermost empty.
std::string nestedBinary(std::size_t depth) {
    std::string out = "bplist00";
    std::vector<std::uint32_t> offsets;
    auto bigEndian = [&out](std::uint64_t value, int size) {
        for (int i = size - 1; i >= 0; --i)
            out += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    for (std::size_t i = 0; i < depth; ++i) {
        offsets.push_back(static_cast<std::uint32_t>(out.size()));
        if (i + 1 == depth) {
            out += '\xA0';
        } else {
            out += '\xA1';
            bigEndian(i + 1, 4);
        }
    }
    const std::size_t table = out.size();
    for (const std::uint32_t offset : offsets)
        bigEndian(offset, 4);
    out += std::string(6, '\0');
    out += '\x04';
    out += '\x04';
    bigEndian(depth, 8);
    bigEndian(0, 8);
    bigEndian(table, 8);
    return out;
}

struct Generated {
    std::string name;
    std::string content;
    bool readable;
    const char* log; // what the log must hold; "" for nothing
};

std::optional<ApplicationData> expectRead(const Generated& row) {
    SCOPED_TRACE(row.name);
    const TestDocuments documents;
    documents.write("drawing0File", row.content);
    const LogCapture capture;
    std::optional<ApplicationData> data =
        documents.drawingFiles().applicationDataFromFile("drawing0File");
    const std::string log = capture.text();
    EXPECT_EQ(data.has_value(), row.readable);
    if (*row.log == '\0') {
        EXPECT_EQ(log, "");
    } else {
        EXPECT_THAT(log, HasSubstr(row.log));
    }
    return data;
}

TEST(DamagedFilesTest, NestingPastTheLimitIsRefusedWithoutOverflowingTheStack) {
    constexpr std::size_t kLimit = 256;
    // Closing tags inside CDATA and comments close nothing; a naive count of them would let
    // the deep nesting after them through.
    const std::string hiddenCloses =
        "<plist><array><string><![CDATA[" + repeated("</array>", 300000) + "]]></string><!--" +
        repeated("</array>", 300000) + "-->" + repeated("<array>", 300000) + "</plist>";
    const Generated rows[] = {
        {"xml at the limit", nestedXml(kLimit, true), true, ""},
        {"xml one past the limit", nestedXml(kLimit + 1, true), false, "nest deeper than 256"},
        {"xml very deep", nestedXml(300000, true), false, "nest deeper than 256"},
        {"xml very deep and unclosed", nestedXml(300000, false), false, "nest deeper than 256"},
        {"xml with closing tags in text", hiddenCloses, false, "nest deeper than 256"},
        {"binary at the limit", nestedBinary(kLimit), true, ""},
        {"binary one past the limit", nestedBinary(kLimit + 1), false, "nest deeper than 256"},
        {"binary very deep", nestedBinary(300000), false, "nest deeper than 256"},
    };
    for (const Generated& row : rows) {
        const std::optional<ApplicationData> data = expectRead(row);
        if (data) {
            EXPECT_EQ(data->elements, std::vector<Element>{kOther}) << row.name;
        }
    }
}

std::string arrayOf(std::size_t count, std::string_view element) {
    return "<plist><array>" + repeated(element, count) + "</array></plist>";
}

TEST(DamagedFilesTest, FilesTooCostlyToParseAreRefused) {
    constexpr std::size_t kMaxElements = std::size_t{1} << 20;
    // libplist 2.2 unescapes entities in quadratic time: this one string would take hours.
    const std::string entityString =
        "<plist><array><string>" + repeated("&amp;", 2'000'000) + "</string></array></plist>";
    const Generated rows[] = {
        {"elements past the limit", arrayOf(kMaxElements, "<true/>"), false,
         "more than 1048576 elements"},
        {"a string of two million entities", entityString, false, "out-of-proportion"},
        {"a few entities", "<plist><array><string>a&amp;b&lt;c</string></array></plist>", true, ""},
    };
    for (const Generated& row : rows)
        expectRead(row);
}

// A binary root array of many references to one object. libplist 2.2 finds an item of an array
// its binary reader built by walking from the first, so reading the items by index took time
// quadratic in their number: some ten seconds for 60000 of them, and with more, far longer.
std::string longBinaryArray(std::uint32_t count) {
    std::string out = "bplist00";
    auto bigEndian = [&out](std::uint64_t value, int size) {
        for (int i = size - 1; i >= 0; --i)
            out += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    out += '\xAF';
    out += '\x12';
    bigEndian(count, 4);
    for (std::uint32_t i = 0; i < count; ++i)
        bigEndian(1, 2);
    const std::size_t element = out.size();
    out += '\x10'; // the integer 7, one byte wide
    out += '\x07';
    const std::size_t table = out.size();
    bigEndian(8, 4);
    bigEndian(element, 4);
    out += std::string(6, '\0');
    out += '\x04';
    out += '\x02';
    bigEndian(2, 8);
    bigEndian(0, 8);
    bigEndian(table, 8);
    return out;
}

TEST(DamagedFilesTest, ALongBinaryArrayReadsWhole) {
    constexpr std::uint32_t kCount = 400000;
    const TestDocuments documents;
    documents.write("drawing0File", longBinaryArray(kCount));

    // The quadratic walk this guards against took many minutes here, past the test's time-out.
    const std::optional<ApplicationData> data =
        documents.drawingFiles().applicationDataFromFile("drawing0File");

    ASSERT_TRUE(data);
    ASSERT_EQ(data->elements.size(), kCount);
    EXPECT_TRUE(std::all_of(data->elements.begin(), data->elements.end(),
                            [](const Element& element) { return element == Element(7); }));
}

TEST(DamagedFilesTest, AFileAbove64MiBIsRefusedAndNamed) {
    const TestDocuments documents;
    documents.write("drawing0File", fixture("binary-drawing.bplist"));
    // Sparse, so the test neither writes nor reads 64 MiB.
    ASSERT_EQ(::truncate(documents.file("drawing0File").c_str(), (std::int64_t{64} << 20) + 1), 0);

    const LogCapture capture;
    EXPECT_FALSE(documents.drawingFiles().applicationDataFromFile("drawing0File"));
    const std::string log = capture.text();

    EXPECT_THAT(log, HasSubstr(documents.file("drawing0File").string()));
    EXPECT_THAT(log, HasSubstr("larger than 64 MiB"));
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1);
}

TEST(DamagedFilesTest, APipeOrDirectoryInTheFilesPlaceReadsAsAbsent) {
    const TestDocuments documents;
    // Nothing ever writes to this pipe: a blocking open or read would hang the test.
    ASSERT_EQ(::mkfifo(documents.file("drawing0File").c_str(), 0600), 0);
    std::filesystem::create_directory(documents.file("pathColorFile"));
    StrokeRecord record;
    record.newPathArray = PathList{};

    documents.drawingFiles().loadDrawingFromFile(record, "drawing0File");
    EXPECT_FALSE(record.newPathArray);
    EXPECT_FALSE(documents.drawingFiles().applicationDataFromFile("pathColorFile"));
}

} // namespace
