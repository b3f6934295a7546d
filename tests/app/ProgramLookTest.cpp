// The program's own popups and its export bar in the panel's dark colours, on the real window:
// the save button's menu, the alerts (the save's, the export's, the quit question) and the
// progress bar's trough and Cancel are drawn dark by the Fusion-based DarkStyle, every focused
// button shows a ring an unfocused one does not, and Qt's file and print dialogs keep the
// application's own look.

#include "AppFixture.h"
#include "DarkStyle.h"
#include "ExportController.h"
#include "ExportDialog.h"
#include "ExportFileChoice.h"
#include "ExportProgressBar.h"
#include "SaveButtonMenu.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace {

// Runs until it is cancelled, so the bar stays up.
class EndlessJob : public ExportJob {
public:
    Outcome run(const Progress& progress, const std::atomic<bool>& cancelled) override {
        progress(1, 4);
        while (!cancelled)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return Ended::Cancelled;
    }
};

// The share of a picture's pixels whose brightest channel is below limit.
double darkShare(const QImage& picture, int limit = 90) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    qint64 dark = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = rgb.pixel(x, y);
            dark += std::max({qRed(pixel), qGreen(pixel), qBlue(pixel)}) < limit;
        }
    return rgb.isNull() ? 0.0 : static_cast<double>(dark) / (rgb.width() * rgb.height());
}

// The widget as the program paints it, after its layout.
QImage rendered(QWidget* widget) {
    widget->ensurePolished();
    QCoreApplication::processEvents();
    return widget->grab().toImage();
}

// The widget as its window shows it, over what lies behind it.
QImage shown(QWidget* widget) {
    QCoreApplication::processEvents();
    QWidget* window = widget->window();
    return window->grab(QRect(widget->mapTo(window, QPoint()), widget->size())).toImage();
}

} // namespace

class OwnLook : public AppFixture {
protected:
    void SetUp() override {
        makeExportJob = [](ExportRequest) -> std::unique_ptr<ExportJob> {
            return std::make_unique<EndlessJob>();
        };
        AppFixture::SetUp();
        settleLaunch();
    }

