// One save into the photo album, from the hand-over to the completion: PNG encoding, the write
// with its flushes to the disk and the rename, for the window at scale 1 and 2. A painted board
// compresses well; noise is the worst case for the encoder.

#include "PhotoAlbum.h"

#include <QDir>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QImage paintedBoard(int scale) {
    QImage image(320 * scale, 480 * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QRandomGenerator random(3);
    for (int stroke = 0; stroke < 40; ++stroke) {
        painter.setPen(QPen(QColor::fromHsv(random.bounded(360), 200, 255), 8.0 * scale,
                            Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(random.bounded(image.width()), random.bounded(image.height()),
                         random.bounded(image.width()), random.bounded(image.height()));
    }
    return image;
}

QImage noise(int scale) {
    QImage image(320 * scale, 480 * scale, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, 0xff000000u | (random.generate() & 0xffffffu));
    return image;
}

void storePictures(benchmark::State& state, const QImage& picture) {
    QTemporaryDir root;
    PhotoAlbum album(root.path() + "/Murvale");
    for (auto _ : state) {
        bool stored = false;
        album.writeImageToSavedPhotosAlbum(
            picture,
            [&](const QImage&, const Expected<QString>& file) { stored = file.hasValue(); });
        if (!album.waitForPending() || !stored) {
            state.SkipWithError("the picture was not stored");
            return;
        }
        state.PauseTiming();
        QDir(album.folder()).removeRecursively();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * picture.sizeInBytes());
}

void BM_StorePaintedBoard(benchmark::State& state) {
    storePictures(state, paintedBoard(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_StorePaintedBoard)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StoreNoise(benchmark::State& state) {
    storePictures(state, noise(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_StoreNoise)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
