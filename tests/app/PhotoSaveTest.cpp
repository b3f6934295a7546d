/*
 * Saves the board as a PNG through the real save button and checks what ends up on disk, in the
 * log and in the alert. A save here runs in a fixed order: press the button, finish the panel's
 * animation, advance the manual run loop so the capture happens, then wait for the album's pending
 * write. Only after that wait are the folder, the alert and the panel's position worth reading.
 * The failure cases swap the capture for an empty image or block the folder, and a small
 * environment fixture repeats the flow with a renamed pictures folder.
 */
#include "AppFixture.h"
#include "LogCapture.h"
#include "ShownColor.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Compares the sum of the three channels, so a near-black background does not count: (10, 10, 10)
// sums to 30 and is dark, (0, 31, 0) is lit.
bool isLit(const QImage& image, int x, int y) {
    const QColor colour = image.pixelColor(x, y);
    return colour.red() + colour.green() + colour.blue() > 30;
}

} // namespace

class PhotoSave : public AppFixture {
protected:
    // Sorted by name; a folder that does not exist gives an empty list.
    QStringList savedPictures() const {
        return QDir(album.folder()).entryList({"*.png"}, QDir::Files, QDir::Name);
    }

    // Presses save and runs it through the capture to the album's completion; the lines logged.
    std::vector<std::string> saveAndLoggedLines() {
        // Starts before the press, so the lines cover the whole save.
        const LogCapture log;
        controller->saveButton();
        finish(panelAnimation());
        runLoop.advanceBy(0.5);
        // Checked before the wait, while the save is still under way; without it, the tests' later
        // check that the progress view is gone would also pass if it had never appeared. EXPECT,
        // because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(controller->form().murvaleContainerView->subviews().contains(
            controller->form().progressView));
        album.waitForPending();
        return log.lines();
    }

    static QStringList buttonTexts(QMessageBox* alert) {
        QStringList texts;
        for (const QAbstractButton* button : alert->buttons())
            texts << button->text();
        return texts;
    }

    // The match is on the exact text; null when no button has it.
    static QAbstractButton* buttonNamed(QMessageBox* alert, const QString& text) {
        for (QAbstractButton* button : alert->buttons())
            if (button->text() == text)
                return button;
        return nullptr;
    }
};

TEST_F(PhotoSave, PictureShowsTheBoardWithoutPanelOrProgressAndIsConfirmed) {
    settleLaunch();
    controller->colorGreenButton();
    // The line runs along y = 100 from x = 10 to 300, so it crosses both lit points tested below,
    // x = 30 and x = 200, and stays 200 pixels above the dark one at y = 300.
    drawStroke({{10, 100}, {300, 100}});
    finish(panelAnimation());

    EXPECT_EQ(saveAndLoggedLines(), std::vector<std::string>{"OK"});
    const QStringList pictures = savedPictures();
    ASSERT_EQ(pictures.size(), 1);
    const QImage picture(QDir(album.folder()).filePath(pictures[0]));
    ASSERT_EQ(picture.size(), QSize(320, 480));
    EXPECT_TRUE(isLit(picture, 30, 100)) << "the board shows where the panel was";
    EXPECT_TRUE(isLit(picture, 200, 100)) << "no progress view darkens the picture";
    EXPECT_FALSE(isLit(picture, 200, 300));
    // Exact equality with the board's own pixel catches a slight dimming that isLit would let
    // through.
    EXPECT_EQ(picture.pixelColor(200, 100), shownColor(board->layer().image(), 200, 100));

    EXPECT_FALSE(controller->form().murvaleContainerView->subviews().contains(
        controller->form().progressView));
    // Reads where the animation is heading, so the panel need not have arrived yet.
    EXPECT_EQ(panelAnimation()->endValue().toPoint(), QPoint(0, 0));
    QMessageBox* alert = currentAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->windowTitle(), "DONE");
    EXPECT_EQ(alert->text(), "Your doodle has been saved to your \u201cPictures\u201d folder as "
                             "\u201c" +
                                 pictures[0] + "\u201d, in " + album.folder() + ".");
    EXPECT_EQ(buttonTexts(alert), (QStringList{"OK", "Show in folder"}));
    EXPECT_EQ(alert->defaultButton(), alert->buttons()[0]);
    EXPECT_FALSE(alert->isModal());
}

