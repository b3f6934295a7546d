#pragma once

// The seven pens as the panel shows them and the keys choose them: the key, the button and its
// indicator in the window's form, the indicator's image (the selected one adds "Sel" before
// ".png"), the button's name and tooltip (the form's words), and the board's pen number.

#include "PanelPicture.h"
#include "ui_MurvaleWindow.h"

#include <array>
#include <cstdint>

struct PanelPen {
    // The pen a start chooses when the settings hold none of the seven.
    static constexpr std::int32_t kDefaultPen = 2;

    static const std::array<PanelPen, 7>& all();
    // Whether the number is one of the seven pens' (the eraser's 5 is not).
    static bool isPen(std::int32_t pen);

    Qt::Key key;
    QPushButton* Ui::MurvaleWindow::*button;
    PanelPicture* Ui::MurvaleWindow::*indicator;
    const char* image;
    const char* name;
    const char* tooltip;
    std::int32_t pen;
};
