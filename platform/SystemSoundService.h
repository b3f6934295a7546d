#pragma once

// The system-sound service: registers short WAV files, checking each at once so that a file that
// is no playable sound is refused with a status, and plays them without waiting (doing nothing
// when there is no audio device). The playing is done by the sound module, loaded on request
// (loadOutput) so that a start does not wait for Qt Multimedia and the audio libraries; sounds
// registered and played before are handed to it then. UI thread only, once the application object
// exists.

#include "SoundOutput.h"

#include <QString>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A status made of four characters, as the sound services of other platforms report them.
constexpr std::int32_t fourCharCode(const char (&code)[5]) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(std::uint8_t(code[0])) << 24 |
                                     static_cast<std::uint32_t>(std::uint8_t(code[1])) << 16 |
                                     static_cast<std::uint32_t>(std::uint8_t(code[2])) << 8 |
                                     static_cast<std::uint32_t>(std::uint8_t(code[3])));
}

class SystemSoundService {
public:
    // Statuses of createSystemSoundID.
    static constexpr std::int32_t kNoError = 0;
    // No regular file at the path.
    static constexpr std::int32_t kFileNotFoundError = -43;
    // The file exists but cannot be opened for reading.
    static constexpr std::int32_t kPermissionsError = fourCharCode("prm?");
    // No RIFF/WAVE header.
    static constexpr std::int32_t kNotWaveFileError = fourCharCode("wht?");
    // A WAVE file that Qt's player cannot play: samples other than 8, 16 or 32-bit integer PCM,
    // mono or stereo, at 1000 to 384000 Hz, or a chunk of odd length before the samples (its pad
    // byte throws the player off).
    static constexpr std::int32_t kUnsupportedFormatError = fourCharCode("fmt?");
    // A WAVE file without a format chunk followed by a data chunk within the first 64 chunks, or
    // with a chunk that runs past its end.
    static constexpr std::int32_t kInvalidFileError = fourCharCode("dta?");

    // Loads the module from the first of modules that has it (the default: beside the installed
    // program, then in the build tree).
    explicit SystemSoundService(std::vector<std::filesystem::path> modules = moduleCandidates());
    ~SystemSoundService();
    SystemSoundService(const SystemSoundService&) = delete;
    SystemSoundService& operator=(const SystemSoundService&) = delete;

    // Registers the sound file; on kNoError outId is the sound's identifier (never 0), otherwise
    // outId is left as it was. Only the file's header chunks are read here.
    std::int32_t createSystemSoundID(const QString& filePath, std::uint32_t& outId);
    // Starts the sound and returns at once; nothing for an unknown identifier or while muted.
    // Before the module is loaded the sound waits for it.
    void playSystemSound(std::uint32_t id);
    // Releases the registration; an unknown identifier is ignored. A sound still loading is kept
    // by the application object until its load has ended, as are those left when the service
    // goes: Qt 6.4 leaks when a sound effect goes in the middle of a load.
    void disposeSystemSoundID(std::uint32_t id);
    bool isRegistered(std::uint32_t id) const { return sounds_.contains(id); }

    // The samples are read on a thread of Qt's after registration; the state follows once the UI
    // thread has processed the events that report it. Loading while the module is not loaded,
    // Failed for an unknown identifier.
    using LoadState = SoundOutput::LoadState;
    LoadState loadState(std::uint32_t id) const;
    // How many times the sound was started on the output; plays waiting for it are not counted.
    std::uint64_t timesPlayed(std::uint32_t id) const;
    // Plays asked for before the module was loaded, waiting for it.
    std::size_t playsWaiting() const { return waitingPlays_.size(); }

    // Loads the sound module, once; true when it is (or already was) loaded. Otherwise why says
    // what was missing, and the sounds stay silent.
    bool loadOutput(std::string& why);
    bool hasOutput() const { return output_ != nullptr; }
    // Whether the machine has an audio output to play on; without one, sounds stay silent. False
    // without the module.
    bool hasAudioOutput() const;

    // Where the module is looked for: beside the installed program, then in the build tree.
    static std::vector<std::filesystem::path> moduleCandidates();

    void setMuted(bool muted) { muted_ = muted; }
    bool isMuted() const { return muted_; }

private:
    std::uint32_t nextFreeId();

    std::vector<std::filesystem::path> modules_;
    // The files registered, by identifier.
    std::map<std::uint32_t, QString> sounds_;
    std::vector<std::uint32_t> waitingPlays_;
    std::unique_ptr<SoundOutput> output_;
    std::uint32_t lastId_ = 0;
    bool muted_ = false;
};
