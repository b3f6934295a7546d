#pragma once

// A picture of the panel (a pen's indicator, a command button's image) drawn at the device pixels
// the scene is shown with: from a pixel scale of 1.5 (the window's factor times the device pixel
// ratio, as the painter maps it) the double-size twin "NAME@2x.png" is drawn, as the board draws
// at its pixel scale. A label would first shrink its pixmap to the screen's own ratio, and the
// scaled window would then smooth the small image up.

#include <QImage>
#include <QLabel>

class ImageCache;

class PanelPicture : public QLabel {
    Q_OBJECT

public:
    static constexpr double kTwinFromScale = 1.5;

    explicit PanelPicture(QWidget* parent = nullptr);

    // name is the 1× image's file, "NAME.png"; a missing image leaves the picture empty. The twin
    // is decoded when it is first drawn (the start's first frame shows no panel, and at smaller
    // scales it is never needed), so images must outlive the picture.
    void setImage(ImageCache& images, const QString& name);
    void clearImage();
    // The image drawn at that pixel scale: the twin when there is one from kTwinFromScale.
    const QImage& imageForScale(double pixelScale) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& twin() const;

    QImage single_;
    // Where the twin comes from, until it has been looked for.
    ImageCache* twinSource_ = nullptr;
    QString twinName_;
    mutable QImage twin_;
    mutable bool twinLooked_ = false;
};
