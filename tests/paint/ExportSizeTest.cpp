/*
 * Checks which sizes a picture or a video may have and how a size is read from text. A size must
 * lie within bounds and have the board's 2:3 shape, and a video also needs even sides and has a
 * lower maximum. A refusal carries a reason and the details for its sentence, so the tests check
 * both, and sizes that break several rules pin down which reason wins.
 */
#include "ExportSize.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using Reason = Failure::Reason;

TEST(ExportSize, PicturesTakeTheBoardsShapeWithinTheBounds) {
    struct Row {
        QSize size;
        std::optional<Reason> reason; // none: allowed
    };
    // The bounds are tested before the shape: 480 by 320 breaks both rules and is reported as out
    // of range, because its height is under 480. 320 by 5760 has each side within bounds, so only
    // its shape is wrong. 322 by 483 passes because 322 × 3 = 483 × 2 = 966, and a picture may
    // have an odd side.
    const Row rows[] = {
        {{320, 480}, {}},
        {{1280, 1920}, {}},
        {{3840, 5760}, {}},
        {{322, 483}, {}},
        {{318, 477}, Reason::SizeOutOfRange},
        {{3842, 5763}, Reason::SizeOutOfRange},
        {{1280, 1921}, Reason::SizeNotBoardShape},
        {{1281, 1920}, Reason::SizeNotBoardShape},
        {{480, 320}, Reason::SizeOutOfRange},
        {{0, 0}, Reason::SizeOutOfRange},
        {{-320, -480}, Reason::SizeOutOfRange},
        {{320, 5760}, Reason::SizeNotBoardShape},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(ExportSize::text(row.size));
        const Expected<QSize> size = ExportSize::picture(row.size);
        EXPECT_EQ(size.hasValue(), !row.reason);
        if (size.hasValue()) {
            EXPECT_EQ(size.value(), row.size);
        } else {
            EXPECT_EQ(size.error()->reason(), *row.reason);
            // The sentence names the size asked, and for the bounds the largest.
            EXPECT_EQ(size.error()->detail(0), ExportSize::text(row.size));
            if (row.reason == Reason::SizeOutOfRange) {
                EXPECT_EQ(size.error()->detail(1), "3840 \u00d7 5760");
            }
        }
    }
    // The default has to pass the same rules as a size the user asks for.
    EXPECT_TRUE(ExportSize::picture(ExportSize::kDefaultPicture).hasValue());
}

TEST(ExportSize, VideosHaveEvenSides) {
    // 322 x 483 has the board's shape but an odd height; rounded up, 322 x 484 would not. The
    // nearest sizes that are possible either side are named.
    const Expected<QSize> odd = ExportSize::video({322, 483});
    ASSERT_TRUE(odd.failed());
    EXPECT_EQ(odd.error()->reason(), Reason::VideoSizeOdd);
    // With a 2:3 shape and both sides even, the width is a multiple of 4 and the height the same
    // multiple of 6. 322 lies between 4 × 80 and 4 × 81, which gives 320 by 480 and 324 by 486.
    EXPECT_EQ(odd.error()->details(),
              (std::vector<std::string>{"322 \u00d7 483", "320 \u00d7 480", "324 \u00d7 486"}));
    EXPECT_TRUE(ExportSize::video({324, 486}).is(QSize(324, 486)));
    EXPECT_TRUE(ExportSize::video(ExportSize::kDefaultVideo).is(QSize(720, 1080)));
    EXPECT_TRUE(ExportSize::video({2560, 3840}).is(QSize(2560, 3840)));
    // Beyond what players decode: the largest picture is no video size.
    EXPECT_TRUE(ExportSize::video({2562, 3843}).failed());
    // This size has the right shape and even sides, so only the video's own maximum can refuse it,
    // and the detail must name that one, not the picture's.
    const Expected<QSize> large = ExportSize::video(ExportSize::kMaximum);
    ASSERT_TRUE(large.failed());
    EXPECT_EQ(large.error()->reason(), Reason::SizeOutOfRange);
    EXPECT_EQ(large.error()->detail(1), "2560 \u00d7 3840");
    // The width is odd as well, yet the shape is the reason given, so shape is tested before
    // evenness.
    const Expected<QSize> shape = ExportSize::video({721, 1080});
    ASSERT_TRUE(shape.failed());
    EXPECT_EQ(shape.error()->reason(), Reason::SizeNotBoardShape);
    EXPECT_EQ(shape.error()->detail(0), "721 \u00d7 1080");
}

TEST(ExportSize, ParsesWidthByHeightAndSaysWhatIsWrongOtherwise) {
    struct Row {
        const char* text;
        std::optional<QSize> size;
    };
    // The separator may be x, X or the multiplication sign. Signs, spaces, a missing side, stray
    // letters and a number too large for an int all make the text no size.
    const Row rows[] = {
        {"1280x1920", QSize(1280, 1920)},  {"640X960", QSize(640, 960)},
        {"320\u00d7480", QSize(320, 480)}, {"1280", std::nullopt},
        {"x1920", std::nullopt},           {"1280x", std::nullopt},
        {"1280 x 1920", std::nullopt},     {"+1280x1920", std::nullopt},
        {"-320x480", std::nullopt},        {"12a0x1920", std::nullopt},
        {"99999999999x3", std::nullopt},   {"", std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const Expected<QSize> size = ExportSize::parse(row.text);
        if (row.size) {
            EXPECT_TRUE(size.is(*row.size));
        } else {
            // Stops the test here on a success, before the error is read.
            ASSERT_TRUE(size.failed());
            EXPECT_EQ(size.error()->reason(), Reason::NotASize);
            EXPECT_EQ(size.error()->detail(0), "\u201c" + std::string(row.text) + "\u201d");
        }
    }
    // Well-formed text goes on to the picture or video rules, so the reason is theirs and not
    // NotASize.
    EXPECT_EQ(ExportSize::parsePicture("1280x1921").error()->reason(), Reason::SizeNotBoardShape);
    EXPECT_EQ(ExportSize::parseVideo("322x483").error()->reason(), Reason::VideoSizeOdd);
    EXPECT_TRUE(ExportSize::parseVideo("324x486").is(QSize(324, 486)));
    const Expected<QSize> long_ = ExportSize::parse(std::string(1000, '9'));
    ASSERT_TRUE(long_.failed());
    EXPECT_LT(long_.error()->detail(0).size(), 60u) << "long text is cut for the sentence";
}
