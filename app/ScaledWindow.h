#pragma once

// A window that shows another, whole, at a size below its own. Qt's scale factor cannot go below
// 1 (its painter never draws smaller than one device pixel per unit), so the content is embedded
// in a graphics scene, drawn smoothly at the factor, and pointer and key input are mapped back to
// it in its own units. Closing this window closes the content first, so the content's own close
// handling runs. The content is lent, not owned; should it go first, this window is left empty.

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPointer>

class ScaledWindow : public QGraphicsView {
    Q_OBJECT

public:
    // The factor is taken as it is; it is for factors below 1, which nothing else can show.
    ScaledWindow(QWidget* content, double factor);
    ~ScaledWindow() override;

    QWidget* content() const { return content_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QGraphicsScene scene_;
    QPointer<QWidget> content_;
    // Goes by itself when the content is destroyed first.
    QPointer<QGraphicsProxyWidget> proxy_;
};
