/*
 * Tests SystemSoundService with WAVE files built in memory, written to a temporary folder and
 * registered from there. A WaveShape describes a file, an edit changes that description, and
 * waveBytes turns it into bytes, so a faulty file differs from a valid one just where its row
 * says. Sounds load in the background, so the helpers pump Qt's event loop until a sound leaves
 * the Loading state. The fixture gives each test a new service with its output loaded, and drains
 * the loads before the folder is removed. Tests about start-up or destruction make further
 * services of their own.
 */
#include "SystemSoundService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QThread>
#include <cstdint>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

// The fields of a WAVE file's "fmt " chunk and what surrounds it.
struct WaveShape {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t sampleRate = 22050;
    std::uint16_t bits = 16;
    int blockAlignChange = 0; // added to the correct block alignment
    std::uint32_t formatChunkSize = 16;
    std::uint32_t frames = 32;
    QByteArray chunksBeforeFormat; // whole chunks, header included
    QByteArray chunksBeforeData;
    bool hasData = true;
    bool dataFirst = false;
};

// Writes the lowest byte first, the order RIFF uses for its numbers: 22050 is 0x5622, so with size
// 4 it becomes 22 56 00 00. Bytes of the value above size are dropped silently.
void appendLE(QByteArray& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The id must point to at least four characters, since exactly four are copied.
QByteArray chunk(const char* id, const QByteArray& body) {
    QByteArray bytes(id, 4);
    appendLE(bytes, static_cast<std::uint32_t>(body.size()), 4);
    bytes.append(body);
    // RIFF chunks start at even offsets. The padding byte is not counted in the size field: a body
    // of "abc" gives size 3 but takes 8 + 3 + 1 = 12 bytes.
    if (body.size() % 2)
        bytes.append('\0');
    return bytes;
}

// Lays out the whole file. The default shape gives 108 bytes: 8 of RIFF header, 4 of "WAVE", 8 +
// 16 of fmt chunk, and 8 + 64 of data chunk for 32 frames of 2 bytes. The tests that cut a valid
// file short rely on these offsets.
QByteArray waveBytes(const WaveShape& wave) {
    // Integer division makes this 0 for one channel of 4 bits (4 / 8) and for no channels, so
    // those rows also carry a block alignment and byte rate of 0.
    const int blockAlign = wave.channels * wave.bits / 8 + wave.blockAlignChange;
    QByteArray format;
    appendLE(format, wave.format, 2);
    appendLE(format, wave.channels, 2);
    appendLE(format, wave.sampleRate, 4);
    appendLE(format, wave.sampleRate * static_cast<std::uint32_t>(blockAlign), 4);
    appendLE(format, static_cast<std::uint32_t>(blockAlign), 2);
    appendLE(format, wave.bits, 2);
    // Cuts the 16 bytes written above or pads them with zeros: 14 loses the bits field, 18 adds
    // two zero bytes. The chunk's size field follows, so the file stays consistent in itself.
    format.resize(wave.formatChunkSize, '\0');

    // At least one byte per frame is written even when the block alignment is 0, so such a row is
    // refused for its format and not for an empty data chunk.
    const QByteArray data =
        wave.hasData ? chunk("data", QByteArray(wave.frames * std::max(blockAlign, 1), '\0'))
                     : QByteArray();
    QByteArray body("WAVE");
    if (wave.dataFirst)
        body.append(data);
    body.append(wave.chunksBeforeFormat);
    body.append(chunk("fmt ", format));
    body.append(wave.chunksBeforeData);
    if (!wave.dataFirst)
        body.append(data);
    return chunk("RIFF", body);
}

// A valid file with the changes that edit makes to its description.
template <typename Edit> QByteArray wave(Edit edit) {
    WaveShape wave;
    edit(wave);
    return waveBytes(wave);
}

// Each chunk is a bare 8-byte header with no body, so 100 of them put 800 bytes in front of
// whatever follows.
QByteArray manyJunkChunks(int count) {
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes.append(chunk("junk", {}));
    return bytes;
}

// Lets Qt's loader thread finish with a sound. Until it has, the file must stay: Qt leaks the
// loader's objects when a file vanishes in the middle of a load.
SystemSoundService::LoadState waitWhileLoading(const SystemSoundService& service,
                                               std::uint32_t id) {
    // Gives up after 10000 rounds of at least 1 ms, about ten seconds, so a load that hangs fails
    // a test instead of blocking the run. The state returned is then still Loading, which callers
    // must treat as a failure.
    for (int round = 0; round < 10000; ++round) {
        // Without events being processed here the state would stay at Loading, as the test thread
        // runs no event loop of its own.
        QCoreApplication::processEvents();
        if (service.loadState(id) != SystemSoundService::LoadState::Loading)
            break;
        QThread::msleep(1);
    }
    return service.loadState(id);
}

// Sounds disposed of while loading, which the application object holds until their loads end.
int retiredSounds() {
    return static_cast<int>(QCoreApplication::instance()
                                ->findChildren<QSoundEffect*>(Qt::FindDirectChildrenOnly)
                                .size());
}

void waitForRetiredSounds() {
    for (int round = 0; round < 10000 && retiredSounds() > 0; ++round) {
        QCoreApplication::processEvents();
        // Outside a running event loop, processEvents can leave deleteLater requests pending, so
        // they are delivered explicitly. The null receiver means those of all objects in this
        // thread.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
}

class SystemSoundServiceTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        std::string why;
        ASSERT_TRUE(service_.loadOutput(why)) << why;
    }

    // Files must outlast their loads, so this runs to the end before the members are destroyed. An
    // identifier that was disposed of reports Failed and costs no waiting here; its sound, if
    // still loading, is caught by the second wait.
    void TearDown() override {
        for (const std::uint32_t id : registered_)
            waitWhileLoading(service_, id);
        waitForRetiredSounds();
    }

    // An existing file of that name is overwritten. The QFile closes when it goes out of scope, so
    // the bytes are flushed before the path reaches the service.
    QString write(const QString& fileName, const QByteArray& bytes) const {
        const QString path = folder_.filePath(fileName);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        EXPECT_EQ(file.write(bytes), bytes.size());
        return path;
    }

    // Remembers the identifier so that TearDown waits for its load. If registration fails, 0 is
    // recorded, which reports Failed and so does not hold TearDown up.
    std::uint32_t registerValid(const QString& fileName) {
        std::uint32_t id = 0;
        EXPECT_EQ(service_.createSystemSoundID(write(fileName, waveBytes({})), id),
                  SystemSoundService::kNoError);
        registered_.push_back(id);
        return id;
    }

    // Members are destroyed in reverse order, so the service goes before the folder that holds its
    // files. Keep folder_ first.
    QTemporaryDir folder_;
    std::vector<std::uint32_t> registered_;
    SystemSoundService service_;
};

