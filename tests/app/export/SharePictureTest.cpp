// The print and the copy of the board's picture on the real window: Ctrl+C and the menu's "Copy
// picture" put the 640 x 960 finished picture on the clipboard as PNG and as an image, equal to
// the picture export of the same drawing, with the item saying "Copying…" until it is there; the
// print draws the picture at the printer's resolution, centred in the printable area, on black or
// on white to save ink, into a PDF read back with pdftoppm and pdfimages; a printer that is not
// there is told in one sentence, and nothing is printed.

#include "AppFixture.h"
#include "EventWait.h"
#include "ExportController.h"
#include "ExportSize.h"
#include "PictureCopy.h"
#include "PictureExport.h"
#include "PicturePrint.h"
#include "SaveButtonMenu.h"

#include <QAction>
#include <QBuffer>
#include <QCheckBox>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class SharePicture : public AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        settleLaunch();
        // A red stroke across the board's middle, and a blue one lower down.
        controller->colorRedButton();
        drawStroke({{40, 240}, {120, 240}, {200, 240}, {280, 240}});
        controller->colorBlueButton();
        drawStroke({{160, 360}, {160, 400}, {160, 440}});
    }

    ExportController& exports() const { return *controller->exportController(); }
    QAction* copyAction() const { return exports().menu()->copyAction(); }

    // The finished picture as the picture export writes it, at the copy's size.
    QImage exportedPicture() {
        const std::filesystem::path file =
            std::filesystem::path(folder.path().toStdString()) / "exported.png";
        PictureExport::Options options;
        options.size = PictureCopy::kSize;
        options.startPen = userPenIndex();
        const Expected<PictureExport::Ended> result =
            PictureExport::write(board->drawingSnapshot(), file, Bundle::mainBundle(), options);
        EXPECT_TRUE(result.is(PictureExport::Ended::Written));
        return QImage(QString::fromStdString(file.string()));
    }

    QTemporaryDir folder;
};

TEST_F(SharePicture, TheMenuOffersThePrintAndTheCopyWithTheirKeys) {
    QStringList texts;
    for (const QAction* action : exports().menu()->ensureMenu()->actions())
        texts.append(action->text() + " " + action->shortcut().toString());
    EXPECT_EQ(texts, (QStringList{"Save picture to Pictures Ctrl+S", "Export large picture… Ctrl+E",
                                  "Export replay video… Ctrl+Shift+E", "Print… Ctrl+P",
                                  "Copy picture Ctrl+C"}));
}

// The key each item shows, pressed in the window with the menu closed, chooses that item and no
// other; what it opened is closed again before the next.
TEST_F(SharePicture, TheKeyEachMenuItemShowsTriggersThatItem) {
    const QList<QAction*> items = exports().menu()->ensureMenu()->actions();
    for (QAction* item : items) {
        SCOPED_TRACE(item->text().toStdString());
        const QKeySequence shown = item->shortcut();
        ASSERT_EQ(shown.count(), 1) << "the item shows its key";
        std::vector<int> triggered(static_cast<std::size_t>(items.size()), 0);
        std::vector<QMetaObject::Connection> counters;
        for (qsizetype i = 0; i < items.size(); ++i)
            counters.push_back(QObject::connect(items[i], &QAction::triggered, [&triggered, i] {
                ++triggered[static_cast<std::size_t>(i)];
            }));
        QTest::keySequence(controller->window(), shown);
        for (qsizetype i = 0; i < items.size(); ++i)
            EXPECT_EQ(triggered[static_cast<std::size_t>(i)], items[i] == item ? 1 : 0)
                << items[i]->text().toStdString();
        for (const QMetaObject::Connection& counter : counters)
            QObject::disconnect(counter);
        if (item == exports().menu()->savePictureAction()) {
            EXPECT_EQ(runLoop.pendingCallCount(controller.get()), 1u) << "the save started";
        }
        if (exports().dialog() && exports().dialog()->isVisible())
            exports().dialog()->reject();
        if (QPrintDialog* dialog = exports().printDialog())
            dialog->reject();
        ASSERT_TRUE(waitFor([this] { return !exports().pictureCopy()->isCopying(); }));
        QCoreApplication::processEvents();
        controller->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(controller->window()));
    }
}

