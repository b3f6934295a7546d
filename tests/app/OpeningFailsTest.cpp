// Opening a page (the website button, F1) or a folder ("Show in folder") that the desktop cannot
// open is said in the window, in an alert, never only on standard error.

#include "AppFixture.h"
#include "DesktopOpener.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <utility>
#include <vector>

namespace {

QAbstractButton* buttonNamed(QMessageBox* message, const QString& text) {
    for (QAbstractButton* button : message->buttons())
        if (button->text() == text)
            return button;
    return nullptr;
}

} // namespace

class OpeningFails : public AppFixture {
public:
    void pressWebsite() { controller->vexloButton(); }

    // Presses "Show in folder" on the alert of a photo save.
    void showFolderOfAPhotoSave() {
        controller->saveButton();
        finish(panelAnimation());
        runLoop.advanceBy(0.5);
        album.waitForPending();
        QMessageBox* alert = currentAlert();
        ASSERT_TRUE(alert);
        buttonNamed(alert, "Show in folder")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

protected:
    // The alert that says an address could not be opened, if one is open.
    QMessageBox* notOpened() const {
        QMessageBox* alert = currentAlert();
        return alert && alert->windowTitle() == "Not opened" ? alert : nullptr;
    }
};

TEST_F(OpeningFails, EveryOpeningThatFailsIsSaidInTheWindow) {
    settleLaunch();
    const QString folder = QDir::toNativeSeparators(album.folder());
    struct Row {
        const char* name;
        bool succeeds;
        void (OpeningFails::*open)();
        QString says;
    };
    const Row rows[] = {
        {"the website button, opened", true, &OpeningFails::pressWebsite, {}},
        {"the website button", false, &OpeningFails::pressWebsite,
         "The page " + QString(MurvaleAppDelegate::kDefaultWebsite) + " cannot be opened"},
        {"Show in folder of a saved picture, opened",
         true,
         &OpeningFails::showFolderOfAPhotoSave,
         {}},
        {"Show in folder of a saved picture", false, &OpeningFails::showFolderOfAPhotoSave,
         "The folder " + folder + " cannot be shown"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        openSucceeds = row.succeeds;
        opened.clear();
        (this->*row.open)();
        EXPECT_EQ(opened.size(), 1u) << "the desktop was asked";
        QMessageBox* alert = notOpened();
        if (row.says.isEmpty()) {
            EXPECT_FALSE(alert);
        } else {
            ASSERT_TRUE(alert);
            EXPECT_TRUE(alert->text().startsWith(row.says)) << alert->text().toStdString();
            EXPECT_TRUE(alert->text().contains("xdg-utils")) << alert->text().toStdString();
            EXPECT_TRUE(alert->isVisible());
            EXPECT_FALSE(alert->isModal());
        }
        if (QMessageBox* open = currentAlert())
            open->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// What the desktop answers is what the opener says: nothing when it opened the address, one alert
// naming the page or the folder when it could not.
TEST(DesktopOpenerTest, ToldOnlyWhatTheDesktopCouldNotOpen) {
    struct Row {
        const char* name;
        QUrl address;
        bool opens;
        QString says;
    };
    const Row rows[] = {
        {"a page opened", QUrl("https://example.org/murvale"), true, {}},
        {"a page not opened", QUrl("https://example.org/murvale"), false,
         "The page https://example.org/murvale cannot be opened"},
        {"a folder opened", QUrl::fromLocalFile("/tmp/pictures"), true, {}},
        {"a folder not opened", QUrl::fromLocalFile("/tmp/pictures"), false,
         "The folder /tmp/pictures cannot be shown"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<QUrl> asked;
        std::vector<std::pair<QString, QString>> told;
        const DesktopOpener opener(
            [&](const QUrl& address) {
                asked.push_back(address);
                return row.opens;
            },
            [&told](const QString& title, const QString& text) { told.emplace_back(title, text); });
        EXPECT_EQ(opener.open(row.address), row.opens);
        EXPECT_EQ(asked, std::vector<QUrl>{row.address});
        ASSERT_EQ(told.size(), row.opens ? 0u : 1u);
        if (!row.opens) {
            EXPECT_EQ(told[0].first, "Not opened");
            EXPECT_TRUE(told[0].second.startsWith(row.says)) << told[0].second.toStdString();
        }
    }
    // Without the desktop's service at all, the same.
    int tells = 0;
    EXPECT_FALSE(DesktopOpener({}, [&tells](const QString&, const QString&) {
                     ++tells;
                 }).open(QUrl("https://example.org")));
    EXPECT_EQ(tells, 1);
}
