// The scaled-down window on real widgets (offscreen platform): its size, what it shows, where
// pointer input lands in the content, and how closing and ownership pass between the two.

#include "ScaledWindow.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Paints its left half red and its right half green, and records presses and closes.
class Content : public QWidget {
public:
    Content() {
        resize(320, 480);
        setWindowTitle("Content");
    }

    std::vector<QPoint> presses;
    int closes = 0;
    // While true, closeEvent ignores the request, so QWidget::close() returns false and the widget
    // stays visible.
    bool refuseClose = false;

protected:
    void paintEvent(QPaintEvent*) override {
        // The two rectangles cover exactly the 320 by 480 units set in the constructor. Their
        // border at x = 160 is what the pixel tests look for, at x = 80 under a factor of 0.5.
        QPainter painter(this);
        painter.fillRect(0, 0, 160, 480, Qt::red);
        painter.fillRect(160, 0, 160, 480, Qt::green);
    }
    void mousePressEvent(QMouseEvent* event) override { presses.push_back(event->pos()); }
    void closeEvent(QCloseEvent* event) override {
        // Counted before the refusal, so a refused close counts too. A close event starts out
        // accepted, and leaving it alone lets the close go through.
        ++closes;
        if (refuseClose)
            event->ignore();
    }
};

// A white square drawn through an opacity effect, as the launch fade draws its overlay.
class FadedSquare : public QWidget {
public:
    explicit FadedSquare(QWidget* parent) : QWidget(parent) {
        setGeometry(200, 40, 80, 80);
        auto* effect = new QGraphicsOpacityEffect(this);
        effect->setOpacity(0.5);
        setGraphicsEffect(effect);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

// Renders the window without needing a visible screen. The conversion to RGB32 makes the pixels
// opaque, so they can be compared directly with plain colours.
QImage shown(ScaledWindow& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

class ScaledWindowTest : public testing::Test {
protected:
    // Outlives the ScaledWindow that each fixture test makes on its stack, so there the window
    // goes first.
    Content content;
};

TEST_F(ScaledWindowTest, IsTheContentsSizeTimesTheFactorWithItsTitle) {
    ScaledWindow window(&content, 0.5);
    EXPECT_EQ(window.size(), QSize(160, 240));
    EXPECT_EQ(window.windowTitle(), "Content");
    Content other;
    // Needs a content of its own, since the first one is still held by the other window. 320 x
    // 0.75 = 240 and 480 x 0.75 = 360.
    ScaledWindow threeQuarters(&other, 0.75);
    EXPECT_EQ(threeQuarters.size(), QSize(240, 360));
}

TEST_F(ScaledWindowTest, ShowsTheWholeContentScaledDown) {
    ScaledWindow window(&content, 0.5);
    content.show();
    window.show();
    const QImage image = shown(window);
    ASSERT_EQ(image.size(), QSize(160, 240));
    // Points are in window units. The colours meet at x = 80, so 70 and 90 keep clear of any
    // blending there, and (155, 235) stands for content (310, 470), which a cut-off picture would
    // miss.
    const struct {
        const char* name;
        QPoint at;
        QColor colour;
    } rows[] = {
        {"left half, top", {10, 5}, Qt::red},
        {"left half, bottom", {70, 235}, Qt::red},
        {"right half, top", {90, 5}, Qt::green},
        {"right half, bottom corner", {155, 235}, Qt::green},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(image.pixelColor(row.at), row.colour);
    }
}

TEST_F(ScaledWindowTest, DrawsGraphicsEffectsAtTheScaledPlace) {
    new FadedSquare(&content); // content units (200, 40) to (280, 120)
    ScaledWindow window(&content, 0.5);
    content.show();
    window.show();
    const QImage image = shown(window);
    // Half white over green, inside the square's scaled place (100, 20) to (140, 60).
    const QColor inside = image.pixelColor(120, 40);
    // Opacity 0.5 mixes white (255, 255, 255) with green (0, 255, 0): red and blue become about
    // 128 and green stays 255. The tolerance of 8 takes up rounding.
    EXPECT_NEAR(inside.red(), 128, 8);
    EXPECT_NEAR(inside.green(), 255, 8);
    EXPECT_NEAR(inside.blue(), 128, 8);
    // Beside it, plain green: the square is not drawn at its unscaled place either.
    EXPECT_EQ(image.pixelColor(120, 80), QColor(Qt::green));
    // A square moved to its scaled corner but left 80 units wide would cover (100, 20) to (180,
    // 100), and so both of these points.
    EXPECT_EQ(image.pixelColor(150, 40), QColor(Qt::green));
}

TEST_F(ScaledWindowTest, PointerInputLandsInContentUnits) {
    ScaledWindow window(&content, 0.5);
    content.show();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The view takes mouse events through its viewport, so the clicks go there. At factor 0.5 each
    // position doubles: (50, 60) becomes (100, 120) and (150, 230) becomes (300, 460).
    QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, QPoint(50, 60));
    QTest::mouseClick(window.viewport(), Qt::LeftButton, {}, QPoint(150, 230));
    EXPECT_EQ(content.presses, (std::vector<QPoint>{{100, 120}, {300, 460}}));
}

TEST_F(ScaledWindowTest, ClosingItClosesTheContentFirst) {
    ScaledWindow window(&content, 0.5);
    content.show();
    window.show();
    EXPECT_TRUE(window.close());
    EXPECT_EQ(content.closes, 1);
    EXPECT_FALSE(content.isVisible());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(ScaledWindowTest, StaysOpenWhenTheContentRefusesToClose) {
    content.refuseClose = true;
    ScaledWindow window(&content, 0.5);
    content.show();
    window.show();
    // The content's refusal has to travel back through the window's own close event, or the window
    // would vanish and leave the content open behind it.
    EXPECT_FALSE(window.close());
    EXPECT_EQ(content.closes, 1);
    EXPECT_TRUE(window.isVisible());
}

TEST_F(ScaledWindowTest, TheContentsOwnWindowsStayWindowsOfTheirOwn) {
    ScaledWindow window(&content, 0.5);
    content.show();
    window.show();
    // Qt by default embeds a dialog in the scene when its parent is embedded, which would scale it
    // with the content. A null proxy shows that this did not happen.
    auto* alert = new QDialog(&content);
    alert->setAttribute(Qt::WA_DeleteOnClose);
    alert->show();
    EXPECT_EQ(alert->graphicsProxyWidget(), nullptr);
    EXPECT_TRUE(alert->isWindow());
    // WA_DeleteOnClose hands the dialog over for deletion here, so the pointer must not be used
    // afterwards.
    alert->close();
}

TEST_F(ScaledWindowTest, GivesTheContentBackWhenItGoes) {
    {
        // The block ends the window's life while the content lives on. A Qt proxy deletes its
        // widget along with itself, so the window must detach the content first, or this fixture
        // member would be destroyed twice.
        ScaledWindow window(&content, 0.5);
        content.show();
        window.show();
        // Without this check, the null proxy expected after the block would prove nothing.
        ASSERT_NE(content.graphicsProxyWidget(), nullptr);
    }
    EXPECT_EQ(content.graphicsProxyWidget(), nullptr);
    EXPECT_EQ(content.size(), QSize(320, 480));
}

TEST(ScaledWindowContent, ThatGoesFirstLeavesTheWindowEmpty) {
    // Held on the heap so that it can be destroyed before the window, the reverse of the fixture's
    // order.
    auto content = std::make_unique<Content>();
    ScaledWindow window(content.get(), 0.5);
    content.reset();
    // The window must notice the deletion and not keep a dangling pointer. With no content left to
    // refuse, closing succeeds.
    EXPECT_EQ(window.content(), nullptr);
    EXPECT_TRUE(window.close());
}

} // namespace
