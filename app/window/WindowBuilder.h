#pragma once

// Builds the window from the interface layout, which holds its views, texts and styles, and adds
// what the layout cannot: the command buttons' pictures, drawn at the pixel scale the scene is
// shown at (pictures over the buttons, as the pens' indicators are: a button's icon is always
// drawn from a pixmap of the screen's own ratio, so it would be smoothed up in a window shown
// scaled), the launch picture, from the bundle's images, and the pens' names and tooltips, from
// the pens' table.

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
    static void setButtonPictures(Ui::MurvaleWindow& ui, ImageCache& images);
    static void setLaunchPicture(Ui::MurvaleWindow& ui, ImageCache& images);
    // The pens' tooltips and names, in the user's language.
    static void namePens(Ui::MurvaleWindow& ui);
};
