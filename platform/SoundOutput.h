#pragma once

// The playing side of the system sounds, in the sound module of its own (it brings Qt Multimedia
// and the audio libraries under it, which the start does not wait for): sounds by identifier,
// loaded from checked WAVE files and started without waiting.

#include <QString>
#include <cstdint>

class SoundOutput {
public:
    enum class LoadState { Loading, Ready, Failed };

    virtual ~SoundOutput() = default;

    // Starts loading the file at absolutePath as the sound id.
    virtual void add(std::uint32_t id, const QString& absolutePath) = 0;
    // Starts the sound and returns at once; nothing for an unknown identifier.
    virtual void play(std::uint32_t id) = 0;
    // Lets the sound go; an unknown identifier is ignored.
    virtual void remove(std::uint32_t id) = 0;
    // Failed for an unknown identifier.
    virtual LoadState loadState(std::uint32_t id) const = 0;
    // How many times the sound was started.
    virtual std::uint64_t timesPlayed(std::uint32_t id) const = 0;
    // Whether the machine has an audio output to play on.
    virtual bool hasAudioOutput() const = 0;
};

// The module's one entry point: a new output, the caller's to delete.
using SoundOutputFactory = SoundOutput* (*)();
inline constexpr const char* kSoundOutputEntry = "murvale_sound_output_create";
