#pragma once

// What keeping the drawing did: put a copy of the pair into a new folder of its own (named
// here), or found no drawing with strokes to keep (no folder); or the Failure.

#include "Expected.h"

#include <filesystem>

struct Kept {
    std::filesystem::path folder; // empty when there was nothing to keep

    friend bool operator==(const Kept&, const Kept&) = default;
};

using KeepResult = Expected<Kept>;

inline bool isKept(const KeepResult& result) {
    return result.hasValue() && !result.value().folder.empty();
}

// The new folder when kept, empty otherwise.
inline std::filesystem::path keptFolder(const KeepResult& result) {
    return isKept(result) ? result.value().folder : std::filesystem::path();
}
