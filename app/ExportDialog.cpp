/*
 * Sets up a save dialog for one kind of export, picture or video, which decides the title, the
 * filters and the first extension. The constructor makes the folder, then offers the name that
 * freeName finds unused there.
 */
#include "ExportDialog.h"

#include "ExportJobs.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Guards the search for a free name against a folder filled with one second's names.
constexpr int kMaximumCopiesPerName = 10000;

} // namespace

ExportDialog::ExportDialog(ExportRequest::Kind kind, const QString& folder, const QDateTime& now,
                           QWidget* parent)
    : QFileDialog(parent), kind_(kind) {
    setObjectName("exportDialog");
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    const bool picture = kind == ExportRequest::Kind::Picture;
    setWindowTitle(picture ? tr("Export Large Picture") : tr("Export Replay Video"));
    setNameFilters(picture ? QStringList{tr("PNG pictures (*.png)")}
                           : QStringList{tr("WebM videos (*.webm)"), tr("MP4 videos (*.mp4)")});
    const QString extension = ExportJobs::defaultExtension(kind);
    setDefaultSuffix(extension);
    // A name typed without an extension gets the one of the chosen kind of file.
    connect(this, &QFileDialog::filterSelected, this, [this](const QString& filter) {
        setDefaultSuffix(filter.contains(QLatin1String("*.mp4")) ? QStringLiteral("mp4")
                                                                 : QStringLiteral("webm"));
    });
    // The folder may not exist yet; it is created before the dialog is pointed at it and before
    // freeName looks for taken names.
    QDir().mkpath(folder);
    setDirectory(folder);
    selectFile(freeName(folder, now, extension));
}

QString ExportDialog::freeName(const QString& folder, const QDateTime& now,
                               const QString& extension) {
    // With "Murvale 2024-05-01 10.20.30.png" taken, the loop tries the same stamp followed by "
    // 2", then " 3", and so on up to 10000.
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
    // With every numbered name taken, the plain one is offered although it exists, and the
    // dialog's question about replacing then protects the file.
    return first;
}