TEST_F(SharePicture, CtrlCPutsTheExportsPictureOnTheClipboardAsPngAndImage) {
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(controller->window(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copyAction()->text(), "Copying…");
    EXPECT_FALSE(copyAction()->isEnabled()) << "one copy at a time";
    ASSERT_TRUE(waitFor([this] { return !exports().pictureCopy()->isCopying(); }));
    EXPECT_EQ(copyAction()->text(), "Copy picture");
    EXPECT_TRUE(copyAction()->isEnabled());

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->hasFormat("image/png"));
    EXPECT_TRUE(data->hasImage());
    const QImage png = QImage::fromData(data->data("image/png"), "PNG");
    ASSERT_EQ(png.size(), QSize(640, 960));
    const QImage expected = exportedPicture();
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32),
              expected.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32),
              expected.convertToFormat(QImage::Format_RGB32));
    // The red stroke crosses the middle: a white-hot core in a red halo.
    EXPECT_GT(png.pixelColor(320, 480).red(), 150);
    const QColor halo = png.pixelColor(320, 462);
    EXPECT_GT(halo.red(), 150);
    EXPECT_LT(halo.blue(), 40);
}

TEST_F(SharePicture, TheCopyTakesTheDrawingAsItWasWhenItStarted) {
    copyAction()->trigger();
    // Strokes drawn while the copy is made are not in it.
    controller->colorGreenButton();
    drawStroke({{40, 80}, {280, 80}});
    ASSERT_TRUE(waitFor([this] { return !exports().pictureCopy()->isCopying(); }));
    const QImage png =
        QImage::fromData(QGuiApplication::clipboard()->mimeData()->data("image/png"), "PNG");
    ASSERT_FALSE(png.isNull());
    EXPECT_LT(png.pixelColor(320, 160).green(), 40) << "no green stroke in the copy";
}

struct PrintRow {
    const char* name;
    PicturePrint::Background background;
    // The page outside the picture, the picture's own background, and the red stroke.
    QRgb margin;
    QRgb board;
};

class SharePrint : public SharePicture, public testing::WithParamInterface<PrintRow> {};

TEST_P(SharePrint, ThePageHoldsThePictureAtThePrintersResolutionCentredInTheMargins) {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty() ||
        QStandardPaths::findExecutable("pdfimages").isEmpty())
        GTEST_SKIP() << "pdftoppm and pdfimages (poppler-utils) are not installed";
    const PrintRow& row = GetParam();
    const QString pdf = folder.filePath("page.pdf");
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    PicturePrint::prepare(*printer, "My red line");
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(pdf);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setResolution(150);
    const QSize picture = PicturePrint::pictureSize(*printer);
    const QRect area = printer->pageLayout().paintRectPixels(150);
    const QRect placed = PicturePrint::pictureRect(*printer, picture).translated(area.topLeft());

    exports().startPrint(printer, board->drawingSnapshot(), row.background);
    ASSERT_TRUE(exports().isExporting()) << "drawn on the worker";
    ASSERT_TRUE(exports().progressBar() && exports().progressBar()->isVisible());
    ASSERT_TRUE(waitFor([this] { return !exports().isExporting(); }));
    EXPECT_FALSE(exports().message()) << "no failure told";

    // One page, with one picture at the printer's pixels, not the screen's.
    EXPECT_TRUE(run("pdfinfo", {pdf}).value_or("").contains(QRegularExpression("Pages:\\s+1\\n")));
    const QStringList images =
        run("pdfimages", {"-list", pdf}).value_or("").split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(images.size(), 3) << images.join('\n').toStdString();
    const QStringList fields = images[2].split(' ', Qt::SkipEmptyParts);
    EXPECT_EQ(fields[3].toInt(), picture.width());
    EXPECT_EQ(fields[4].toInt(), picture.height());
    EXPECT_EQ(picture.height() * 2, picture.width() * 3);
    EXPECT_TRUE(area.width() - picture.width() < 3 || area.height() - picture.height() < 4)
        << "fitted to the printable area";
    EXPECT_TRUE(QRect(QPoint(), area.size()).contains(QRect(QPoint(), picture)));

    ASSERT_TRUE(
        run("pdftoppm", {"-r", "150", "-png", "-singlefile", pdf, folder.filePath("page")}));
    const QImage page(folder.filePath("page.png"));
    // A4 at 150 dpi, give or take poppler's rounding.
    ASSERT_EQ(page.width(), 1240);
    ASSERT_LE(std::abs(page.height() - 1754), 1);
    const auto near = [](QColor colour, QRgb expected) {
        return std::abs(colour.red() - qRed(expected)) < 24 &&
               std::abs(colour.green() - qGreen(expected)) < 24 &&
               std::abs(colour.blue() - qBlue(expected)) < 24;
    };
    EXPECT_TRUE(near(page.pixelColor(5, 5), qRgb(255, 255, 255))) << "the page's edge";
    // Just inside and just outside the picture's corners: it sits where it was placed.
    EXPECT_TRUE(near(page.pixelColor(placed.topLeft() + QPoint(4, 4)), row.board));
    EXPECT_TRUE(near(page.pixelColor(placed.bottomRight() - QPoint(4, 4)), row.board));
    EXPECT_TRUE(near(page.pixelColor(placed.topLeft() - QPoint(4, 4)), row.margin));
    EXPECT_TRUE(near(page.pixelColor(placed.bottomRight() + QPoint(4, 4)), row.margin));
    EXPECT_LE(std::abs(placed.center().x() - area.center().x()), 1) << "centred";
    EXPECT_LE(std::abs(placed.center().y() - area.center().y()), 1) << "centred";
    // The red stroke's halo across the middle keeps its colour on either background.
    const QColor halo = page.pixelColor(placed.center() - QPoint(0, placed.height() * 18 / 960));
    EXPECT_GT(halo.red(), 150);
    EXPECT_LT(halo.blue(), 60);
    EXPECT_LT(halo.green(), 60);
}

