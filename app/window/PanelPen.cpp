/*
 * Keeps the pens in one constant table and answers whether a number belongs to it. The check walks
 * the same table that callers read, so the two cannot disagree. The words are stored untranslated:
 * QT_TRANSLATE_NOOP only marks them for the translation tools, so whoever shows them has to
 * translate them in the "MurvaleWindow" context.
 */
#include "PanelPen.h"

#include <QCoreApplication>
#include <algorithm>

// The table is static, so the reference stays valid for the whole run. The widgets are member
// pointers and need a Ui::MurvaleWindow object to reach them. A row's index is not its pen number:
// green sits at index 4 but is pen 6.
const std::array<PanelPen, 7>& PanelPen::all() {
    static constexpr std::array<PanelPen, 7> kPens = {{
        {Qt::Key_W, &Ui::MurvaleWindow::colorWhiteButton, &Ui::MurvaleWindow::toolImageView1,
         "Blue Button", QT_TRANSLATE_NOOP("MurvaleWindow", "White pen"),
         QT_TRANSLATE_NOOP("MurvaleWindow", "White pen (W)"), 1},
        {Qt::Key_Y, &Ui::MurvaleWindow::colorYellowButton, &Ui::MurvaleWindow::toolImageView2,
         "Yellow Button", QT_TRANSLATE_NOOP("MurvaleWindow", "Yellow pen"),
         QT_TRANSLATE_NOOP("MurvaleWindow", "Yellow pen (Y)"), 2},
        {Qt::Key_R, &Ui::MurvaleWindow::colorRedButton, &Ui::MurvaleWindow::toolImageView3,
         "Red Button", QT_TRANSLATE_NOOP("MurvaleWindow", "Red pen"),
         QT_TRANSLATE_NOOP("MurvaleWindow", "Red pen (R)"), 3},
        {Qt::Key_B, &Ui::MurvaleWindow::colorBlueButton, &Ui::MurvaleWindow::toolImageView4,
         "Blue Button", QT_TRANSLATE_NOOP("MurvaleWindow", "Blue pen"),
         QT_TRANSLATE_NOOP("MurvaleWindow", "Blue pen (B)"), 4},
        {Qt::Key_G, &Ui::MurvaleWindow::colorGreenButton, &Ui::MurvaleWindow::toolImageView6,
         "Green Button", QT_TRANSLATE_NOOP("MurvaleWindow", "Green pen"),
         QT_TRANSLATE_NOOP("MurvaleWindow", "Green pen (G)"), 6},
        {Qt::Key_P, &Ui::MurvaleWindow::colorPinkButton, &Ui::MurvaleWindow::toolImageView7,
         "pink button", QT_TRANSLATE_NOOP("MurvaleWindow", "Pink pen"),
         QT_TRANSLATE_NOOP("MurvaleWindow", "Pink pen (P)"), 7},
        {Qt::Key_O, &Ui::MurvaleWindow::colorOrangeButton, &Ui::MurvaleWindow::toolImageView8,
         "orange button", QT_TRANSLATE_NOOP("MurvaleWindow", "Orange pen"),
         QT_TRANSLATE_NOOP("MurvaleWindow", "Orange pen (O)"), 8},
    }};
    return kPens;
}

// Searches the rows because the numbers have a gap; a range test from 1 to 8 would let 5 through.
bool PanelPen::isPen(std::int32_t pen) {
    return std::any_of(all().begin(), all().end(),
                       [pen](const PanelPen& row) { return row.pen == pen; });
}
