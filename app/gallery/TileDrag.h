#pragma once

// What a gallery tile dragged out of the program carries: the drawing's finished picture as a
// PNG file named after the drawing in the drag folder (text/uri-list, for file managers) and as
// image/png with Qt's image (for chats and documents).

#include <QImage>
#include <QString>
#include <memory>

class QMimeData;

class TileDrag {
public:
    // The picture's size: twice the board's, as the copy's.
    static constexpr int kWidth = 640;
    static constexpr int kHeight = 960;

    // Null when the picture is null; without the file when it cannot be written.
    static std::unique_ptr<QMimeData> mimeData(const QImage& picture, const QString& name);
};
