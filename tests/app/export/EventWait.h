#pragma once

// Helpers of the print and copy tests: waiting for a condition while the event loop delivers the
// worker's reports, and a tool's standard output (pdfinfo, pdfimages, lpadmin…).

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// Generous by default: a loaded machine with sanitizers draws large pictures slowly.
inline bool waitFor(const std::function<bool()>& done, int milliseconds = 120000) {
    const QDeadlineTimer deadline(milliseconds);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// The program's standard output; nothing when it failed.
inline std::optional<QString> run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}
