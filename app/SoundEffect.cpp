/*
 * Keeps one registration with the system-sound service per object: the factory registers the file,
 * play() hands the ID back to the service, and the destructor disposes of it.
 */
#include "SoundEffect.h"

#include "Log.h"

#include <string>

std::unique_ptr<SoundEffect> SoundEffect::createWithContentsOfFile(SystemSoundService& service,
                                                                   const QString& path) {
    // No file URL can be made without a path; it is logged the way a nil path prints.
    if (path.isEmpty()) {
        logLine("NSURL is nil for path: (null)");
        return nullptr;
    }
    std::uint32_t soundID = 0;
    // Any status but 0 is a failure. No object is made then, so no dispose call follows for
    // soundID.
    if (const std::int32_t status = service.createSystemSoundID(path, soundID)) {
        logLine("Error " + std::to_string(status) +
                " loading sound at path: " + path.toStdString());
        return nullptr;
    }
    // make_unique needs a public constructor; the private Key still keeps outside code from naming
    // what it must pass.
    return std::make_unique<SoundEffect>(Key(), service, soundID);
}

std::unique_ptr<SoundEffect>
SoundEffect::soundEffectWithContentsOfFile(SystemSoundService& service,
                                           const std::optional<QString>& path) {
    if (!path)
        return nullptr;
    return createWithContentsOfFile(service, *path);
}

SoundEffect::SoundEffect(Key, SystemSoundService& service, std::uint32_t soundID)
    : _service(service), _soundID(soundID) {}

SoundEffect::~SoundEffect() {
    _service.disposeSystemSoundID(_soundID);
}

void SoundEffect::play() {
    _service.playSystemSound(_soundID);
}
