#include "AppFixture.h"
#include "LogCapture.h"
#include "ShownColor.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>

namespace {

bool isLit(const QImage& image, int x, int y) {
    const QColor colour = image.pixelColor(x, y);
    return colour.red() + colour.green() + colour.blue() > 30;
}

} // namespace

class PhotoSave : public AppFixture {
protected:
    QStringList savedPictures() const {
        return QDir(album.folder()).entryList({"*.png"}, QDir::Files, QDir::Name);
    }

    // Presses save and runs it through the capture to the album's completion; the lines logged.
    std::vector<std::string> saveAndLoggedLines() {
        const LogCapture log;
        controller->saveButton();
        finish(controller->panelAnimation());
        runLoop.advanceBy(0.5);
        EXPECT_TRUE(
            controller->murvaleContainerView()->subviews().contains(controller->progressView()));
        album.waitForPending();
        return log.lines();
    }
};

TEST_F(PhotoSave, PictureShowsTheBoardWithoutPanelOrProgressAndIsConfirmed) {
    settleLaunch();
    controller->colorGreenButton();
    drawStroke({{10, 100}, {300, 100}});
    finish(controller->panelAnimation());

    EXPECT_EQ(saveAndLoggedLines(), std::vector<std::string>{"OK"});
    const QStringList pictures = savedPictures();
    ASSERT_EQ(pictures.size(), 1);
    const QImage picture(QDir(album.folder()).filePath(pictures[0]));
    ASSERT_EQ(picture.size(), QSize(320, 480));
    EXPECT_TRUE(isLit(picture, 30, 100)) << "the board shows where the panel was";
    EXPECT_TRUE(isLit(picture, 200, 100)) << "no progress view darkens the picture";
    EXPECT_FALSE(isLit(picture, 200, 300));
    EXPECT_EQ(picture.pixelColor(200, 100), shownColor(board->layer().image(), 200, 100));

    EXPECT_FALSE(
        controller->murvaleContainerView()->subviews().contains(controller->progressView()));
    EXPECT_EQ(controller->panelAnimation()->endValue().toPoint(), QPoint(0, 0));
    QMessageBox* alert = controller->currentAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->windowTitle(), "DONE");
    EXPECT_EQ(alert->text(), "Your doodle has been saved to the Photos album. You may also press "
                             "the Sleep & Home buttons at the same time to save your doodle in "
                             "higher quality.");
    ASSERT_EQ(alert->buttons().size(), 1);
    EXPECT_EQ(alert->buttons()[0]->text(), "OK");
    EXPECT_FALSE(alert->isModal());

    const LogCapture log;
    alert->buttons()[0]->click();
    EXPECT_EQ(log.lines(), std::vector<std::string>{"0"});
}

TEST_F(PhotoSave, AFailedSaveIsNeverReportedAsSaved) {
    settleLaunch();
    QDir().mkpath(QFileInfo(album.folder()).path());
    QFile blocker(album.folder()); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    EXPECT_TRUE(saveAndLoggedLines().empty());
    QMessageBox* alert = controller->currentAlert();
    ASSERT_TRUE(alert);
    EXPECT_NE(alert->windowTitle(), "DONE");
    EXPECT_TRUE(alert->text().contains("could not be saved"));
    ASSERT_EQ(alert->buttons().size(), 1);
    EXPECT_EQ(alert->buttons()[0]->text(), "OK");
    EXPECT_FALSE(
        controller->murvaleContainerView()->subviews().contains(controller->progressView()));
    EXPECT_EQ(controller->panelAnimation()->endValue().toPoint(), QPoint(0, 0));
}

TEST_F(PhotoSave, TwoQuickSavesStoreTwoPictures) {
    settleLaunch();
    controller->saveButton();
    runLoop.advanceBy(0.1);
    controller->saveButton();
    finish(controller->panelAnimation());
    runLoop.advanceBy(0.5);
    album.waitForPending();
    EXPECT_EQ(savedPictures().size(), 2);
}
