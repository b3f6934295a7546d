/*
 * Sizes a picture for the printable area, builds the print dialog and draws the page.
 * pictureSize() gives the size to render at; printPage() then checks the printer, turns the
 * picture to ink on white if asked, and draws it at pictureRect(). That placement relies on the
 * page mode set by prepare(), which therefore comes before printing.
 */
#include "PicturePrint.h"

#include <QCheckBox>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QVBoxLayout>
#include <algorithm>

void PicturePrint::prepare(QPrinter& printer, const QString& jobName) {
    printer.setDocName(jobName);
    printer.setCreator(QStringLiteral("Murvale"));
    printer.setPageOrientation(QPageLayout::Portrait);
    // With full page off, the painter's origin is the corner of the printable area, which is why
    // pictureRect() adds no margin.
    printer.setFullPage(false);
}

// The dialog keeps a pointer to the printer, so the printer must outlive it.
QPrintDialog* PicturePrint::makeDialog(QPrinter& printer, QWidget* window) {
    auto* dialog = new QPrintDialog(&printer, window);
    dialog->setObjectName("printDialog");
    dialog->setWindowTitle(tr("Print the drawing"));
    // Qt's dialog shows these widgets as tabs of its options.
    auto* options = new QWidget;
    options->setWindowTitle(tr("Picture"));
    auto* saveInk = new QCheckBox(tr("Save ink: white background"), options);
    saveInk->setObjectName("saveInk");
    auto* layout = new QVBoxLayout(options);
    layout->addWidget(saveInk);
    layout->addStretch();
    dialog->setOptionTabs({options});
    dialog->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog;
}

PicturePrint::Background PicturePrint::chosenBackground(const QPrintDialog& dialog) {
    const auto* saveInk = dialog.findChild<QCheckBox*>("saveInk");
    // Without the box, the board's background is used.
    return saveInk && saveInk->isChecked() ? Background::White : Background::Board;
}

// An area of 4760 by 6800 allows a width of min(4760, 4533), made even as 4532, so the picture is
// 4532 by 6798. The even width keeps the height exactly one and a half times it. An area too small
// for two pixels across gives an empty size.
QSize PicturePrint::pictureSize(const QPrinter& printer) {
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    // The board is 2 wide to 3 tall; the width is the smaller of what the area's sides allow.
    int width = std::min(area.width(), area.height() * 2 / 3);
    width = std::min(width, kLongestSide * 2 / 3);
    width -= width % 2;
    return width > 0 ? QSize(width, width * 3 / 2) : QSize();
}

QRect PicturePrint::pictureRect(const QPrinter& printer, QSize picture) {
    const QRect area = printer.pageLayout().paintRectPixels(printer.resolution());
    QSize shown = picture;
    // Only shrinks: a smaller picture keeps its size and is centred.
    if (shown.width() > area.width() || shown.height() > area.height())
        shown.scale(area.size(), Qt::KeepAspectRatio);
    return QRect(QPoint((area.width() - shown.width()) / 2, (area.height() - shown.height()) / 2),
                 shown);
}

QImage PicturePrint::onWhite(const QImage& picture) {
    QImage ink = picture.convertToFormat(QImage::Format_RGBX8888);
    for (int y = 0; y < ink.height(); ++y) {
        uchar* pixel = ink.scanLine(y);
        for (int x = 0; x < ink.width(); ++x, pixel += 4) {
            // Over white, the light's missing strength is added to every channel.
            const int missing = 255 - std::max({pixel[0], pixel[1], pixel[2]});
            // The sum cannot pass 255, because the brightest channel lands exactly on it: 200,
            // 100, 0 misses 55 and becomes 255, 155, 55.
            for (int channel = 0; channel < 3; ++channel)
                pixel[channel] = static_cast<uchar>(pixel[channel] + missing);
        }
    }
    return ink;
}

std::optional<QString> PicturePrint::problem(const QPrinter& printer) {
    // Qt turns a printer it does not know into a PDF without a file.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
        return std::nullopt;
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer.printerName());
    // A PDF format at this point has no file name, since one with a name has returned above.
    if (printer.outputFormat() == QPrinter::PdfFormat || printer.printerName().isEmpty() ||
        info.isNull())
        return tr("No printer is set up here; choose Print to File to make a PDF.");
    if (info.state() == QPrinter::Error || info.state() == QPrinter::Aborted)
        return tr("The printer %1 is stopped or cannot be reached; the drawing was not printed.")
            .arg(printer.printerName());
    return std::nullopt;
}

std::optional<QString> PicturePrint::printPage(QPrinter& printer, const QImage& picture,
                                               Background background) {
    if (std::optional<QString> why = problem(printer))
        return why;
    QPainter painter;
    if (!painter.begin(&printer))
        return tr("The print job could not be started; the drawing was not printed.");
    const QImage page = background == Background::White ? onWhite(picture) : picture;
    painter.drawImage(pictureRect(printer, page.size()), page);
    // end() comes first because it closes the job; the state is read afterwards to catch a printer
    // that failed meanwhile.
    if (!painter.end() || printer.printerState() == QPrinter::Error ||
        printer.printerState() == QPrinter::Aborted)
        return tr("The printer did not take the job; the drawing was not printed.");
    return std::nullopt;
}
