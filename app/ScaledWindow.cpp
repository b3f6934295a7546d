#include "ScaledWindow.h"

#include <QCloseEvent>
#include <cmath>

ScaledWindow::ScaledWindow(QWidget* content, double factor) : content_(content) {
    // The content's own windows, such as an alert, stay windows of their own.
    content->setWindowFlag(Qt::BypassGraphicsProxyWidget);
    proxy_ = scene_.addWidget(content);
    // Drawn at its own size into a cache, which the view then scales: widgets' graphics effects
    // (the launch fade's) draw wrongly when painted straight through a scaled painter.
    proxy_->setCacheMode(QGraphicsItem::ItemCoordinateCache);
    setScene(&scene_);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHint(QPainter::SmoothPixmapTransform);
    setBackgroundBrush(Qt::black);
    scale(factor, factor);
    const QSize size(static_cast<int>(std::lround(content->width() * factor)),
                     static_cast<int>(std::lround(content->height() * factor)));
    setFixedSize(size);
    setSceneRect(QRectF(QPointF(0, 0), content->size()));
    setWindowTitle(content->windowTitle());
    setWindowIcon(content->windowIcon());
    proxy_->setFocus();
}

ScaledWindow::~ScaledWindow() {
    // The content goes back to its owner rather than with the scene; the view lets go of the
    // scene, a member that is gone by the time the view's own destructor runs.
    if (proxy_ && content_)
        proxy_->setWidget(nullptr);
    setScene(nullptr);
}

void ScaledWindow::closeEvent(QCloseEvent* event) {
    if (content_ && content_->isVisible() && !content_->close()) {
        event->ignore();
        return;
    }
    QGraphicsView::closeEvent(event);
}
