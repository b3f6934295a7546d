#pragma once

// Gives the program's own widgets the dark look of its panel (DarkStyle): the window's widgets,
// and every menu and alert the program opens, including those made after it. Qt's file and print
// dialogs, and whatever opens inside them, keep the desktop's look.

#include <QObject>

class QWidget;

class ProgramLook : public QObject {
    Q_OBJECT

public:
    // Covers everything in window, now and later; the window outlives this object.
    explicit ProgramLook(QWidget* window);
    ~ProgramLook() override;
    ProgramLook(const ProgramLook&) = delete;
    ProgramLook& operator=(const ProgramLook&) = delete;

    // Whether widget is the program's own: inside the window, or a menu or alert or inside one,
    // and not in a desktop dialog.
    bool covers(const QWidget* widget) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void apply(QWidget* widget);

    QWidget* window_;
};
