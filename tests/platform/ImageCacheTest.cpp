/*
 * Checks that ImageCache decodes PNG files from a bundle into premultiplied bytes or into view
 * images, keeps what it decoded, and refuses what it should not load. The tests write their images
 * into a temporary bundle, ask the cache for them, and often delete or replace the file afterwards
 * to tell a cached answer from a new decode. Broken and oversized files are made by cutting valid
 * PNGs or by building a header by hand. The last test runs on the program's own pictures and looks
 * at which libraries the process has loaded.
 */
#include "ImageCache.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Top row: translucent red, opaque (10, 20, 30); bottom row: white at alpha 51, a transparent
// colour. Stored unpremultiplied, as PNG keeps them.
QImage knownPixels() {
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixelColor(0, 0, QColor(255, 0, 0, 128));
    image.setPixelColor(1, 0, QColor(10, 20, 30, 255));
    image.setPixelColor(0, 1, QColor(255, 255, 255, 51));
    image.setPixelColor(1, 1, QColor(10, 20, 30, 0));
    return image;
}

// The format has no alpha, so the 255 in each expected pixel must be supplied by the decoding.
QImage opaquePixels() {
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixelColor(0, 0, QColor(1, 2, 3));
    image.setPixelColor(1, 0, QColor(200, 100, 50));
    return image;
}

QImage filledImage(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(QColor(0, 0, 255, 255));
    return image;
}

