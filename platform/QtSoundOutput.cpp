#include "QtSoundOutput.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace {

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

QtSoundOutput::QtSoundOutput() = default;

QtSoundOutput::~QtSoundOutput() {
    for (auto& [id, sound] : sounds_)
        releaseWhenLoaded(std::move(sound.effect));
}

void QtSoundOutput::add(std::uint32_t id, const QString& absolutePath) {
    // The effect loads the samples on its own thread; play() before that ends is queued.
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(absolutePath));
    sounds_[id] = {std::move(effect), 0};
}

void QtSoundOutput::play(std::uint32_t id) {
    if (const auto sound = sounds_.find(id); sound != sounds_.end()) {
        sound->second.effect->play();
        ++sound->second.plays;
    }
}

void QtSoundOutput::remove(std::uint32_t id) {
    if (auto sound = sounds_.extract(id))
        releaseWhenLoaded(std::move(sound.mapped().effect));
}

SoundOutput::LoadState QtSoundOutput::loadState(std::uint32_t id) const {
    const auto sound = sounds_.find(id);
    if (sound == sounds_.end())
        return LoadState::Failed;
    switch (sound->second.effect->status()) {
    case QSoundEffect::Loading:
        return LoadState::Loading;
    case QSoundEffect::Ready:
        return LoadState::Ready;
    default:
        return LoadState::Failed;
    }
}

std::uint64_t QtSoundOutput::timesPlayed(std::uint32_t id) const {
    const auto sound = sounds_.find(id);
    return sound == sounds_.end() ? 0 : sound->second.plays;
}

bool QtSoundOutput::hasAudioOutput() const {
    return !QMediaDevices::audioOutputs().isEmpty();
}
