#include "WindowBuilder.h"

#include "ImageCache.h"
#include "PanelPen.h"
#include "PanelPicture.h"
#include "ui_MurvaleWindow.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <utility>

void WindowBuilder::build(Ui::MurvaleWindow& ui, QWidget* window, ImageCache* images) {
    ui.setupUi(window);
    // Plain widgets paint their style sheet's background only when asked to.
    for (QWidget* view : {ui.mainToolView, ui.GLContainerView, ui.progressView})
        view->setAttribute(Qt::WA_StyledBackground);
    namePens(ui);
    if (!images)
        return;
    setButtonPictures(ui, *images);
    setLaunchPicture(ui, *images);
}

void WindowBuilder::setButtonPictures(Ui::MurvaleWindow& ui, ImageCache& images) {
    constexpr int kPictureSize = 40; // scene units, centred on the 48-unit button
    const std::pair<QPushButton*, const char*> pictures[] = {
        {ui.eraserButton, "undo.png"},   {ui.clearButton, "clear.png"},
        {ui.replayButton, "replay.png"}, {ui.saveButton, "save.png"},
        {ui.vexloButton, "website.png"}, {ui.drawingsButton, "drawings.png"},
    };
    for (const auto& [button, name] : pictures) {
        auto* picture = new PanelPicture(button); // owned by the button
        const int inset = (button->width() - kPictureSize) / 2;
        picture->setGeometry(inset, inset, kPictureSize, kPictureSize);
        picture->setImage(images, name);
    }
}

void WindowBuilder::setLaunchPicture(Ui::MurvaleWindow& ui, ImageCache& images) {
    const QImage launch = images.imageForView("launch.png");
    if (launch.isNull())
        return;
    const QPixmap picture = QPixmap::fromImage(launch);
    ui.launchView->setPixmap(picture);
    // Scaled to the whole view, an opaque picture hides the board and the panel under it: the
    // first frame paints neither, and the board is read back once the picture fades.
    ui.launchView->setAttribute(Qt::WA_OpaquePaintEvent, !picture.hasAlphaChannel());
}

void WindowBuilder::namePens(Ui::MurvaleWindow& ui) {
    for (const PanelPen& pen : PanelPen::all()) {
        QPushButton* button = ui.*pen.button;
        button->setToolTip(QCoreApplication::translate("MurvaleWindow", pen.tooltip));
        button->setAccessibleName(QCoreApplication::translate("MurvaleWindow", pen.name));
    }
}