// Each row changes one aspect of a valid file and names the status it must get. The statuses
// separate what is no WAVE file at all, what is a WAVE file with broken structure, and what is
// well formed but of a kind the service does not take.
TEST_F(SystemSoundServiceTest, ChecksEachFileWhenItIsRegistered) {
    using S = SystemSoundService;
    const QByteArray valid = waveBytes({});
    QByteArray dataPastTheEnd = valid;
    // The data chunk still claims 64 bytes but only 54 are left.
    dataPastTheEnd.chop(10);
    QByteArray notWave = valid;
    // Bytes 8 to 11 hold the form type, after "RIFF" and the size.
    notWave.replace(8, 4, "AIFF");

    struct Row {
        const char* name;
        QByteArray bytes;
        std::int32_t expected;
    };
    const Row rows[] = {
        {"16-bit mono PCM", valid, S::kNoError},
        {"8-bit stereo PCM", wave([](WaveShape& w) {
             w.channels = 2;
             w.bits = 8;
         }),
         S::kNoError},
        {"32-bit PCM", wave([](WaveShape& w) { w.bits = 32; }), S::kNoError},
        {"no frames", wave([](WaveShape& w) { w.frames = 0; }), S::kNoError},
        {"longer fmt chunk", wave([](WaveShape& w) { w.formatChunkSize = 18; }), S::kNoError},
        {"even-sized chunk before fmt",
         wave([](WaveShape& w) { w.chunksBeforeFormat = chunk("LIST", "abcd"); }), S::kNoError},
        {"chunk between fmt and data",
         wave([](WaveShape& w) { w.chunksBeforeData = chunk("fact", "abcd"); }), S::kNoError},
        {"lowest sample rate", wave([](WaveShape& w) { w.sampleRate = 1000; }), S::kNoError},
        {"highest sample rate", wave([](WaveShape& w) { w.sampleRate = 384000; }), S::kNoError},
        {"empty file", {}, S::kNotWaveFileError},
        {"text file", "this is not a sound at all, just words\n", S::kNotWaveFileError},
        {"RIFF of another type", notWave, S::kNotWaveFileError},
        {"cut inside the RIFF header", valid.left(10), S::kNotWaveFileError},
        {"cut inside the fmt chunk", valid.left(24), S::kInvalidFileError},
        {"no data chunk", wave([](WaveShape& w) { w.hasData = false; }), S::kInvalidFileError},
        {"data before fmt", wave([](WaveShape& w) { w.dataFirst = true; }), S::kInvalidFileError},
        {"data chunk runs past the end", dataPastTheEnd, S::kInvalidFileError},
        {"fmt chunk too short", wave([](WaveShape& w) { w.formatChunkSize = 14; }),
         S::kInvalidFileError},
        {"fmt and data only after too many chunks",
         wave([](WaveShape& w) { w.chunksBeforeFormat = manyJunkChunks(100); }),
         S::kInvalidFileError},
        {"odd-sized chunk before fmt",
         wave([](WaveShape& w) { w.chunksBeforeFormat = chunk("LIST", "abc"); }),
         S::kUnsupportedFormatError},
        {"odd-sized chunk before data",
         wave([](WaveShape& w) { w.chunksBeforeData = chunk("fact", "abc"); }),
         S::kUnsupportedFormatError},
        {"32-bit float", wave([](WaveShape& w) {
             w.format = 3;
             w.bits = 32;
         }),
         S::kUnsupportedFormatError},
        {"ADPCM", wave([](WaveShape& w) {
             w.format = 2;
             w.bits = 4;
         }),
         S::kUnsupportedFormatError},
        {"extensible format", wave([](WaveShape& w) { w.format = 0xFFFE; }),
         S::kUnsupportedFormatError},
        {"three channels", wave([](WaveShape& w) { w.channels = 3; }), S::kUnsupportedFormatError},
        {"no channels", wave([](WaveShape& w) { w.channels = 0; }), S::kUnsupportedFormatError},
        {"24-bit PCM", wave([](WaveShape& w) { w.bits = 24; }), S::kUnsupportedFormatError},
        {"sample rate 0", wave([](WaveShape& w) { w.sampleRate = 0; }), S::kUnsupportedFormatError},
        {"sample rate 999", wave([](WaveShape& w) { w.sampleRate = 999; }),
         S::kUnsupportedFormatError},
        {"sample rate 1 MHz", wave([](WaveShape& w) { w.sampleRate = 1000000; }),
         S::kUnsupportedFormatError},
        {"wrong block alignment", wave([](WaveShape& w) { w.blockAlignChange = 1; }),
         S::kUnsupportedFormatError},
    };
    int fileNumber = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new name for each row, because the service keeps the accepted sounds of earlier rows
        // registered.
        const QString path = write(QString("sound%1.wav").arg(++fileNumber), row.bytes);
        // An arbitrary value the service would not hand out this early, so that any write to id on
        // a refusal shows.
        std::uint32_t id = 777;
        const std::int32_t status = service_.createSystemSoundID(path, id);
        EXPECT_EQ(status, row.expected);
        if (status == S::kNoError) {
            // What the check lets through, Qt's player must be able to load.
            EXPECT_EQ(waitWhileLoading(service_, id), S::LoadState::Ready);
        } else {
            EXPECT_EQ(id, 777u) << "a refusal leaves the identifier alone";
        }
    }
}