TEST_F(PhotoSave, EachAlertButtonLogsItsIndexAndShowInFolderOpensTheFolder) {
    settleLaunch();
    struct Row {
        const char* text;
        std::string logged;
        std::vector<QUrl> opened;
    };
    const Row rows[] = {
        {"OK", "0", {}},
        {"Show in folder", "1", {QUrl::fromLocalFile(album.folder())}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        // The list is shared by the rows, so a folder opened in one would otherwise count in the
        // next.
        opened.clear();
        saveAndLoggedLines();
        QMessageBox* alert = currentAlert();
        ASSERT_TRUE(alert);
        // A fresh capture after the save keeps the save's own "OK" line out, leaving just the
        // button's index.
        const LogCapture log;
        buttonNamed(alert, row.text)->click();
        EXPECT_EQ(log.lines(), std::vector<std::string>{row.logged});
        EXPECT_EQ(opened, row.opened);
        // Deferred deletions wait for an event loop that the test does not run, so they are
        // delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(currentAlert()) << "the alert goes";
    }
}

// The failure keeps its own words; it offers the folder only when the folder is there.
TEST_F(PhotoSave, AFailedSaveIsNeverReportedAsSaved) {
    struct Row {
        const char* name;
        bool blockFolder; // a file stands where the folder should be
        bool makeFolder;  // the folder exists before the save
        QStringList buttons;
    };
    const Row rows[] = {
        {"a file in the folder's place", true, false, {"OK"}},
        {"an empty capture, no folder", false, false, {"OK"}},
        {"an empty capture, the folder there", false, true, {"OK", "Show in folder"}},
    };
    settleLaunch();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from nothing: the first call removes a real folder, the second a
        // blocking file left by an earlier row, and the third makes the parent so that a blocker
        // can be created in it.
        QDir(album.folder()).removeRecursively();
        QFile::remove(album.folder());
        QDir().mkpath(QFileInfo(album.folder()).path());
        if (row.blockFolder) {
            QFile blocker(album.folder());
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        } else {
            // Nothing here puts the real capture back, so the blocked row has to come first: it
            // then fails because of the folder and not because of an empty picture.
            controller->setScreenCapture([] { return QImage(); });
        }
        if (row.makeFolder) {
            ASSERT_TRUE(QDir().mkpath(album.folder()));
        }

        // A success logs "OK", so a failure must log nothing.
        EXPECT_TRUE(saveAndLoggedLines().empty());
        QMessageBox* alert = currentAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->windowTitle(), "NOT SAVED");
        EXPECT_TRUE(alert->text().startsWith(
            "Your doodle could not be saved to your \u201cPictures\u201d folder. "))
            << alert->text().toStdString();
        EXPECT_EQ(buttonTexts(alert), row.buttons);
        EXPECT_FALSE(controller->form().murvaleContainerView->subviews().contains(
            controller->form().progressView));
        EXPECT_EQ(panelAnimation()->endValue().toPoint(), QPoint(0, 0));
        alert->close();
        // Clears the closed alert away before the next row asks for the current one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A desktop that names the pictures folder in its own language ("Bilder", as xdg-user-dirs sets
// it up on a German desktop), for the life of the fixture.
class GermanPicturesFolder {
public:
    // The old value is read before the body overwrites it. The variable points at a temporary
    // directory, so the user's own configuration is left alone.
    GermanPicturesFolder() : before_(qgetenv("XDG_CONFIG_HOME")) {
        QFile dirs(config_.path() + "/user-dirs.dirs");
        if (dirs.open(QIODevice::WriteOnly))
            dirs.write("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    }
    // An unset variable and an empty one both read as empty, and both end up unset.
    ~GermanPicturesFolder() {
        if (before_.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", before_);
    }
    GermanPicturesFolder(const GermanPicturesFolder&) = delete;
    GermanPicturesFolder& operator=(const GermanPicturesFolder&) = delete;

private:
    QTemporaryDir config_;
    QByteArray before_;
};

// The desktop's folder is set before the album is made, as at a start.
class PhotoSaveOnAGermanDesktop : public GermanPicturesFolder, public PhotoSave {};

// The alert names the folder as the desktop does and says where it is once; a failure names it
// the same way.
TEST_F(PhotoSaveOnAGermanDesktop, TheAlertNamesThePicturesFolderAsTheDesktopDoes) {
    settleLaunch();
    // Shows that the setting took effect; the checks on the wording mean nothing otherwise.
    ASSERT_EQ(album.folder(), QDir::homePath() + "/Bilder/Murvale");
    EXPECT_EQ(saveAndLoggedLines(), std::vector<std::string>{"OK"});
    QMessageBox* alert = currentAlert();
    ASSERT_TRUE(alert);
    const QString text = alert->text();
    EXPECT_TRUE(text.contains("your \u201cBilder\u201d folder")) << text.toStdString();
    EXPECT_EQ(text.count(album.folder()), 1) << text.toStdString();
    // A text that used the full path as the folder's name too would count three.
    EXPECT_EQ(text.count("Bilder"), 2) << "the name, and the path once: " << text.toStdString();
    alert->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The first save has already made the folder, so this one fails on the picture alone.
    controller->setScreenCapture([] { return QImage(); });
    saveAndLoggedLines();
    alert = currentAlert();
    ASSERT_TRUE(alert);
    EXPECT_TRUE(alert->text().startsWith(
        "Your doodle could not be saved to your \u201cBilder\u201d folder. The picture is empty"))
        << alert->text().toStdString();
}

// Does not use saveAndLoggedLines(), which would wait for the first save to end. The second press
// comes 0.1 s after the first, with the panel's animation not yet finished, and must neither be
// dropped nor overwrite the first file.
TEST_F(PhotoSave, TwoQuickSavesStoreTwoPictures) {
    settleLaunch();
    controller->saveButton();
    runLoop.advanceBy(0.1);
    controller->saveButton();
    finish(panelAnimation());
    runLoop.advanceBy(0.5);
    album.waitForPending();
    EXPECT_EQ(savedPictures().size(), 2);
}
