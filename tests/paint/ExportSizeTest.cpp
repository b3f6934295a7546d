#include "ExportSize.h"

#include <gtest/gtest.h>

TEST(ExportSize, PicturesTakeTheBoardsShapeWithinTheBounds) {
    struct Row {
        QSize size;
        bool allowed;
    };
    const Row rows[] = {
        {{320, 480}, true},  {{1280, 1920}, true},  {{3840, 5760}, true},  {{322, 483}, true},
        {{318, 477}, false}, {{3842, 5763}, false}, {{1280, 1921}, false}, {{1281, 1920}, false},
        {{480, 320}, false}, {{0, 0}, false},       {{-320, -480}, false}, {{320, 5760}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(ExportSize::text(row.size));
        std::string error;
        const auto size = ExportSize::picture(row.size, error);
        EXPECT_EQ(size.has_value(), row.allowed);
        EXPECT_EQ(error.empty(), row.allowed) << error;
        if (size) {
            EXPECT_EQ(*size, row.size);
        }
    }
    std::string error;
    EXPECT_TRUE(ExportSize::picture(ExportSize::kDefaultPicture, error));
}

TEST(ExportSize, VideosHaveEvenSides) {
    std::string error;
    // 322 x 483 has the board's shape but an odd height; rounded up, 322 x 484 would not.
    EXPECT_FALSE(ExportSize::video({322, 483}, error));
    EXPECT_NE(error.find("322 \u00d7 483"), std::string::npos) << error;
    EXPECT_NE(error.find("multiple of 4"), std::string::npos) << error;
    EXPECT_NE(error.find("320 \u00d7 480"), std::string::npos) << error;
    EXPECT_NE(error.find("324 \u00d7 486"), std::string::npos) << error;
    EXPECT_EQ(error.find("484"), std::string::npos) << error;
    EXPECT_EQ(ExportSize::video({324, 486}, error), QSize(324, 486));
    EXPECT_EQ(ExportSize::video(ExportSize::kDefaultVideo, error), QSize(720, 1080));
    EXPECT_EQ(ExportSize::video({2560, 3840}, error), QSize(2560, 3840));
    // Beyond what players decode: the largest picture is no video size.
    EXPECT_FALSE(ExportSize::video({2562, 3843}, error));
    EXPECT_FALSE(ExportSize::video(ExportSize::kMaximum, error));
    EXPECT_NE(error.find("2560 \u00d7 3840"), std::string::npos) << error;
    EXPECT_FALSE(ExportSize::video({721, 1080}, error));
    EXPECT_NE(error.find("721"), std::string::npos) << error;
}

TEST(ExportSize, ParsesWidthByHeightAndSaysWhatIsWrongOtherwise) {
    struct Row {
        const char* text;
        std::optional<QSize> size;
    };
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
        std::string error;
        EXPECT_EQ(ExportSize::parse(row.text, error), row.size);
        if (!row.size) {
            EXPECT_NE(error.find("is not a size"), std::string::npos) << error;
        }
    }
    std::string error;
    EXPECT_FALSE(ExportSize::parsePicture("1280x1921", error));
    EXPECT_NE(error.find("one and a half times"), std::string::npos) << error;
    EXPECT_FALSE(ExportSize::parseVideo("322x483", error));
    EXPECT_NE(error.find("322 \u00d7 483"), std::string::npos) << error;
    EXPECT_EQ(ExportSize::parseVideo("324x486", error), QSize(324, 486));
    EXPECT_FALSE(ExportSize::parse(std::string(1000, '9'), error));
    EXPECT_LT(error.size(), 200u) << "long text is cut in the sentence";
}
