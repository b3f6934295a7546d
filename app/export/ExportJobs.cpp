/*
 * Turns an export request into the job that carries it out, and answers what each kind accepts:
 * default size, sizes given as text, file extensions. Each choice tests for a picture and treats
 * the other kind as video. No state is kept, and make() checks neither extension nor size, so
 * those checks belong before it.
 */
#include "ExportJobs.h"

#include "Bundle.h"
#include "ExportSize.h"
#include "PictureExportJob.h"
#include "ReplayVideoExport.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Uses the bytes QFile encodes names to, so on Unix a name with accented letters reaches the same
// file as through Qt.
std::filesystem::path pathOf(const QString& name) {
    return std::filesystem::path(QFile::encodeName(name).toStdString());
}

} // namespace

std::unique_ptr<ExportJob> ExportJobs::make(ExportRequest request) {
    const std::filesystem::path target = pathOf(request.path);
    if (request.kind == ExportRequest::Kind::Picture) {
        PictureExport::Options options;
        options.size = request.size;
        options.existing =
            request.mayReplace ? PictureExport::Existing::Replace : PictureExport::Existing::Keep;
        options.startPen = request.startPen;
        // The drawing is moved out of the request, so request.drawing must not be read after this.
        return std::make_unique<PictureExportJob>(std::move(request.drawing), target, options,
                                                  Bundle::mainBundle());
    }
    ReplayVideoExport::Options options;
    options.size = request.size;
    options.mayReplace = request.mayReplace;
    options.startPen = request.startPen;
    return std::make_unique<ReplayVideoExport>(std::move(request.drawing), target, options,
                                               Bundle::mainBundle());
}

// ExportDialog preselects the entry equal to this size; without a match its first entry stays
// chosen.
QSize ExportJobs::defaultSize(ExportRequest::Kind kind) {
    return kind == ExportRequest::Kind::Picture ? ExportSize::kDefaultPicture
                                                : ExportSize::kDefaultVideo;
}

Expected<QSize> ExportJobs::sizeFromText(ExportRequest::Kind kind, const QString& text) {
    const std::string asked = text.toStdString();
    return kind == ExportRequest::Kind::Picture ? ExportSize::parsePicture(asked)
                                                : ExportSize::parseVideo(asked);
}

std::optional<QString> ExportJobs::extensionProblem(ExportRequest::Kind kind, const QString& path) {
    // Only the part after the last dot counts, in any case: "a.PNG" gives "png", "a.png.txt" gives
    // "txt", and a name without a dot gives an empty suffix, which is refused.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (kind == ExportRequest::Kind::Picture) {
        if (suffix == QLatin1String("png"))
            return std::nullopt;
        return tr("Cannot write a picture to %1: give a file name ending in .png.").arg(path);
    }
    if (suffix == QLatin1String("webm") || suffix == QLatin1String("mp4"))
        return std::nullopt;
    return tr("Cannot write a video to %1: give a file name ending in .webm or .mp4.").arg(path);
}

// Must stay among the extensions extensionProblem() accepts, since ExportDialog builds its
// suggested name from it.
QString ExportJobs::defaultExtension(ExportRequest::Kind kind) {
    return kind == ExportRequest::Kind::Picture ? QStringLiteral("png") : QStringLiteral("webm");
}
