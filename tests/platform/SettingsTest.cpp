#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <sys/stat.h>
#include <utility>

namespace {

// Starts every test with an empty store in the temporary HOME.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override {
        QSettings store("Murvale", "Murvale");
        store.clear();
        store.sync();
    }

    static QString storeFile() { return QSettings("Murvale", "Murvale").fileName(); }

    static QString storeText() {
        QFile file(storeFile());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Writes the store's file as another program, or an earlier run, would have left it. QSettings
    // keeps files it has read in a process-wide cache and reads one again only when its size or
    // time has changed, so every file written here is longer than the one before.
    void writeStoreText(const QByteArray& text) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(storeFile()).absolutePath()));
        QFile file(storeFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Padding]\nfill=" + QByteArray(++writes_, 'x') + "\n" + text);
    }

    int writes_ = 0;
};

TEST_F(SettingsTest, KeysNeverWrittenGiveZeroAndTheDefaults) {
    const Settings settings;
    EXPECT_EQ(settings.integerForKey("penIndex"), 0);
    EXPECT_TRUE(settings.boolForKey("soundsEnabled", true));
    EXPECT_FALSE(settings.boolForKey("soundsEnabled", false));
    EXPECT_EQ(settings.stringForKey("website", "https://example.invalid/"),
              "https://example.invalid/");
}

TEST_F(SettingsTest, IntegersReachTheFileAtOnceAndReadBackInANewObject) {
    for (const std::int64_t value :
         {std::int64_t{4}, std::int64_t{-3}, std::int64_t{0},
          std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min()}) {
        SCOPED_TRACE(value);
        Settings settings;
        settings.setIntegerForKey(value, "penIndex");
        EXPECT_TRUE(storeText().contains(QString("penIndex=%1").arg(value)))
            << storeText().toStdString();
        EXPECT_EQ(Settings().integerForKey("penIndex"), value);
    }
}

TEST_F(SettingsTest, IntegersWrittenByAnEarlierRunAreRead) {
    writeStoreText("[General]\npenIndex=7\n");
    EXPECT_EQ(Settings().integerForKey("penIndex"), 7);
}

TEST_F(SettingsTest, ValuesThatAreNoWholeNumberReadAsZero) {
    struct Row {
        const char* name;
        QByteArray fileValue;
    };
    const Row fileRows[] = {
        {"letters", "abc"},
        {"decimal fraction", "1.5"},
        {"empty", ""},
        {"trailing letters", "12abc"},
        {"beyond 64 bits", "99999999999999999999"},
        {"boolean", "true"},
        {"list", "1, 2"},
    };
    for (const Row& row : fileRows) {
        SCOPED_TRACE(row.name);
        writeStoreText("[General]\npenIndex=" + row.fileValue + "\n");
        EXPECT_EQ(Settings().integerForKey("penIndex"), 0);
    }

    // Values written in this process are held with their own type until the next run.
    const std::pair<const char*, QVariant> heldRows[] = {
        {"held fraction", 1.5},
        {"held list", QStringList{"1", "2"}},
        {"held boolean", true},
    };
    for (const auto& [name, value] : heldRows) {
        SCOPED_TRACE(name);
        QSettings("Murvale", "Murvale").setValue("penIndex", value);
        EXPECT_EQ(Settings().integerForKey("penIndex"), 0);
    }
}

TEST_F(SettingsTest, AStoreThatCannotBeReadGivesZeroAndDefaults) {
    // A malformed section line: QSettings still hands out penIndex but reports a format error.
    writeStoreText("[General]\npenIndex=4\nwebsite=https://a.invalid/\n[broken\n");
    const Settings settings;
    EXPECT_EQ(settings.integerForKey("penIndex"), 0);
    EXPECT_EQ(settings.stringForKey("website", "fallback"), "fallback");
    EXPECT_TRUE(settings.boolForKey("soundsEnabled", true));
    EXPECT_EQ(QSettings("Murvale", "Murvale").value("penIndex").toString(), "4")
        << "the value is there; only the store's status tells it apart";
}