    void TearDown() override {
        exports().cancelExport();
        const QDeadlineTimer deadline(20000);
        while (exports().isExporting() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }

public:
    ExportController& exports() const { return *controller->exportController(); }

    void choose(const QString& path) { chooseExportFile(exports().dialog(), path); }

    static void activate(QWidget* window) {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    QMenu* openedMenu() {
        exports().menu()->popUp();
        return exports().menu()->ensureMenu();
    }

    QWidget* saveAlert() {
        controller->showCustomAlertWithTitleWithText("DONE", "Your doodle has been saved.",
                                                     album.folder());
        return currentAlert();
    }

    QWidget* exportMessage() {
        // Nothing on the board and nothing in the files: the export says why not.
        exports().exportPicture();
        choose(QDir(album.folder()).filePath("nothing.png"));
        return exports().message();
    }

    QWidget* progressBar() {
        drawStroke({{100, 100}, {200, 200}});
        exports().exportPicture();
        choose(QDir(album.folder()).filePath("look.png"));
        return exports().progressBar();
    }
};

// The program's popups and its export bar, each opened as a user opens it.
struct Opened {
    const char* name;
    std::function<QWidget*(OwnLook&)> open;
    bool hasButtons;
};

const Opened kOpened[] = {
    {"the save button's menu", [](OwnLook& t) { return t.openedMenu(); }, false},
    {"the save's alert", [](OwnLook& t) { return t.saveAlert(); }, true},
    {"the export's message", [](OwnLook& t) { return t.exportMessage(); }, true},
    {"the export's progress bar", [](OwnLook& t) { return t.progressBar(); }, true},
};

// Each of the program's popups and the export's bar: the dark palette, the dark style's
// drawing, and hardly a light pixel.
TEST_F(OwnLook, PopupsAlertsAndTheProgressBarAreDark) {
    const QPalette dark = DarkStyle::shared()->standardPalette();
    for (const Opened& row : kOpened) {
        SCOPED_TRACE(row.name);
        QWidget* widget = row.open(*this);
        ASSERT_TRUE(widget);
        ASSERT_TRUE(widget->isVisible());
        // The bar's strip keeps its own translucent black; the rest is the dark palette's.
        if (widget->isWindow()) {
            EXPECT_EQ(widget->palette().color(QPalette::Window), dark.color(QPalette::Window));
            EXPECT_EQ(widget->palette().color(QPalette::Base), dark.color(QPalette::Base));
        }
        for (QWidget* part : widget->findChildren<QWidget*>()) {
            SCOPED_TRACE(part->metaObject()->className());
            EXPECT_TRUE(part->testAttribute(Qt::WA_SetStyle));
        }
        EXPECT_GT(darkShare(rendered(widget)), 0.8);
        if (auto* bar = widget->findChild<QProgressBar*>()) {
            EXPECT_EQ(bar->palette().color(QPalette::Base), dark.color(QPalette::Base));
            // The trough and its first quarter done, in the highlight's quiet blue.
            EXPECT_GT(darkShare(rendered(bar), 140), 0.8) << "the trough";
        }
        // The alerts' buttons (Cancel has its own translucent look, over the strip).
        for (QPushButton* button : widget->findChildren<QPushButton*>()) {
            SCOPED_TRACE(button->text().toStdString());
            if (widget->isWindow()) {
                EXPECT_GT(darkShare(rendered(button), 110), 0.6);
            }
        }
        widget->close();
    }
}

// The quit question, asked when the drawing cannot be saved, is dark as well.
TEST_F(OwnLook, TheQuitQuestionIsDark) {
    drawStroke({{100, 100}, {200, 200}});
    // A file where the drawing's folder goes: the close cannot save, so it asks.
    const std::filesystem::path folder = documents();
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "a file where the folder goes";
    EXPECT_FALSE(controller->window()->close());
    QMessageBox* question = quitQuestion();
    ASSERT_TRUE(question);
    EXPECT_EQ(question->palette().color(QPalette::Window),
              DarkStyle::shared()->standardPalette().color(QPalette::Window));
    EXPECT_GT(darkShare(rendered(question)), 0.7);
    question->close();
    std::filesystem::remove(folder);
}

// Every button of the alerts and Cancel under the bar: the focused one is ringed in white, so
// its picture differs from its unfocused picture along its edges.
TEST_F(OwnLook, AFocusedButtonShowsARing) {
    for (const Opened& row : kOpened) {
        if (!row.hasButtons)
            continue;
        SCOPED_TRACE(row.name);
        QWidget* widget = row.open(*this);
        ASSERT_TRUE(widget);
        for (QPushButton* button : widget->findChildren<QPushButton*>()) {
            SCOPED_TRACE(button->text().toStdString());
            // The board has the keys, in the program's window.
            activate(controller->window());
            board->setFocus(Qt::OtherFocusReason);
            QCoreApplication::processEvents();
            ASSERT_FALSE(button->hasFocus());
            const QImage without = shown(button).convertToFormat(QImage::Format_RGB32);
            activate(button->window());
            button->setFocus(Qt::OtherFocusReason);
            QCoreApplication::processEvents();
            ASSERT_TRUE(button->hasFocus());
            const QImage with = shown(button).convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(with.size(), without.size());
            // The ring: the middle of the left edge, a pixel in, is white only with the focus.
            const QPoint edge(1, with.height() / 2);
            EXPECT_GE(qGray(with.pixel(edge)), 200);
            EXPECT_LT(qGray(without.pixel(edge)), 160);
            int changed = 0;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x)
                    changed += std::abs(qGray(with.pixel(x, y)) - qGray(without.pixel(x, y))) > 60;
            EXPECT_GT(changed, with.width() + with.height());
        }
        widget->close();
    }
}

// Qt's file and print dialogs are the desktop's: no style or palette of the program's.
TEST_F(OwnLook, TheFileAndPrintDialogsKeepTheDesktopsLook) {
    drawStroke({{100, 100}, {200, 200}});
    exports().exportPicture();
    ExportDialog* files = exports().dialog();
    ASSERT_TRUE(files);
    exports().print();
    QPrintDialog* print = exports().printDialog();
    ASSERT_TRUE(print);
    for (QDialog* dialog : std::initializer_list<QDialog*>{files, print}) {
        SCOPED_TRACE(dialog->metaObject()->className());
        QCoreApplication::processEvents();
        EXPECT_EQ(dialog->palette(), QApplication::palette());
        for (QWidget* part : dialog->findChildren<QWidget*>()) {
            SCOPED_TRACE(part->metaObject()->className());
            EXPECT_NE(part->style(), DarkStyle::shared());
            EXPECT_NE(part->palette().color(QPalette::Window),
                      DarkStyle::shared()->standardPalette().color(QPalette::Window));
        }
        EXPECT_LT(darkShare(rendered(dialog)), 0.2);
        dialog->close();
    }
}
