#include "ExportProgressBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace {

// Right of the tool panel, across the bottom of the board, in scene units.
constexpr int kLeft = 68;
constexpr int kWidth = 244;
// A one-line text's strip; a longer text makes it taller.
constexpr int kLeastHeight = 64;
constexpr int kBottomMargin = 8;
constexpr int kSceneHeight = 480;

} // namespace

ExportProgressBar::ExportProgressBar(QWidget* container)
    : QWidget(container), label_(new QLabel(this)), bar_(new QProgressBar(this)),
      cancel_(new QPushButton(tr("Cancel"), this)) {
    setObjectName("exportProgressBar");
    setAttribute(Qt::WA_StyledBackground);
    // Cancel shows the panel's white ring when it has the focus.
    setStyleSheet("#exportProgressBar { background: rgba(0, 0, 0, 200); border-radius: 6px; } "
                  "QLabel { color: white; } "
                  "QPushButton { color: white; background: rgba(255, 255, 255, 40); "
                  "border: 1px solid rgba(255, 255, 255, 90); border-radius: 4px; "
                  "padding: 3px 10px; } "
                  "QPushButton:focus { border: 2px solid rgb(255, 255, 255); } "
                  "QPushButton:pressed { background: rgba(255, 255, 255, 90); } "
                  "QPushButton:disabled { color: rgba(255, 255, 255, 90); }");
    auto* row = new QHBoxLayout;
    row->addWidget(bar_, 1);
    row->addWidget(cancel_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 6, 8, 6);
    column->addWidget(label_);
    column->addLayout(row);
    bar_->setTextVisible(false);
    // A text longer than the strip is wide goes on in a second line, never cut.
    label_->setWordWrap(true);
    fitHeight();
    connect(cancel_, &QPushButton::clicked, this, &ExportProgressBar::cancelRequested);
    // Tab reaches Cancel.
    cancel_->setFocusPolicy(Qt::StrongFocus);
    hide();
}

void ExportProgressBar::begin(const QString& text) {
    label_->setText(text);
    fitHeight();
    bar_->setRange(0, 0);
    bar_->setValue(0);
    cancel_->setEnabled(true);
    show();
    raise();
}

void ExportProgressBar::setProgress(qint64 done, qint64 total) {
    // QProgressBar counts in int; longer totals are shown in proportion.
    const qint64 limit = std::numeric_limits<int>::max();
    const qint64 scale = total > limit ? total / limit + 1 : 1;
    bar_->setRange(0, static_cast<int>(std::max<qint64>(total, 0) / scale));
    bar_->setValue(
        static_cast<int>(std::clamp<qint64>(done, 0, std::max<qint64>(total, 0)) / scale));
}

void ExportProgressBar::fitHeight() {
    // As tall as the text and the bar need at the strip's width, standing on the board's bottom.
    const int height = layout()->totalHeightForWidth(kWidth);
    const int needed =
        std::max(kLeastHeight, height > 0 ? height : layout()->totalSizeHint().height());
    setGeometry(kLeft, kSceneHeight - needed - kBottomMargin, kWidth, needed);
}

void ExportProgressBar::end() {
    hide();
}
