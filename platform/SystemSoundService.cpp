#include "SystemSoundService.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <array>
#include <cstring>

namespace {

// Chunks looked at before giving up on finding "fmt " and "data"; bounds the reads of a
// hostile file.
constexpr int kMaxChunks = 64;
constexpr qint64 kChunkHeaderBytes = 8;
constexpr qint64 kFormatBytes = 16;

constexpr std::uint16_t kFormatPCM = 1;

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
    if (sampleRate < 1000 || sampleRate > 384000 || blockAlign != channels * bits / 8)
        return SystemSoundService::kUnsupportedFormatError;
    return SystemSoundService::kNoError;
}

// Walks the chunks after the RIFF header: a format chunk, then the samples, other chunks between.
std::int32_t checkChunks(QFile& file) {
    const qint64 fileSize = file.size();
    bool hasFormat = false;
    qint64 offset = 12;
    for (int chunk = 0; chunk < kMaxChunks; ++chunk) {
        std::array<char, kChunkHeaderBytes> header{};
        if (!file.seek(offset) || file.read(header.data(), kChunkHeaderBytes) != kChunkHeaderBytes)
            break;
        const qint64 size = le32(header.data() + 4);
        const qint64 body = offset + kChunkHeaderBytes;
        if (body + size > fileSize)
            return SystemSoundService::kInvalidFileError;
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

// Qt 6.4 leaks its loader's objects when a sound effect goes in the middle of a load, so one that
// is still loading is handed to the application object and deleted once its load has ended.
void releaseWhenLoaded(std::unique_ptr<QSoundEffect> effect) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || effect->status() != QSoundEffect::Loading)
        return;
    QSoundEffect* loading = effect.release();
    loading->setParent(application);
    QObject::connect(loading, &QSoundEffect::statusChanged, loading, [loading] {
        if (loading->status() != QSoundEffect::Loading)
            loading->deleteLater();
    });
}

} // namespace

SystemSoundService::SystemSoundService() = default;

SystemSoundService::~SystemSoundService() {
    for (auto& [id, effect] : sounds_)
        releaseWhenLoaded(std::move(effect));
}

std::int32_t SystemSoundService::createSystemSoundID(const QString& filePath,
                                                     std::uint32_t& outId) {
    if (const std::int32_t status = checkWaveFile(filePath))
        return status;
    // The effect loads the samples on its own thread; play() before that ends is queued.
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(QFileInfo(filePath).absoluteFilePath()));
    const std::uint32_t id = nextFreeId();
    sounds_.emplace(id, std::move(effect));
    outId = id;
    return kNoError;
}

void SystemSoundService::playSystemSound(std::uint32_t id) {
    if (muted_)
        return;
    if (const auto sound = sounds_.find(id); sound != sounds_.end())
        sound->second->play();
}

bool SystemSoundService::hasAudioOutput() {
    return !QMediaDevices::audioOutputs().isEmpty();
}

SystemSoundService::LoadState SystemSoundService::loadState(std::uint32_t id) const {
    const auto sound = sounds_.find(id);
    if (sound == sounds_.end())
        return LoadState::Failed;
    switch (sound->second->status()) {
    case QSoundEffect::Loading:
        return LoadState::Loading;
    case QSoundEffect::Ready:
        return LoadState::Ready;
    default:
        return LoadState::Failed;
    }
}

void SystemSoundService::disposeSystemSoundID(std::uint32_t id) {
    if (auto sound = sounds_.extract(id))
        releaseWhenLoaded(std::move(sound.mapped()));
}

std::uint32_t SystemSoundService::nextFreeId() {
    // Skips 0 and any identifier still registered after the counter wraps.
    do
        ++lastId_;
    while (lastId_ == 0 || sounds_.contains(lastId_));
    return lastId_;
}
