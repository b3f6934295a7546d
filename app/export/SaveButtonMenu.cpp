#include "SaveButtonMenu.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

namespace {

// The keys that open a context menu from the keyboard on this platform.
bool isMenuKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

} // namespace

SaveButtonMenu::SaveButtonMenu(QAbstractButton* button, QWidget* window, RunLoop& runLoop)
    : QObject(button), button_(button), runLoop_(runLoop),
      savePicture_(new QAction(tr("Save picture to Pictures"), this)),
      exportPicture_(new QAction(tr("Export large picture…"), this)),
      exportVideo_(new QAction(tr("Export replay video…"), this)),
      print_(new QAction(tr("Print…"), this)), copy_(new QAction(tr("Copy picture"), this)) {
    savePicture_->setShortcut(QKeySequence::Save);
    exportPicture_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    exportVideo_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E));
    print_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    copy_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    // On the window as well, so the keys work while the menu is closed.
    for (QAction* action : {savePicture_, exportPicture_, exportVideo_, print_, copy_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    button_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(button_, &QWidget::customContextMenuRequested, this, [this] { popUp(); });
    connect(button_, &QAbstractButton::pressed, this, [this] { pressBegan(); });
    connect(button_, &QAbstractButton::released, this,
            [this] { runLoop_.cancelPreviousPerformRequestsWithTarget(this); });
    // The window shown scaled hands a keyboard's context menu to the widget under the pointer,
    // not to the focused one, so the button takes its menu key itself.
    button_->installEventFilter(this);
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

QMenu* SaveButtonMenu::ensureMenu() {
    if (menu_)
        return menu_;
    menu_ = new QMenu(button_);
    menu_->setObjectName("saveButtonMenu");
    menu_->addActions({savePicture_, exportPicture_, exportVideo_, print_, copy_});
    // A disabled export says why in its tooltip.
    menu_->setToolTipsVisible(true);
    connect(menu_, &QMenu::aboutToShow, this, &SaveButtonMenu::aboutToShow);
    return menu_;
}

void SaveButtonMenu::popUp(OpenedBy by) {
    QMenu* menu = ensureMenu();
    // From the keyboard, the first item is active, so Return chooses it at once.
    menu->popup(button_->mapToGlobal(QPoint(button_->width(), 0)));
    if (by == OpenedBy::Keyboard)
        menu->setActiveAction(savePicture_);
}

bool SaveButtonMenu::eventFilter(QObject* watched, QEvent* event) {
    // The first right click into a window that is not active yet brings no context menu event
    // through the scaled window's scene (without a window manager that activates on press), so
    // the press itself opens the menu.
    if (watched == button_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        popUp();
        return true;
    }
    const bool isKey =
        event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (watched != button_ || !isKey || !isMenuKey(*static_cast<QKeyEvent*>(event)))
        return QObject::eventFilter(watched, event);
    event->accept();
    if (event->type() == QEvent::KeyPress)
        popUp(OpenedBy::Keyboard);
    return true;
}