// The folder has a .wav name and does exist, so checking for existence alone would not be enough
// to pass. The null QString covers an empty path.
TEST_F(SystemSoundServiceTest, APathWithoutAFileIsNotFound) {
    ASSERT_TRUE(QDir(folder_.path()).mkdir("folder.wav"));
    for (const QString& path :
         {folder_.filePath("missing.wav"), folder_.filePath("folder.wav"), QString()}) {
        SCOPED_TRACE(path.toStdString());
        std::uint32_t id = 0;
        EXPECT_EQ(service_.createSystemSoundID(path, id), SystemSoundService::kFileNotFoundError);
        EXPECT_EQ(id, 0u);
    }
}

TEST_F(SystemSoundServiceTest, IdentifiersStartAtOneAndStayDistinct) {
    // A set drops duplicates, so comparing it with four values also proves that no identifier was
    // given twice.
    std::set<std::uint32_t> ids;
    for (int i = 0; i < 4; ++i)
        ids.insert(registerValid(QString("sound%1.wav").arg(i)));
    EXPECT_EQ(ids, (std::set<std::uint32_t>{1, 2, 3, 4}));
    service_.disposeSystemSoundID(2);
    EXPECT_EQ(registerValid("again.wav"), 5u) << "a disposed identifier is not handed out again";
}