INSTANTIATE_TEST_SUITE_P(Backgrounds, SharePrint,
                         testing::Values(PrintRow{"board", PicturePrint::Background::Board,
                                                  qRgb(255, 255, 255), qRgb(0, 0, 0)},
                                         PrintRow{"saveInk", PicturePrint::Background::White,
                                                  qRgb(255, 255, 255), qRgb(255, 255, 255)}),
                         [](const testing::TestParamInfo<PrintRow>& row) {
                             return std::string(row.param.name);
                         });

TEST_F(SharePicture, APrinterThatIsNotThereIsToldInOneSentenceAndNothingIsDrawn) {
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::NativeFormat);
    printer->setPrinterName("murvale-no-such-printer");
    exports().startPrint(printer, board->drawingSnapshot(), PicturePrint::Background::Board);
    EXPECT_FALSE(exports().isExporting());
    QMessageBox* message = exports().message();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->windowTitle(), "Not printed");
    EXPECT_EQ(message->text().count('.'), 1) << message->text().toStdString();
    EXPECT_FALSE(message->text().contains("printed.") && !message->text().contains("not"));
}

TEST_F(SharePicture, TheInkSavingPageTurnsBlackWhiteAndKeepsFullColours) {
    QImage light(3, 1, QImage::Format_RGBX8888);
    light.setPixelColor(0, 0, QColor(0, 0, 0));
    light.setPixelColor(1, 0, QColor(255, 0, 0));
    light.setPixelColor(2, 0, QColor(100, 50, 0));
    const QImage ink = PicturePrint::onWhite(light);
    EXPECT_EQ(ink.pixelColor(0, 0), QColor(255, 255, 255));
    EXPECT_EQ(ink.pixelColor(1, 0), QColor(255, 0, 0));
    EXPECT_EQ(ink.pixelColor(2, 0), QColor(255, 205, 155)) << "a faint halo is a pale tint";
}

TEST_F(SharePicture, CtrlPOpensThePrintDialogWithTheSaveInkChoice) {
    QTest::keyClick(controller->window(), Qt::Key_P, Qt::ControlModifier);
    QPrintDialog* dialog = exports().printDialog();
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->findChild<QCheckBox*>("saveInk"));
    EXPECT_EQ(dialog->printer()->docName(), ExportController::boardDrawingName());
    EXPECT_EQ(dialog->printer()->pageLayout().orientation(), QPageLayout::Portrait);
    dialog->reject();
}
