#pragma once

// The sound output on Qt Multimedia's sound effects; built into the sound module only. UI thread
// only, once the application object exists.

#include "SoundOutput.h"

#include <map>
#include <memory>

class QSoundEffect;

class QtSoundOutput : public SoundOutput {
public:
    QtSoundOutput();
    // A sound still loading is kept by the application object until its load has ended: Qt 6.4
    // leaks when a sound effect goes in the middle of a load.
    ~QtSoundOutput() override;
    QtSoundOutput(const QtSoundOutput&) = delete;
    QtSoundOutput& operator=(const QtSoundOutput&) = delete;

    void add(std::uint32_t id, const QString& absolutePath) override;
    void play(std::uint32_t id) override;
    void remove(std::uint32_t id) override;
    LoadState loadState(std::uint32_t id) const override;
    std::uint64_t timesPlayed(std::uint32_t id) const override;
    bool hasAudioOutput() const override;

private:
    struct Effect {
        std::unique_ptr<QSoundEffect> effect;
        std::uint64_t plays = 0;
    };
    std::map<std::uint32_t, Effect> sounds_;
};
