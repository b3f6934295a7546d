#pragma once

// The line the start-up and drag benchmarks read from a peer once its first paint is shown, as
// murvale writes it: "first frame N", N nanoseconds on the monotonic clock. It is written after
// the paint event returns, once the backing store has been flushed.

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>

inline void sayFirstFrameAfterThisPaint(QObject* context, std::function<void()> then = {}) {
    QTimer::singleShot(0, context, [then = std::move(then)] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::fprintf(stderr, "first frame %lld\n",
                     static_cast<long long>(
                         std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stderr);
        if (then)
            then();
    });
}
