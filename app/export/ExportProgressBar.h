#pragma once

// A strip over the bottom of the board that shows a running export: what it makes, a bar of the
// steps done of the total, and a Cancel button. The rest of the board stays free for drawing.

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

class ExportProgressBar : public QWidget {
    Q_OBJECT

public:
    explicit ExportProgressBar(QWidget* container);

    // Shows the strip with an empty bar and the text saying what is being made.
    void begin(const QString& text);
    void setProgress(qint64 done, qint64 total);
    void end();

    QProgressBar* bar() const { return bar_; }
    QPushButton* cancelButton() const { return cancel_; }
    QLabel* label() const { return label_; }

signals:
    void cancelRequested();

private:
    void fitHeight();

    QLabel* label_;
    QProgressBar* bar_;
    QPushButton* cancel_;
};
