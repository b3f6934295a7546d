/*
 * Checks that a sound is registered with the sound service when its file loads, and leaves the
 * service when the object is destroyed. The fixture loads the service's output, writes small files
 * into a temporary folder and passes their paths to the two creating functions. A failed load
 * gives an empty result and one logged line, read through a LogCapture made before the call; an
 * absent path given to the class operation logs nothing. Loading can go on after creation, so
 * tests that made a sound wait for it before the folder goes.
 */
#include "SoundEffect.h"

#include "LogCapture.h"
#include "SystemSoundService.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace {

// Writes the lowest byte first, as RIFF wants, whatever the host's byte order: 8000 is 0x1F40 and
// with size 4 gives 40 1F 00 00. The size must not exceed 4, the width of the value.
void appendLE(QByteArray& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A short silent 16-bit mono WAVE file.
QByteArray silentWave() {
    const std::uint32_t dataBytes = 64;
    QByteArray bytes("RIFF");
    // Counts all that follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header
    // and 64 of samples, 100 together.
    appendLE(bytes, 36 + dataBytes, 4);
    bytes.append("WAVEfmt ");
    // Length of the format fields that follow: 2 + 2 + 4 + 4 + 2 + 2.
    appendLE(bytes, 16, 4);
    appendLE(bytes, 1, 2);     // PCM
    appendLE(bytes, 1, 2);     // mono
    // The next fields depend on one another: 16 bits mono make 2 bytes per frame, and 8000 x 2 =
    // 16000 bytes per second. Change them together.
    appendLE(bytes, 8000, 4);  // frames per second
    appendLE(bytes, 16000, 4); // bytes per second
    appendLE(bytes, 2, 2);     // bytes per frame
    appendLE(bytes, 16, 2);    // bits per sample
    bytes.append("data");
    appendLE(bytes, dataBytes, 4);
    bytes.append(QByteArray(dataBytes, '\0'));
    return bytes;
}

class SoundEffectTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        std::string why;
        ASSERT_TRUE(service_.loadOutput(why)) << why;
    }

    // Qt's loader thread must be done with a file before the temporary folder goes, or it leaks.
    void waitWhileLoading(const SoundEffect& sound) const {
        // Processes events by hand because no event loop runs here. It gives up after 10000 rounds
        // of at least 1 ms, about ten seconds or more, without failing the test.
        for (int round = 0; round < 10000; ++round) {
            QCoreApplication::processEvents();
            if (service_.loadState(sound.soundID()) != SystemSoundService::LoadState::Loading)
                return;
            QThread::msleep(1);
        }
    }

    QString write(const QString& fileName, const QByteArray& bytes) const {
        const QString path = folder_.filePath(fileName);
        QFile file(path);
        // EXPECT rather than ASSERT, which cannot be used in a function that returns a value. The
        // file is closed on return, so its bytes are written out before a caller loads it.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }

    // Declared before the service and so destroyed after it: the files outlast their user.
    QTemporaryDir folder_;
    SystemSoundService service_;
};

TEST_F(SoundEffectTest, AValidFileGivesASoundAndLogsNothing) {
    const QString path = write("chalk2.wav", silentWave());
    // Qt's audio layer may write lines of its own when it finds no audio device; the log holds
    // ours.
    const LogCapture log;
    auto sound = SoundEffect::createWithContentsOfFile(service_, path);
    if (sound)
        sound->play();
    ASSERT_TRUE(sound);
    EXPECT_TRUE(service_.isRegistered(sound->soundID()));
    EXPECT_EQ(log.text(), "");
    waitWhileLoading(*sound);
}

TEST_F(SoundEffectTest, AFailedLoadGivesNothingAndLogsOneLine) {
    const QString missing = folder_.filePath("erase3.wav");
    const QString notASound = write("notes.wav", "these are words, not samples\n");
    struct Row {
        const char* name;
        QString path;
        std::string expected;
    };
    // A null QString and an empty one are different values in Qt, so each has a row, though both
    // must log the same line.
    const Row rows[] = {
        {"no path", QString(), "NSURL is nil for path: (null)\n"},
        {"empty path", QString(""), "NSURL is nil for path: (null)\n"},
        {"missing file", missing,
         "Error -43 loading sound at path: " + missing.toStdString() + "\n"},
        {"not a sound", notASound,
         "Error 2003334207 loading sound at path: " + notASound.toStdString() + "\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Made anew for each row, so the text holds that row's output alone and a second line
        // would fail the comparison.
        const LogCapture log;
        auto sound = SoundEffect::createWithContentsOfFile(service_, row.path);
        EXPECT_EQ(log.text(), row.expected);
        EXPECT_FALSE(sound);
    }
}

TEST_F(SoundEffectTest, DestroyingASoundDisposesOfItsRegistration) {
    auto kept = SoundEffect::createWithContentsOfFile(service_, write("a.wav", silentWave()));
    auto dropped = SoundEffect::createWithContentsOfFile(service_, write("b.wav", silentWave()));
    ASSERT_TRUE(kept);
    ASSERT_TRUE(dropped);
    // Copied now, because the sound can no longer be asked once it is reset.
    const std::uint32_t droppedID = dropped->soundID();
    EXPECT_NE(kept->soundID(), droppedID);
    waitWhileLoading(*kept);
    waitWhileLoading(*dropped);

    dropped.reset();
    EXPECT_FALSE(service_.isRegistered(droppedID));
    EXPECT_TRUE(service_.isRegistered(kept->soundID()));
    kept->play();
}

TEST_F(SoundEffectTest, TheClassOperationSkipsAnAbsentPathSilently) {
    const LogCapture log;
    // An absent path is not a null QString: given to createWithContentsOfFile, the latter logs a
    // line.
    auto sound = SoundEffect::soundEffectWithContentsOfFile(service_, std::nullopt);
    EXPECT_EQ(log.text(), "");
    EXPECT_FALSE(sound);
}

TEST_F(SoundEffectTest, TheClassOperationLoadsAPresentPathLikeCreate) {
    auto sound = SoundEffect::soundEffectWithContentsOfFile(
        service_, write("pickupChalk5.wav", silentWave()));
    ASSERT_TRUE(sound);
    EXPECT_TRUE(service_.isRegistered(sound->soundID()));
    waitWhileLoading(*sound);

    const QString notASound = write("words.wav", "words");
    // Starts after the successful load, so it holds only what the failing one logs.
    const LogCapture log;
    EXPECT_FALSE(SoundEffect::soundEffectWithContentsOfFile(service_, notASound));
    EXPECT_EQ(log.text(),
              "Error 2003334207 loading sound at path: " + notASound.toStdString() + "\n");
}

} // namespace
