#include "SaveButtonMenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>

SaveButtonMenu::SaveButtonMenu(QAbstractButton* button, QWidget* window, RunLoop& runLoop)
    : QObject(button), button_(button), runLoop_(runLoop), menu_(new QMenu(button)),
      savePicture_(menu_->addAction(tr("Save picture to Pictures"))),
      exportPicture_(menu_->addAction(tr("Export large picture…"))),
      exportVideo_(menu_->addAction(tr("Export replay video…"))) {
    menu_->setObjectName("saveButtonMenu");
    exportPicture_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    exportVideo_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    // On the window as well, so the keys work while the menu is closed.
    for (QAction* action : {exportPicture_, exportVideo_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    button_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(button_, &QWidget::customContextMenuRequested, this, [this] { popUp(); });
    connect(button_, &QAbstractButton::pressed, this, [this] { pressBegan(); });
    connect(button_, &QAbstractButton::released, this,
            [this] { runLoop_.cancelPreviousPerformRequestsWithTarget(this); });
}

SaveButtonMenu::~SaveButtonMenu() {
    runLoop_.cancelPreviousPerformRequestsWithTarget(this);
}

void SaveButtonMenu::pressBegan() {
    runLoop_.performAfterDelay(this, kLongPressSeconds, [this] {
        // A press that opened the menu is no click: the button lets go without saving.
        button_->setDown(false);
        popUp();
    });
}

void SaveButtonMenu::popUp() {
    menu_->popup(button_->mapToGlobal(QPoint(button_->width(), 0)));
}
