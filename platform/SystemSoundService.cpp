/*
 * Checks a WAVE file by reading its chunk headers, files its path under a new identifier and
 * passes it to an output object made by a library loaded at run time. The map of registered sounds
 * is kept with or without an output. Until loadOutput succeeds, plays queue up beside it;
 * loadOutput then feeds both into the new output, and later calls go straight to it. The checking
 * functions hand a status upward, zero for a good file.
 */
#include "SystemSoundService.h"

#include "ModuleCandidates.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <cstring>
#include <dlfcn.h>
#include <utility>

namespace {

// Chunks looked at before giving up on finding "fmt " and "data"; bounds the reads of a
// hostile file.
constexpr int kMaxChunks = 64;
constexpr qint64 kChunkHeaderBytes = 8;
constexpr qint64 kFormatBytes = 16;

constexpr std::uint16_t kFormatPCM = 1;

// The casts to unsigned keep a byte of 0x80 or more from spreading its sign: 0x44 0xAC gives
// 0xAC44, 44100.
std::uint16_t le16(const char* bytes) {
    return static_cast<std::uint16_t>(std::uint8_t(bytes[0]) | std::uint8_t(bytes[1]) << 8);
}

std::uint32_t le32(const char* bytes) {
    return static_cast<std::uint32_t>(le16(bytes)) | static_cast<std::uint32_t>(le16(bytes + 2))
                                                         << 16;
}

bool hasId(const char* bytes, const char (&id)[5]) {
    return std::memcmp(bytes, id, 4) == 0;
}

// What Qt's WAVE decoder turns into samples; it refuses floating-point files.
bool isSupportedSampleType(std::uint16_t format, std::uint16_t bits) {
    return format == kFormatPCM && (bits == 8 || bits == 16 || bits == 32);
}

// The 16 bytes of a "fmt " chunk's body.
std::int32_t checkFormat(const char* body) {
    const std::uint16_t format = le16(body);
    const std::uint16_t channels = le16(body + 2);
    const std::uint32_t sampleRate = le32(body + 4);
    const std::uint16_t blockAlign = le16(body + 12);
    const std::uint16_t bits = le16(body + 14);
    if (!isSupportedSampleType(format, bits) || channels < 1 || channels > 2)
        return SystemSoundService::kUnsupportedFormatError;
    // A block is one sample for each channel, so 16-bit stereo must say 2 * 16 / 8 = 4 bytes.
    if (sampleRate < 1000 || sampleRate > 384000 || blockAlign != channels * bits / 8)
        return SystemSoundService::kUnsupportedFormatError;
    return SystemSoundService::kNoError;
}

// Walks the chunks after the RIFF header: a format chunk, then the samples, other chunks between.
std::int32_t checkChunks(QFile& file) {
    const qint64 fileSize = file.size();
    bool hasFormat = false;
    // The first chunk follows "RIFF", a four-byte size and "WAVE". A 16-byte format chunk there
    // has its body at 20, and the next chunk starts at 36.
    qint64 offset = 12;
    for (int chunk = 0; chunk < kMaxChunks; ++chunk) {
        std::array<char, kChunkHeaderBytes> header{};
        if (!file.seek(offset) || file.read(header.data(), kChunkHeaderBytes) != kChunkHeaderBytes)
            break;
        // Held in 64 bits, so that adding a size near 4 GiB to the offset cannot overflow.
        const qint64 size = le32(header.data() + 4);
        const qint64 body = offset + kChunkHeaderBytes;
        if (body + size > fileSize)
            return SystemSoundService::kInvalidFileError;
        // Tested before the odd-length check, so samples of odd length, as 8-bit mono can have,
        // are accepted.
        if (hasId(header.data(), "data"))
            return hasFormat ? SystemSoundService::kNoError : SystemSoundService::kInvalidFileError;
        if (size % 2)
            return SystemSoundService::kUnsupportedFormatError;
        if (hasId(header.data(), "fmt ")) {
            std::array<char, kFormatBytes> format{};
            if (size < kFormatBytes || file.read(format.data(), kFormatBytes) != kFormatBytes)
                return SystemSoundService::kInvalidFileError;
            if (const std::int32_t status = checkFormat(format.data()))
                return status;
            hasFormat = true;
        }
        offset = body + size;
    }
    return SystemSoundService::kInvalidFileError;
}

std::int32_t checkWaveFile(const QString& path) {
    // A folder also ends here, as not found, before an open could fail on it and report a
    // permissions error.
    if (!QFileInfo(path).isFile())
        return SystemSoundService::kFileNotFoundError;
    QFile file(path);
    // Unbuffered, so that only the header chunks are read, not the samples after them.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return SystemSoundService::kPermissionsError;
    std::array<char, 12> riff{};
    if (file.read(riff.data(), riff.size()) != qint64(riff.size()) || !hasId(riff.data(), "RIFF") ||
        !hasId(riff.data() + 8, "WAVE"))
        return SystemSoundService::kNotWaveFileError;
    return checkChunks(file);
}

// The module's library stays mapped once loaded: what Qt Multimedia leaves behind at exit stays
// readable to the leak checker.
SoundOutputFactory loadFactory(const std::filesystem::path& module, std::string& why) {
    // RTLD_NOW makes an unresolved function fail here, not at a first play. RTLD_NODELETE keeps
    // the returned factory callable after the dlclose below.
    void* library = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) {
        // dlerror may return null, which a std::string must not be assigned from.
        const char* reason = ::dlerror();
        why = reason ? reason : module.string() + " cannot be loaded";
        return nullptr;
    }
    auto factory = reinterpret_cast<SoundOutputFactory>(::dlsym(library, kSoundOutputEntry));
    if (!factory)
        why = module.string() + " lacks the sound entry point";
    ::dlclose(library);
    return factory;
}

} // namespace

