#pragma once

// Builds the window from the interface layout, which holds its views, texts and styles, and adds
// what the layout cannot: the command buttons' icons at both sizes and the launch picture, from
// the bundle's images.

class ImageCache;
class QWidget;

namespace Ui {
class MurvaleWindow;
}

class WindowBuilder {
public:
    // images may be null: the buttons and the launch view then stay without pictures.
    static void build(Ui::MurvaleWindow& ui, QWidget* window, ImageCache* images);

private:
    static void setButtonIcons(Ui::MurvaleWindow& ui, ImageCache& images);
    static void setLaunchPicture(Ui::MurvaleWindow& ui, ImageCache& images);
};
