/*
 * Holds the rules both kinds of export follow for pixel sizes and file extensions: a default for
 * each, and a check that explains in a sentence what is wrong with the user's text.
 */
#include "ExportJobs.h"

#include <QFileInfo>
#include <QRegularExpression>

std::unique_ptr<ExportJob> ExportJobs::make(ExportRequest) {
    return {};
}

QSize ExportJobs::defaultSize(ExportRequest::Kind kind) {
    return kind == ExportRequest::Kind::Picture ? QSize(1280, 1920) : QSize(720, 1080);
}

std::optional<QSize> ExportJobs::sizeFromText(ExportRequest::Kind, const QString& text,
                                              QString& error) {
    // At most five digits a side keeps toInt far from overflow. "720x1080" and "720X1080" both
    // give 720 by 1080, while "720 x 1080" and "-1x5" do not match.
    static const QRegularExpression form(QStringLiteral("^([0-9]{1,5})[xX]([0-9]{1,5})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) {
        error = tr("Invalid size '%1': give it as WIDTHxHEIGHT, such as 720x1080.").arg(text);
        return std::nullopt;
    }
    return QSize(match.captured(1).toInt(), match.captured(2).toInt());
}

std::optional<QString> ExportJobs::extensionProblem(ExportRequest::Kind kind, const QString& path) {
    // Only the part after the last dot counts, in lower case, so "a.b.PNG" passes as a picture and
    // a name without a dot is refused.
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

QString ExportJobs::defaultExtension(ExportRequest::Kind kind) {
    return kind == ExportRequest::Kind::Picture ? QStringLiteral("png") : QStringLiteral("webm");
}
