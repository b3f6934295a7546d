#pragma once

// The printed page of a drawing: the finished glow picture drawn at the printer's resolution for
// the printable area (never an upscale of the screen), fitted inside the margins and centred, on
// the board's black or, to save ink, on white with the strokes' colours kept. Also the print
// dialog, with the drawing's name as the job's and the "Save ink" choice among its options.

#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <optional>

class QCheckBox;
class QPrintDialog;
class QPrinter;
class QWidget;

class PicturePrint {
    Q_DECLARE_TR_FUNCTIONS(PicturePrint)

public:
    enum class Background { Board, White };

    // The longest side a page's picture is drawn at; larger printable areas get this and the
    // printer scales it (a page of 600 dpi and more).
    static constexpr int kLongestSide = 8192;

    // The printer set up for a drawing: its job name, portrait.
    static void prepare(QPrinter& printer, const QString& jobName);
    // The dialog over window; its "Save ink" box is found by the name "saveInk".
    static QPrintDialog* makeDialog(QPrinter& printer, QWidget* window);
    static Background chosenBackground(const QPrintDialog& dialog);

    // The picture's size in printer pixels: the board's 2 : 3 shape fitted in the printable area.
    static QSize pictureSize(const QPrinter& printer);
    // Where it goes on the page, in the painter's coordinates (the printable area's).
    static QRect pictureRect(const QPrinter& printer, QSize picture);
    // The glow on black as ink on white: each pixel's brightest channel is its light's strength,
    // so black becomes white and a full colour stays itself.
    static QImage onWhite(const QImage& picture);
    // Why the printer cannot take a job, in one sentence; nothing when it can.
    static std::optional<QString> problem(const QPrinter& printer);
    // Prints one page; a sentence saying why when the job did not reach the printer.
    static std::optional<QString> printPage(QPrinter& printer, const QImage& picture,
                                            Background background);
};
