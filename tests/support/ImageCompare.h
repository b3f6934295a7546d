#pragma once

// Comparing pictures drawn at different pixel scales: a whole-factor box downscale, the mean and
// spread of the difference of two pictures, and the area that is lit.

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstdlib>

// The image shrunk by a whole factor, each pixel the mean of its factor x factor block.
inline QImage boxDownscaled(const QImage& image, int factor) {
    const QImage source = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QImage result(source.width() / factor, source.height() / factor,
                  QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < result.height(); ++y)
        for (int x = 0; x < result.width(); ++x)
            for (int channel = 0; channel < 4; ++channel) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy)
                    for (int dx = 0; dx < factor; ++dx)
                        sum +=
                            source.constScanLine(y * factor + dy)[(x * factor + dx) * 4 + channel];
                result.scanLine(y)[x * 4 + channel] =
                    static_cast<uchar>((sum + factor * factor / 2) / (factor * factor));
            }
    return result;
}

struct Difference {
    double mean = 0;         // per colour channel, in levels of 255
    double fractionOver = 0; // of pixels with a channel off by more than the threshold
};

inline Difference difference(const QImage& a, const QImage& b, int threshold) {
    const QImage left = a.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    double total = 0;
    std::size_t over = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x) {
            int worst = 0;
            for (int channel = 0; channel < 3; ++channel) {
                const int d = std::abs(left.constScanLine(y)[x * 4 + channel] -
                                       right.constScanLine(y)[x * 4 + channel]);
                total += d;
                worst = std::max(worst, d);
            }
            over += worst > threshold ? 1 : 0;
        }
    const double pixels = double(left.width()) * left.height();
    return {total / (pixels * 3), double(over) / pixels};
}

// The smallest rectangle holding every pixel brighter than black.
inline QRect litArea(const QImage& image) {
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const uchar* pixel = image.constScanLine(y) + x * 4;
            if (pixel[0] + pixel[1] + pixel[2] > 0)
                area |= QRect(x, y, 1, 1);
        }
    return area;
}
