#include "ExportDialog.h"

#include "ExportJobs.h"
#include "ExportSize.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTreeView>
#include <span>

namespace {

// Guards the search for a free name against a folder filled with one second's names.
constexpr int kMaximumCopiesPerName = 10000;

// The sizes offered, all of the board's shape; each kind's default is among them.
constexpr QSize kPictureSizes[] = {
    {640, 960}, {1280, 1920}, {1920, 2880}, {2560, 3840}, {3840, 5760}};
// The dialog's size in the font's characters and lines, and the share of the screen it may take.
constexpr int kWidthInCharacters = 128;
constexpr int kHeightInLines = 30;
constexpr qreal kMostOfTheScreen = 0.9;

constexpr QSize kVideoSizes[] = {{480, 720}, {720, 1080}, {1080, 1620}, {1440, 2160}};

} // namespace

ExportDialog::ExportDialog(ExportRequest::Kind kind, const QString& folder, const QDateTime& now,
                           QWidget* parent)
    : QFileDialog(parent), kind_(kind) {
    setObjectName("exportDialog");
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    const bool picture = kind == ExportRequest::Kind::Picture;
    setWindowTitle(picture ? tr("Export large picture") : tr("Export replay video"));
    setNameFilters(picture ? QStringList{tr("PNG pictures (*.png)")}
                           : QStringList{tr("WebM videos (*.webm)"), tr("MP4 videos (*.mp4)")});
    const QString extension = ExportJobs::defaultExtension(kind);
    setDefaultSuffix(extension);
    // A name typed without an extension gets the one of the chosen kind of file.
    connect(this, &QFileDialog::filterSelected, this, [this](const QString& filter) {
        setDefaultSuffix(filter.contains(QLatin1String("*.mp4")) ? QStringLiteral("mp4")
                                                                 : QStringLiteral("webm"));
    });
    addSizeChoice();
    fitColumns();
    QDir().mkpath(folder);
    setDirectory(folder);
    selectFile(freeName(folder, now, extension));
}

void ExportDialog::addSizeChoice() {
    sizes_ = new QComboBox(this);
    sizes_->setObjectName("exportSize");
    const QSize chosen = ExportJobs::defaultSize(kind_);
    const bool picture = kind_ == ExportRequest::Kind::Picture;
    for (const QSize size :
         picture ? std::span<const QSize>(kPictureSizes) : std::span<const QSize>(kVideoSizes)) {
        sizes_->addItem(QString::fromStdString(ExportSize::text(size)), size);
        if (size == chosen)
            sizes_->setCurrentIndex(sizes_->count() - 1);
    }
    auto* label = new QLabel(tr("Size:"), this);
    label->setBuddy(sizes_);
    // Qt's own dialog lays its rows out in a grid; the size goes in a row of its own below.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        const int row = grid->rowCount();
        grid->addWidget(label, row, 0);
        grid->addWidget(sizes_, row, 1);
    }
}

void ExportDialog::fitColumns() {
    // Qt's first size (624 × 412) cuts the list's Size and Date Modified columns; this one leaves
    // room for the name, size, kind and date of a file, within the screen.
    const QFontMetrics metrics = fontMetrics();
    QSize wanted(metrics.averageCharWidth() * kWidthInCharacters,
                 metrics.height() * kHeightInLines);
    if (const QScreen* shown = screen())
        wanted = wanted.boundedTo(shown->availableSize() * kMostOfTheScreen);
    resize(wanted.expandedTo(size()));
    // The size, kind and date as wide as what they show; the name takes the rest.
    if (auto* list = findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = list->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

QSize ExportDialog::chosenSize() const {
    const QSize size = sizes_ ? sizes_->currentData().toSize() : QSize();
    return size.isValid() ? size : ExportJobs::defaultSize(kind_);
}

QString ExportDialog::freeName(const QString& folder, const QDateTime& now,
                               const QString& extension) {
    const QString stamp = now.toString(QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    QString first = QStringLiteral("Murvale %1.%2").arg(stamp, extension);
    const QDir place(folder);
    if (!QFileInfo::exists(place.filePath(first)))
        return first;
    for (int copy = 2; copy <= kMaximumCopiesPerName; ++copy) {
        QString name = QStringLiteral("Murvale %1 %2.%3").arg(stamp).arg(copy).arg(extension);
        if (!QFileInfo::exists(place.filePath(name)))
            return name;
    }
    return first;
}