SystemSoundService::SystemSoundService(std::vector<std::filesystem::path> modules)
    : modules_(std::move(modules)) {}

SystemSoundService::~SystemSoundService() = default;

std::vector<std::filesystem::path> SystemSoundService::moduleCandidates() {
    // Without the leading :: the name would find this member, which takes no arguments.
    return ::moduleCandidates(MURVALE_SOUND_MODULE_FROM_PROGRAM,
                              MURVALE_SOUND_MODULE_IN_BUILD_TREE);
}

bool SystemSoundService::loadOutput(std::string& why) {
    if (output_)
        return true;
    // Stands when the list is empty; each candidate that fails writes over it, so the last failure
    // is the one reported.
    why = "no sound module was found";
    for (const std::filesystem::path& module : modules_) {
        if (const SoundOutputFactory factory = loadFactory(module, why)) {
            output_.reset(factory());
            break;
        }
    }
    if (!output_)
        return false;
    // Sounds go in before the plays, since the output does nothing for an identifier it does not
    // know.
    for (const auto& [id, path] : sounds_)
        output_->add(id, path);
    // The exchange empties the queue, so playsWaiting() drops to zero; the plays start in the
    // order they were asked for.
    for (const std::uint32_t id : std::exchange(waitingPlays_, {}))
        output_->play(id);
    return true;
}

std::int32_t SystemSoundService::createSystemSoundID(const QString& filePath,
                                                     std::uint32_t& outId) {
    if (const std::int32_t status = checkWaveFile(filePath))
        return status;
    const std::uint32_t id = nextFreeId();
    // Made absolute now, because the output may load the file much later, when the working folder
    // could be another.
    const QString path = QFileInfo(filePath).absoluteFilePath();
    sounds_.emplace(id, path);
    if (output_)
        output_->add(id, path);
    outId = id;
    return kNoError;
}

void SystemSoundService::playSystemSound(std::uint32_t id) {
    // A play asked for while muted is dropped, not queued for later.
    if (muted_ || !sounds_.contains(id))
        return;
    if (output_)
        output_->play(id);
    else
        waitingPlays_.push_back(id);
}

bool SystemSoundService::hasAudioOutput() const {
    return output_ && output_->hasAudioOutput();
}

SystemSoundService::LoadState SystemSoundService::loadState(std::uint32_t id) const {
    if (!sounds_.contains(id))
        return LoadState::Failed;
    return output_ ? output_->loadState(id) : LoadState::Loading;
}

std::uint64_t SystemSoundService::timesPlayed(std::uint32_t id) const {
    return output_ ? output_->timesPlayed(id) : 0;
}

void SystemSoundService::disposeSystemSoundID(std::uint32_t id) {
    if (sounds_.erase(id) == 0)
        return;
    // Removes every waiting play of this sound, so that loadOutput does not ask for one that is
    // gone.
    std::erase(waitingPlays_, id);
    if (output_)
        output_->remove(id);
}

// Counts on from the last identifier, so a disposed one is not reused until the counter wraps:
// after 1 and 2, disposing 2 still gives 3.
std::uint32_t SystemSoundService::nextFreeId() {
    // Skips 0 and any identifier still registered after the counter wraps.
    do
        ++lastId_;
    while (lastId_ == 0 || sounds_.contains(lastId_));
    return lastId_;
}