TEST_F(SystemSoundServiceTest, DisposeReleasesOnlyThatSound) {
    const std::uint32_t kept = registerValid("kept.wav");
    const std::uint32_t dropped = registerValid("dropped.wav");
    service_.disposeSystemSoundID(dropped);
    EXPECT_FALSE(service_.isRegistered(dropped));
    EXPECT_TRUE(service_.isRegistered(kept));

    // Disposing twice, disposing of an identifier never issued and playing a disposed one must all
    // be harmless and leave the other sound registered.
    service_.disposeSystemSoundID(dropped);
    service_.disposeSystemSoundID(12345);
    service_.playSystemSound(dropped);
    EXPECT_TRUE(service_.isRegistered(kept));
}

// The tests run without an audio device: playing must return and the sound stay usable.
TEST_F(SystemSoundServiceTest, PlayingWithoutAnAudioDeviceReturnsAtOnce) {
    const std::uint32_t id = registerValid("tick.wav");
    // No events have been processed yet, so these plays reach a sound that is still loading; the
    // one after the loop comes when loading has had a chance to advance. Identifier 0 is never
    // issued.
    service_.playSystemSound(id);
    service_.playSystemSound(id);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    service_.playSystemSound(id);
    service_.playSystemSound(0);
    EXPECT_TRUE(service_.isRegistered(id));
}

TEST_F(SystemSoundServiceTest, MutedServicePlaysNothingButKeepsItsSounds) {
    const std::uint32_t id = registerValid("tick.wav");
    EXPECT_FALSE(service_.isMuted());
    service_.setMuted(true);
    EXPECT_TRUE(service_.isMuted());
    service_.playSystemSound(id);
    EXPECT_TRUE(service_.isRegistered(id));
    EXPECT_EQ(service_.timesPlayed(id), 0U);
    service_.setMuted(false);
    EXPECT_FALSE(service_.isMuted());
    service_.playSystemSound(id);
    // The count is 1 and not 2: a play made while muted is discarded, not kept for later.
    EXPECT_EQ(service_.timesPlayed(id), 1U);
}

// Sounds disposed of in the middle of a load live on, owned by the application, until it ends.
TEST_F(SystemSoundServiceTest, SoundsStillLoadingAreReleasedOnceLoaded) {
    // Held by pointer because the test has to destroy the service while a sound is still loading.
    auto service = std::make_unique<SystemSoundService>();
    std::string why;
    ASSERT_TRUE(service->loadOutput(why)) << why;
    std::uint32_t disposed = 0;
    std::uint32_t leftBehind = 0;
    ASSERT_EQ(service->createSystemSoundID(write("a.wav", waveBytes({})), disposed), 0);
    ASSERT_EQ(service->createSystemSoundID(write("b.wav", waveBytes({})), leftBehind), 0);
    // No events have been processed, so both are still loading.
    service->disposeSystemSoundID(disposed);
    EXPECT_FALSE(service->isRegistered(disposed));
    service.reset();
    // One was retired by disposeSystemSoundID, the other by the service's destructor. The count
    // covers the whole application, so it relies on earlier tests having drained theirs in
    // TearDown.
    EXPECT_EQ(retiredSounds(), 2);
    waitForRetiredSounds();
    EXPECT_EQ(retiredSounds(), 0);
}

