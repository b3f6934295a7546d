// The panel read and worked without a mouse: its tooltips and the save alert are rendered with
// readable contrast (WCAG's ratio of relative luminances, at least 4.5:1), Tab walks its buttons
// top to bottom with a visible ring on the focused one, Space and Return work the focused button,
// and Space on the board still replays.

#include "AppFixture.h"
#include "FittedWindow.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <map>

namespace {

// WCAG 2 relative luminance of an sRGB colour.
double luminance(QRgb colour) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(colour)) + 0.7152 * channel(qGreen(colour)) +
           0.0722 * channel(qBlue(colour));
}

double contrast(QRgb a, QRgb b) {
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The background is the commonest colour of the picture; the text is the pixel that differs
// from it the most. Their contrast is what a reader gets at best.
double textContrast(const QImage& picture) {
    std::map<QRgb, int> counts;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    if (counts.empty())
        return 1.0;
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    double best = 1.0;
    for (const auto& entry : counts)
        best = std::max(best, contrast(entry.first, background));
    return best;
}

QWidget* shownToolTip() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            return widget;
    return nullptr;
}

// The colour a button's edge shows, on its top row half way across.
QRgb edgeColour(QWidget* button) {
    const QImage picture = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return picture.pixel(picture.width() / 2, 0);
}

} // namespace

class PanelReading : public AppFixture {
protected:
    QList<QPushButton*> panelButtons() const {
        return controller->form().subViewForScrollView1->findChildren<QPushButton*>(
            Qt::FindDirectChildrenOnly);
    }

    QPushButton* button(const char* name) const {
        return controller->form().subViewForScrollView1->findChild<QPushButton*>(name);
    }

    // The window shown through the fitted view, as the program shows it, and made active.
    void showActive() {
        fitted = std::make_unique<FittedWindow>(controller->window());
        fitted->show();
        QApplication::setActiveWindow(fitted.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(fitted.get()));
        settleLaunch();
    }

    // The focus inside the window, which the fitted view holds as one item of its scene.
    QWidget* focused() const { return controller->window()->focusWidget(); }

    // A key typed into the program's window, as the desktop hands it over.
    void type(Qt::Key key) { QTest::keyClick(fitted.get(), key); }

    std::unique_ptr<FittedWindow> fitted;
};

TEST_F(PanelReading, EveryButtonsToolTipIsReadable) {
    settleLaunch();
    for (QPushButton* panelButton : panelButtons()) {
        SCOPED_TRACE(panelButton->objectName().toStdString());
        ASSERT_FALSE(panelButton->toolTip().isEmpty());
        QToolTip::showText(panelButton->mapToGlobal(QPoint(24, 24)), panelButton->toolTip(),
                           panelButton);
        QWidget* tip = shownToolTip();
        ASSERT_TRUE(tip);
        EXPECT_GE(textContrast(tip->grab().toImage()), 4.5);
        QToolTip::hideText();
    }
}

TEST_F(PanelReading, TheSaveAlertIsReadable) {
    settleLaunch();
    ASSERT_TRUE(QDir().mkpath(album.folder()));
    controller->showCustomAlertWithTitleWithText("DONE", "Your doodle has been saved.",
                                                 album.folder());
    QMessageBox* alert = currentAlert();
    ASSERT_TRUE(alert);
    ASSERT_EQ(alert->buttons().size(), 2);
    QCoreApplication::processEvents();
    auto* text = alert->findChild<QLabel*>("qt_msgbox_label");
    ASSERT_TRUE(text);
    EXPECT_GE(textContrast(text->grab().toImage()), 4.5);
    for (QAbstractButton* alertButton : alert->buttons()) {
        SCOPED_TRACE(alertButton->text().toStdString());
        EXPECT_GE(textContrast(alertButton->grab().toImage()), 4.5);
    }
}

TEST_F(PanelReading, TabWalksThePanelTopToBottomWithAVisibleRing) {
    showActive();
    const char* const order[] = {
        "colorWhiteButton", "colorYellowButton", "colorRedButton",    "colorBlueButton",
        "colorGreenButton", "colorPinkButton",   "colorOrangeButton", "eraserButton",
        "clearButton",      "replayButton",      "saveButton",        "vexloButton",
        "drawingsButton",
    };
    const QRgb unfocusedEdge = edgeColour(button("colorWhiteButton"));
    for (const char* name : order) {
        SCOPED_TRACE(name);
        type(Qt::Key_Tab);
        ASSERT_EQ(focused(), button(name))
            << (focused() ? focused()->objectName().toStdString() : "nothing");
        QWidget* viewport = controller->form().scrollView1->viewport();
        EXPECT_TRUE(
            viewport->rect().contains(button(name)->mapTo(viewport, button(name)->rect().center())))
            << "the focused button is scrolled into view";
        // The ring is light on the dark panel.
        EXPECT_GE(contrast(edgeColour(button(name)), unfocusedEdge), 3.0);
    }
    QTest::keyClick(fitted.get(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), button("vexloButton")) << "Shift+Tab walks back";
}

TEST_F(PanelReading, SpaceAndReturnWorkTheFocusedButtonAndSpaceOnTheBoardReplays) {
    showActive();
    drawStroke({{100, 100}, {200, 200}});
    struct Row {
        const char* name;
        Qt::Key key;
    };
    const Row rows[] = {
        {"Space", Qt::Key_Space}, {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        controller->colorYellowButton();
        QPushButton* red = button("colorRedButton");
        red->setFocus(Qt::TabFocusReason);
        type(row.key);
        EXPECT_EQ(userPenIndex(), 3) << "the focused red pen was pressed";
        EXPECT_FALSE(board->isReplaying()) << "no replay while a button has the focus";
    }

    board->setFocus(Qt::MouseFocusReason);
    ASSERT_EQ(focused(), board);
    type(Qt::Key_Space);
    EXPECT_TRUE(board->isReplaying());
    runReplayToEnd();
}

TEST_F(PanelReading, PressingTheBoardTakesTheFocusFromThePanel) {
    showActive();
    button("clearButton")->setFocus(Qt::TabFocusReason);
    drawStroke({{100, 100}, {200, 200}});
    QTest::mouseClick(board, Qt::LeftButton, Qt::NoModifier, QPoint(150, 300));
    EXPECT_EQ(focused(), board);
}
