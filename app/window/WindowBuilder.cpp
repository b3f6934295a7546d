#include "WindowBuilder.h"

#include "ImageCache.h"
#include "ui_MurvaleWindow.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <utility>

void WindowBuilder::build(Ui::MurvaleWindow& ui, QWidget* window, ImageCache* images) {
    ui.setupUi(window);
    // Plain widgets paint their style sheet's background only when asked to.
    for (QWidget* view : {ui.mainToolView, ui.GLContainerView, ui.progressView})
        view->setAttribute(Qt::WA_StyledBackground);
    if (!images)
        return;
    setButtonIcons(ui, *images);
    setLaunchPicture(ui, *images);
}

// Each icon holds the picture and its double-size twin, so it stays sharp on dense screens.
void WindowBuilder::setButtonIcons(Ui::MurvaleWindow& ui, ImageCache& images) {
    const std::pair<QPushButton*, const char*> icons[] = {
        {ui.eraserButton, "undo.png"},   {ui.clearButton, "clear.png"},
        {ui.replayButton, "replay.png"}, {ui.saveButton, "save.png"},
        {ui.vexloButton, "website.png"}, {ui.drawingsButton, "drawings.png"},
    };
    for (const auto& [button, name] : icons) {
        QIcon icon;
        for (const QString& file : {QString(name), QString(name).replace(".png", "@2x.png")})
            if (const QImage image = images.imageForView(file); !image.isNull())
                icon.addPixmap(QPixmap::fromImage(image));
        button->setIcon(icon);
    }
}

void WindowBuilder::setLaunchPicture(Ui::MurvaleWindow& ui, ImageCache& images) {
    const QImage launch = images.imageForView("launch.png");
    if (!launch.isNull())
        ui.launchView->setPixmap(QPixmap::fromImage(launch));
}
