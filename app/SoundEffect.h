#pragma once

// A short sound registered once with the system-sound service and played any number of times
// without waiting for it to end. The service must outlive its sounds.

#include "Sound.h"
#include "SystemSoundService.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class SoundEffect : public Sound {
public:
    // Empty when the sound cannot be loaded, with one log line: "NSURL is nil for path: (null)"
    // for an empty path (a resource the bundle lacks), or "Error <status> loading sound at
    // path: <path>" when the service refuses the file.
    static std::unique_ptr<SoundEffect> createWithContentsOfFile(SystemSoundService& service,
                                                                 const QString& path);
    // Empty, without a message, for an absent path; otherwise as createWithContentsOfFile.
    static std::unique_ptr<SoundEffect>
    soundEffectWithContentsOfFile(SystemSoundService& service, const std::optional<QString>& path);

    ~SoundEffect() override;
    SoundEffect(const SoundEffect&) = delete;
    SoundEffect& operator=(const SoundEffect&) = delete;

    // Starts the sound and returns at once.
    void play() override;

    std::uint32_t soundID() const { return _soundID; }

private:
    struct Key {
        explicit Key() = default;
    };

public:
    SoundEffect(Key, SystemSoundService& service, std::uint32_t soundID);

private:
    SystemSoundService& _service;
    std::uint32_t _soundID;
};
