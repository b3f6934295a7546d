#pragma once

// Makes the export jobs for requests, and checks what a request names before any work starts:
// the file's extension and the pixel size.

#include "Expected.h"
#include "ExportJob.h"
#include "ExportRequest.h"

#include <QCoreApplication>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class ExportJobs {
    Q_DECLARE_TR_FUNCTIONS(ExportJobs)

public:
    // Makes the job that carries out a request; tests give one that makes stand-ins.
    using Factory = std::function<std::unique_ptr<ExportJob>(ExportRequest)>;

    // The picture or replay video job of the paint layer.
    static std::unique_ptr<ExportJob> make(ExportRequest request);

    static QSize defaultSize(ExportRequest::Kind kind);
    // The size "WxH" asks for, made to fit the kind's rules; why not when the text is not a size
    // or one the kind cannot make (FailureText words it).
    static Expected<QSize> sizeFromText(ExportRequest::Kind kind, const QString& text);
    // A sentence saying why the kind cannot be written to a file of that name's extension; empty
    // when it can.
    static std::optional<QString> extensionProblem(ExportRequest::Kind kind, const QString& path);
    // The extension a new file of the kind gets, without the dot.
    static QString defaultExtension(ExportRequest::Kind kind);
};