TEST_F(SettingsTest, BooleansReadBackAndUnclearValuesGiveTheDefault) {
    Settings settings;
    settings.setBoolForKey(false, "soundsEnabled");
    EXPECT_FALSE(Settings().boolForKey("soundsEnabled", true));
    settings.setBoolForKey(true, "soundsEnabled");
    EXPECT_TRUE(Settings().boolForKey("soundsEnabled", false));

    struct Row {
        const char* fileValue;
        bool expectedWithDefaultTrue;
        bool expectedWithDefaultFalse;
    };
    const Row rows[] = {
        {"TRUE", true, true}, {"False", false, false}, {"0", false, false},
        {"1", true, true},    {"maybe", true, false},  {"", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fileValue);
        writeStoreText(QByteArray("[General]\nsoundsEnabled=") + row.fileValue + "\n");
        const Settings reader;
        EXPECT_EQ(reader.boolForKey("soundsEnabled", true), row.expectedWithDefaultTrue);
        EXPECT_EQ(reader.boolForKey("soundsEnabled", false), row.expectedWithDefaultFalse);
    }
}

TEST_F(SettingsTest, StringsReadBack) {
    Settings().setStringForKey("https://murvale.example/", "website");
    EXPECT_EQ(Settings().stringForKey("website", "fallback"), "https://murvale.example/");

    writeStoreText("[General]\nwebsite=\"https://other.example/a,b\"\n");
    EXPECT_EQ(Settings().stringForKey("website", "fallback"), "https://other.example/a,b");
}

TEST_F(SettingsTest, BytesReadBackInANewObjectAndOtherValuesGiveNone) {
    const QByteArray bytes("\x01\x00geometry\xff", 12);
    Settings().setDataForKey(bytes, "windowGeometry");
    EXPECT_EQ(Settings().dataForKey("windowGeometry"), bytes);
    EXPECT_TRUE(Settings().dataForKey("never written").isEmpty());

    writeStoreText("[General]\nwindowGeometry=plain text\n");
    EXPECT_TRUE(Settings().dataForKey("windowGeometry").isEmpty());
}

} // namespace

// A start selects the remembered pen again and so writes the value the file holds: that leaves
// the file as it is (no new file, as every save makes one). A different value, or one another
// program has changed in the file since, is written.
TEST_F(SettingsTest, AWriteOfTheValueTheFileHoldsLeavesTheFileAlone) {
    struct Row {
        const char* name;
        std::function<void(Settings&)> write;
        std::function<void(Settings&)> writeAnother;
    };
    const Row rows[] = {
        {"an integer", [](Settings& s) { s.setIntegerForKey(2, "penIndex"); },
         [](Settings& s) { s.setIntegerForKey(3, "penIndex"); }},
        {"a boolean", [](Settings& s) { s.setBoolForKey(false, "soundsEnabled"); },
         [](Settings& s) { s.setBoolForKey(true, "soundsEnabled"); }},
        {"a string", [](Settings& s) { s.setStringForKey("https://a.invalid/", "websiteURL"); },
         [](Settings& s) { s.setStringForKey("https://b.invalid/", "websiteURL"); }},
        {"bytes", [](Settings& s) { s.setDataForKey(QByteArray("\x01\x02", 2), "windowGeometry"); },
         [](Settings& s) { s.setDataForKey(QByteArray("\x01\x03", 2), "windowGeometry"); }},
    };
    const auto fileIdentity = [] {
        const QFileInfo file(storeFile());
        return std::pair{file.fileTime(QFileDevice::FileModificationTime), file.size()};
    };
    const auto inode = [] {
        struct stat status {};
        return ::stat(QFile::encodeName(storeFile()).constData(), &status) == 0 ? status.st_ino
                                                                                : ino_t{0};
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        {
            Settings first;
            row.write(first);
        }
        const ino_t written = inode();
        const auto identity = fileIdentity();
        ASSERT_NE(written, ino_t{0});
        Settings restarted; // as a later run reads it
        row.write(restarted);
        EXPECT_EQ(inode(), written) << "the same value was written again";
        EXPECT_EQ(fileIdentity(), identity);
        row.writeAnother(restarted);
        EXPECT_NE(inode(), written) << "a new value was not written";
        const ino_t another = inode();
        row.write(restarted);
        EXPECT_NE(inode(), another) << "the first value was not written back";
    }
    // Another program puts another pen into the file: the same write as before now writes.
    {
        Settings settings;
        settings.setIntegerForKey(2, "penIndex");
        writeStoreText("[General]\npenIndex=6\n");
        settings.setIntegerForKey(2, "penIndex");
    }
    EXPECT_TRUE(storeText().contains("penIndex=2"));
}
