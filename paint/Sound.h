#pragma once

// A short sound the board can start without waiting for it; the application supplies the
// loader, so that the board does not depend on the sound service.

#include <QString>
#include <functional>
#include <memory>

class Sound {
public:
    virtual ~Sound() = default;
    virtual void play() = 0;
};

// Loads the sound at a path (empty for a resource the bundle lacks); empty when it cannot.
using SoundLoader = std::function<std::unique_ptr<Sound>(const QString& path)>;