// The start does not wait for the sound module: what is registered and played before it loads
// is handed to it then, each play once; a muted or disposed sound's play is not kept.
TEST_F(SystemSoundServiceTest, PlaysBeforeTheModuleLoadsAreMadeOnceItHas) {
    SystemSoundService later;
    std::uint32_t tick = 0;
    std::uint32_t dropped = 0;
    ASSERT_EQ(later.createSystemSoundID(write("tick.wav", waveBytes({})), tick), 0);
    ASSERT_EQ(later.createSystemSoundID(write("dropped.wav", waveBytes({})), dropped), 0);
    later.playSystemSound(tick);
    later.playSystemSound(tick);
    later.playSystemSound(dropped);
    later.setMuted(true);
    later.playSystemSound(tick);
    later.setMuted(false);
    later.disposeSystemSoundID(dropped);
    EXPECT_FALSE(later.hasOutput());
    // Of the five requests above, the muted one was never kept and the one for dropped went with
    // its disposal, which leaves the first two for tick.
    EXPECT_EQ(later.playsWaiting(), 2U);
    EXPECT_EQ(later.loadState(tick), SystemSoundService::LoadState::Loading);
    EXPECT_EQ(later.timesPlayed(tick), 0U);

    std::string why;
    ASSERT_TRUE(later.loadOutput(why)) << why;
    EXPECT_TRUE(later.hasOutput());
    EXPECT_EQ(later.playsWaiting(), 0U);
    EXPECT_EQ(later.timesPlayed(tick), 2U);
    EXPECT_EQ(later.loadState(dropped), SystemSoundService::LoadState::Failed);
    EXPECT_NE(waitWhileLoading(later, tick), SystemSoundService::LoadState::Loading);
    later.playSystemSound(tick);
    EXPECT_EQ(later.timesPlayed(tick), 3U);
    // A second call must succeed without repeating the plays that were waiting.
    EXPECT_TRUE(later.loadOutput(why)) << "loaded once, then already there";
}

// Without the module the sounds stay silent, and the reason names what was missing.
TEST_F(SystemSoundServiceTest, AMissingModuleIsNamedAndLeavesTheSoundsSilent) {
    const QString notALibrary = write("libnot.so", "words, not a library\n");
    const struct {
        const char* name;
        std::vector<std::filesystem::path> modules;
        std::string named;
    } rows[] = {
        {"none looked for", {}, "no sound module was found"},
        {"no file", {folder_.filePath("missing.so").toStdString()}, "missing.so"},
        {"not a library", {notALibrary.toStdString()}, "libnot.so"},
        {"a library without the entry point", {"libz.so.1"}, "lacks the sound entry point"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        SystemSoundService silent(row.modules);
        std::uint32_t id = 0;
        ASSERT_EQ(silent.createSystemSoundID(write("tick.wav", waveBytes({})), id), 0);
        silent.playSystemSound(id);
        std::string why;
        EXPECT_FALSE(silent.loadOutput(why));
        EXPECT_NE(why.find(row.named), std::string::npos) << why;
        EXPECT_FALSE(silent.hasOutput());
        EXPECT_FALSE(silent.hasAudioOutput());
        silent.playSystemSound(id);
        EXPECT_EQ(silent.timesPlayed(id), 0U);
        EXPECT_TRUE(silent.isRegistered(id));
    }
}

// Helpers depend on this answer: waitWhileLoading returns at once for an identifier that is
// unknown or disposed of, instead of running into its limit.
TEST_F(SystemSoundServiceTest, UnknownIdentifiersHaveFailedToLoad) {
    EXPECT_EQ(service_.loadState(0), SystemSoundService::LoadState::Failed);
    EXPECT_EQ(service_.loadState(99), SystemSoundService::LoadState::Failed);
}

} // namespace
