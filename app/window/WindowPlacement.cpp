/*
 * Chooses a window's opening rectangle from plain numbers and patches saved geometry bytes.
 * fitOnScreens turns the remembered place into a Span, picks a screen through contains and
 * overlap, and falls back on firstStartFactor and sizeAtFactor when the remembered size cannot be
 * used. No state is kept between calls.
 */
#include "WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include <optional>

double WindowPlacement::firstStartFactor(QSize available) {
    const double room =
        std::min(available.width() / kSceneWidth, available.height() * kScreenShare / kSceneHeight);
    // An empty or invalid size, such as the default QSize of -1 x -1, gives a room of zero or less
    // and ends here too.
    if (!std::isfinite(room) || room <= kMinimumFactor)
        return kMinimumFactor;
    if (room < 1)
        return room;
    // Rounds down, so the scene still fits: 1920 x 1080 gives min(6, 1.9125), hence 1.5.
    return std::min(std::floor(room / kStep) * kStep, kMaximumFactor);
}

QSize WindowPlacement::sizeAtFactor(double factor) {
    return {static_cast<int>(std::lround(kSceneWidth * factor)),
            static_cast<int>(std::lround(kSceneHeight * factor))};
}

struct WindowPlacement::Span {
    qint64 left, top, width, height;

    Span(QPoint topLeft, QSize size)
        : left(topLeft.x()), top(topLeft.y()), width(size.width()), height(size.height()) {}
    explicit Span(const QRect& rect) : Span(rect.topLeft(), rect.size()) {}

    bool contains(const Span& inner) const {
        return inner.left >= left && inner.top >= top && inner.left + inner.width <= left + width &&
               inner.top + inner.height <= top + height;
    }
};

qint64 WindowPlacement::overlap(const Span& window, const Span& screen) {
    const qint64 left = std::max(window.left, screen.left);
    const qint64 top = std::max(window.top, screen.top);
    const qint64 right = std::min(window.left + window.width, screen.left + screen.width);
    const qint64 bottom = std::min(window.top + window.height, screen.top + screen.height);
    // Both extents are tested before multiplying, since two negative ones would give a positive
    // area for rectangles that lie apart.
    return right > left && bottom > top ? (right - left) * (bottom - top) : 0;
}

QRect WindowPlacement::fitOnScreens(QPoint topLeft, QSize size, const QList<QRect>& screens) {
    if (screens.isEmpty())
        return {QPoint(0, 0), sizeAtFactor(firstStartFactor({}))};
    const Span window(topLeft, size);
    const QSize minimum = sizeAtFactor(kMinimumFactor);
    const bool usable = size.width() >= minimum.width() && size.height() >= minimum.height();
    std::optional<Span> best;
    for (const QRect& each : screens) {
        const Span screen(each);
        if (usable && screen.contains(window))
            return {topLeft, size};
        // The strict comparison keeps the earlier screen on a tie, so the first one stays when
        // nothing overlaps.
        if (!best || overlap(window, screen) > overlap(window, *best))
            best = screen;
    }
    const bool fits = usable && size.width() <= best->width && size.height() <= best->height;
    const QSize opens = fits ? size
                             : sizeAtFactor(firstStartFactor(QSize(
                                   static_cast<int>(best->width), static_cast<int>(best->height))));
    // A screen smaller than the window keeps the window's top left on it.
    const auto inside = [](qint64 wanted, qint64 start, qint64 room, qint64 length) {
        // std::clamp needs its lower bound not above its upper one, which the inner max ensures. A
        // 640-wide window remembered at x 1800 on a 1920-wide screen moves to 1280.
        return static_cast<int>(std::clamp(wanted, start, std::max(start, start + room - length)));
    };
    return {QPoint(inside(window.left, best->left, best->width, opens.width()),
                   inside(window.top, best->top, best->height, opens.height())),
            opens};
}

// QWidget::saveGeometry's layout 3.0 (Qt 5.12 onwards): a magic number, the major and minor
// version, the frame and normal rectangles, the screen's number, then the maximised byte.
void WindowPlacement::markMaximised(QByteArray& geometry) {
    constexpr char kLayout[] = {'\x01', '\xd9', '\xd0', '\xcb', '\0', '\x03'};
    constexpr qsizetype kMaximisedByte = 4 + 2 + 2 + 16 + 16 + 4;
    // The prefix covers the magic number and major version only, so any minor version passes. The
    // size test ensures that byte 44 exists before it is written.
    if (geometry.size() <= kMaximisedByte ||
        !geometry.startsWith(QByteArray(kLayout, sizeof kLayout)))
        return;
    geometry[kMaximisedByte] = static_cast<char>(Qt::WindowMaximized);
}