std::uint32_t crc32(const QByteArray& bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the constant
        // is mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Writes the highest byte first, as PNG stores its numbers: 100000 is 0x000186A0 and becomes 00 01
// 86 A0.
void appendBigEndian(QByteArray& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(static_cast<char>((value >> shift) & 0xFF));
}

// A valid PNG signature and header chunk claiming a huge image, and no pixel data.
QByteArray hugeHeaderPng() {
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    QByteArray chunk("IHDR");
    appendBigEndian(chunk, 100000);
    appendBigEndian(chunk, 100000);
    // The length is passed because the data holds zero bytes; read as a plain C string it would
    // end after two.
    chunk.append("\x08\x06\x00\x00\x00", 5); // 8-bit RGBA, no interlace
    // The chunk length counts only the data, 4 + 4 + 5 = 13 bytes, and leaves out the four letters
    // of the type.
    appendBigEndian(png, 13);
    png.append(chunk);
    // The checksum covers type and data but not the length, which is why the chunk is built apart
    // from the file. It has to be right, or the file could be refused for a bad checksum and not
    // for its size.
    appendBigEndian(png, crc32(chunk));
    return png;
}

// A bundle in a temporary folder whose images the tests write as they need them.
class ImageCacheTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }

    QString pathOf(const QString& fileName) const { return folder_.filePath(fileName); }

    void savePng(const QString& fileName, const QImage& image) const {
        ASSERT_TRUE(image.save(pathOf(fileName), "PNG")) << fileName.toStdString();
    }

    void writeBytes(const QString& fileName, const QByteArray& bytes) const {
        QFile file(pathOf(fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // Encodes through a scratch file in the test's folder. It returns a value, so it cannot use
    // ASSERT; a file that does not open is reported and yields no bytes.
    QByteArray pngBytes(const QImage& image) const {
        savePng("scratch.png", image);
        QFile file(pathOf("scratch.png"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir folder_;
    // Declared after folder_ because members are initialised in order of declaration and this one
    // needs the folder's path.
    ImageCache cache_{Bundle(folder_.path())};
};

TEST_F(ImageCacheTest, DecodesPremultipliedBytesInTheRequestedOrderTopRowFirst) {
    struct Row {
        const char* name;
        QImage image;
        PixelLayout layout;
        Bytes expected;
    };
    // Each colour is scaled by alpha / 255: red 255 at alpha 128 becomes 128, white at alpha 51
    // becomes 51, and alpha 0 leaves four zeros whatever the colour was. Pixels follow each other
    // without padding, so 2 x 2 pixels give 16 bytes.
    const Row rows[] = {
        {"alpha last",
         knownPixels(),
         PixelLayout::PremultipliedLast,
         {128, 0, 0, 128, 10, 20, 30, 255, 51, 51, 51, 51, 0, 0, 0, 0}},
        {"alpha first",
         knownPixels(),
         PixelLayout::PremultipliedFirst,
         {128, 128, 0, 0, 255, 10, 20, 30, 51, 51, 51, 51, 0, 0, 0, 0}},
        {"opaque file, alpha last",
         opaquePixels(),
         PixelLayout::PremultipliedLast,
         {1, 2, 3, 255, 200, 100, 50, 255}},
        {"opaque file, alpha first",
         opaquePixels(),
         PixelLayout::PremultipliedFirst,
         {255, 1, 2, 3, 255, 200, 100, 50}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new cache for each row, because the rows reuse the name brush.png: a shared one would
        // answer the opaque rows with the translucent image decoded earlier.
        ImageCache cache{Bundle(folder_.path())};
        savePng("brush.png", row.image);
        const auto decoded = cache.imageNamed("brush.png", row.layout);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width, row.image.width());
        EXPECT_EQ(decoded->height, row.image.height());
        EXPECT_EQ(decoded->bytes, row.expected);
    }
}

TEST_F(ImageCacheTest, ASecondRequestIsServedFromTheCacheWithoutTheFile) {
    savePng("glow.png", knownPixels());
    const auto first = cache_.imageNamed("glow.png", PixelLayout::PremultipliedFirst);
    const auto other = cache_.imageNamed("glow.png", PixelLayout::PremultipliedLast);
    ASSERT_TRUE(first);
    ASSERT_TRUE(other);
    // The layouts are kept as separate entries, so asking for one must not return the bytes of the
    // other.
    EXPECT_NE(first, other);

    // With the file gone, the requests below can be answered only from memory.
    ASSERT_TRUE(QFile::remove(pathOf("glow.png")));
    EXPECT_EQ(cache_.imageNamed("glow.png", PixelLayout::PremultipliedFirst), first);
    EXPECT_EQ(cache_.imageNamed("glow.png", PixelLayout::PremultipliedLast), other);
}

TEST_F(ImageCacheTest, RefusesFilesThatAreMissingBrokenOrTooLarge) {
    const QByteArray validPng = pngBytes(filledImage(32, 32));
    struct Row {
        const char* name;
        QByteArray bytes; // written as "bad.png" unless missing
        bool missing = false;
    };
    const Row rows[] = {
        {"missing file", {}, true},
        {"empty file", {}},
        {"not a PNG", "just some text, not an image\n"},
        {"truncated PNG", validPng.left(validPng.size() / 2)},
        {"PNG cut inside its header", validPng.left(20)},
        {"header claims 100000 x 100000", hugeHeaderPng()},
        {"wider than the default limit", pngBytes(filledImage(4097, 1))},
        {"taller than the default limit", pngBytes(filledImage(1, 4097))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Removes the previous row's file. The rows share one cache and one name, which tests each
        // file only because a failed decode is not remembered; AFailedDecodeIsTriedAgainLater
        // checks that.
        QFile::remove(pathOf("bad.png"));
        if (!row.missing)
            writeBytes("bad.png", row.bytes);
        EXPECT_FALSE(cache_.imageNamed("bad.png", PixelLayout::PremultipliedLast));
        EXPECT_FALSE(cache_.imageNamed("bad.png", PixelLayout::PremultipliedFirst));
        EXPECT_TRUE(cache_.imageForView("bad.png").isNull());
    }
}

TEST_F(ImageCacheTest, TheDefaultLimitLetsAnImageOfExactlyThatSizeThrough) {
    // The limit itself is allowed, while 4097 on either side is refused in the test above. One row
    // of 4096 pixels at 4 bytes each gives 16384 bytes.
    savePng("wide.png", filledImage(ImageCache::kDefaultMaximumDimension, 1));
    const auto decoded = cache_.imageNamed("wide.png", PixelLayout::PremultipliedLast);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width, 4096);
    EXPECT_EQ(decoded->bytes.size(), std::size_t{4096 * 4});
}

TEST_F(ImageCacheTest, ACallerSetLimitAppliesToNewAndCachedImages) {
    savePng("brush.png", filledImage(9, 4));
    // The image is 9 x 4, so one side over the limit is enough for a refusal, and a limit of 9
    // lets it through.
    cache_.setMaximumDimension(8);
    EXPECT_FALSE(cache_.imageNamed("brush.png", PixelLayout::PremultipliedLast));

    cache_.setMaximumDimension(9);
    const auto decoded = cache_.imageNamed("brush.png", PixelLayout::PremultipliedLast);
    ASSERT_TRUE(decoded);

    // The limit is checked on requests for images already decoded too. Lowering it hides the image
    // from both kinds of request, and raising it again brings back an equal result.
    cache_.setMaximumDimension(8);
    EXPECT_FALSE(cache_.imageNamed("brush.png", PixelLayout::PremultipliedLast));
    EXPECT_TRUE(cache_.imageForView("brush.png").isNull());
    cache_.setMaximumDimension(9);
    EXPECT_EQ(cache_.imageNamed("brush.png", PixelLayout::PremultipliedLast), decoded);
}

TEST_F(ImageCacheTest, AFailedDecodeIsTriedAgainLater) {
    writeBytes("late.png", "not yet an image");
    EXPECT_FALSE(cache_.imageNamed("late.png", PixelLayout::PremultipliedLast));
    EXPECT_TRUE(cache_.imageForView("late.png").isNull());

    // The same name now holds a valid image, so the earlier failure must not have been stored for
    // either kind of request.
    savePng("late.png", knownPixels());
    EXPECT_TRUE(cache_.imageNamed("late.png", PixelLayout::PremultipliedLast));
    EXPECT_FALSE(cache_.imageForView("late.png").isNull());
}

TEST_F(ImageCacheTest, NamesOutsideTheBundleAreRefused) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkdir("bundle"));
    // A valid image really lies at ../outside.png, so the refusal must come from the name and not
    // from a missing or broken file.
    ASSERT_TRUE(knownPixels().save(root.filePath("outside.png")));
    ImageCache cache{Bundle(root.filePath("bundle"))};
    EXPECT_FALSE(cache.imageNamed("../outside.png", PixelLayout::PremultipliedLast));
    EXPECT_TRUE(cache.imageForView("../outside.png").isNull());
}

TEST_F(ImageCacheTest, ViewImagesKeepTheirPixelsAndAreCached) {
    savePng("Blue Button.png", knownPixels());
    const QImage first = cache_.imageForView("Blue Button.png");
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(2, 2));
    EXPECT_EQ(first.pixelColor(0, 0), QColor(255, 0, 0, 128));
    EXPECT_EQ(first.pixelColor(1, 0), QColor(10, 20, 30, 255));

    ASSERT_TRUE(QFile::remove(pathOf("Blue Button.png")));
    // Equal cache keys mean that both QImages share the same pixel data, so the second request
    // returned the stored image and not a copy decoded anew.
    EXPECT_EQ(cache_.imageForView("Blue Button.png").cacheKey(), first.cacheKey());
    EXPECT_TRUE(cache_.imageForView("Blue ButtonSel.png").isNull());
}

// Whether any of Qt's image plugins is loaded into this process (each test runs in its own).
bool imagePluginLoaded() {
    // Linux lists the files mapped into the process here, loaded libraries included, and Qt keeps
    // its image plugins in a folder named imageformats.
    QFile maps(QStringLiteral("/proc/self/maps"));
    EXPECT_TRUE(maps.open(QIODevice::ReadOnly));
    return maps.readAll().contains("/imageformats/");
}

// The program's pictures decode with Qt's own PNG decoder, loading no image plugin (the start
// would wait for each while it loads the GL driver), to the pixels a format guess gives.
TEST(ImageCacheBundle, DecodesTheProgramsPicturesWithoutImagePlugins) {
    const QString resources = QStringLiteral(MURVALE_TEST_RESOURCES_DIR);
    const QStringList names = QDir(resources).entryList({QStringLiteral("*.png")}, QDir::Files);
    ASSERT_FALSE(names.isEmpty());
    // A plugin that is already loaded would make the check after decoding fail whatever the cache
    // does.
    if (imagePluginLoaded())
        GTEST_SKIP()
            << "an earlier test in this process loaded an image plugin; ctest runs it alone";
    ImageCache cache{Bundle(resources)};
    std::vector<QImage> decoded;
    for (const QString& name : names) {
        decoded.push_back(cache.imageForView(name));
        EXPECT_FALSE(decoded.back().isNull()) << name.toStdString();
    }
    // Has to come before the loop below: a QImage built from a file name alone lets Qt work out
    // the format, which may load plugins. That is why the decoded images are collected first and
    // compared afterwards.
    EXPECT_FALSE(imagePluginLoaded());
    for (std::size_t index = 0; index < decoded.size(); ++index) {
        const QString& name = names[static_cast<qsizetype>(index)];
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(decoded[index], QImage(QDir(resources).filePath(name)));
    }
}

} // namespace
