#pragma once

// Writes a PNG of a drawing's finished glow picture (what the board shows after a replay) at an
// export size, drawn offscreen by an OffscreenRenderer on the calling thread (a caller with a
// window puts it on a worker thread; the board is never touched). The file is written whole
// beside the target and renamed into place, so it is never seen half-written; an existing file is
// replaced only when the caller says the user chose it in a dialog that asked. A cancel or any
// failure leaves neither the file nor its temporary behind.

#include "DrawingSnapshot.h"
#include "Expected.h"
#include "ExportSize.h"
#include "PenTable.h"

#include <QSize>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>

class Bundle;

class PictureExport {
public:
    // Whether a file already at the target may be replaced.
    enum class Existing { Keep, Replace };
    enum class Ended { Written, Cancelled };

    struct Options {
        QSize size = ExportSize::kDefaultPicture;
        Existing existing = Existing::Keep;
        // The pen strokes without a colour entry start from (the board's is its user's pen).
        std::int32_t startPen = kWhitePen;
        // Told after each stroke: strokes drawn, strokes in all. May be empty.
        std::function<void(std::size_t, std::size_t)> progress;
        // Looked at between strokes; when it becomes true the export stops. May be null.
        const std::atomic<bool>* cancel = nullptr;
    };

    // Written or cancelled, or why not: the size's reason (ExportSize), FileExists, the file's
    // errno, the renderer's reason, NotEncoded; the failure is about the target.
    static Expected<Ended> write(const DrawingSnapshot& snapshot,
                                 const std::filesystem::path& target, const Bundle& bundle,
                                 const Options& options);
};
