// Bringing the window to the front, on Qt's offscreen platform: from each state a window can be
// in when a later start hands over, it ends shown, not minimised, and active.

#include "ForegroundWindow.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int kGenerousWaitMs = 20000;

TEST(ForegroundWindowTest, EveryStateEndsShownAndActive) {
    struct Row {
        const char* name;
        std::function<void(QWidget& window, QWidget& other)> before;
    };
    const Row rows[] = {
        {"minimised", [](QWidget& window, QWidget&) { window.showMinimized(); }},
        {"hidden", [](QWidget& window, QWidget&) { window.hide(); }},
        {"behind another, active window",
         [](QWidget&, QWidget& other) {
             other.show();
             other.raise();
             other.activateWindow();
             EXPECT_TRUE(QTest::qWaitForWindowActive(&other, kGenerousWaitMs));
         }},
        {"already in front", [](QWidget&, QWidget&) {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QWidget window;
        QWidget other;
        window.resize(320, 480);
        other.resize(320, 480);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, kGenerousWaitMs));
        row.before(window, other);
        ForegroundWindow::bringToFront(&window);
        EXPECT_TRUE(window.isVisible());
        EXPECT_FALSE(window.isMinimized());
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window, kGenerousWaitMs));
    }
}

} // namespace
