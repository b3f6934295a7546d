#pragma once

// The save button's menu of the ways to keep the drawing: the picture of the screen saved to the
// Pictures folder (what a click on the button does), a large picture export and a replay video
// export, then the print and the copy of the picture. A long press on the button (0.6 s on the run
// loop), a right click or the keyboard's menu key (Menu, Shift+F10) on the focused button opens
// it. Each item shows its key and answers it anywhere in the window: the save Ctrl+S, the two
// exports Ctrl+E and Ctrl+Shift+E, the print Ctrl+P and the copy Ctrl+C. Opened from the
// keyboard, its first item is active. The menu itself is made when it first opens: a hidden
// menu still measures its items with the fonts on the window's first paint, which would load the
// font database before the first frame.

#include "RunLoop.h"

#include <QObject>

class QAbstractButton;
class QAction;
class QMenu;
class QWidget;

class SaveButtonMenu : public QObject {
    Q_OBJECT

public:
    static constexpr double kLongPressSeconds = 0.6;

    // The shortcuts go on window; the button and the window outlive the menu.
    SaveButtonMenu(QAbstractButton* button, QWidget* window, RunLoop& runLoop);
    ~SaveButtonMenu() override;

    enum class OpenedBy { Pointer, Keyboard };

    // Opens the menu beside the button.
    void popUp(OpenedBy by = OpenedBy::Pointer);

    // The menu, made on the first call; made or not, the actions and their keys work.
    QMenu* ensureMenu();
    bool isMenuMade() const { return menu_ != nullptr; }
    QAction* savePictureAction() const { return savePicture_; }
    QAction* exportPictureAction() const { return exportPicture_; }
    QAction* exportVideoAction() const { return exportVideo_; }
    QAction* printAction() const { return print_; }
    QAction* copyAction() const { return copy_; }

signals:
    // Each time the menu is about to open.
    void aboutToShow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void pressBegan();

    QAbstractButton* button_;
    RunLoop& runLoop_;
    QMenu* menu_ = nullptr;
    QAction* savePicture_;
    QAction* exportPicture_;
    QAction* exportVideo_;
    QAction* print_;
    QAction* copy_;
};
