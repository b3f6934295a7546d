#pragma once

// Carries out an export asked for on the command line, on the calling thread and without any
// window: checks the file's extension and the size, reads the drawing files, runs the job, shows
// its progress on standard error when that is a terminal, and says in one line what went wrong.
// SIGINT, SIGTERM and SIGHUP cancel it: the temporary goes, one line says so, and the program
// ends by that signal (a shell reports 128 + its number).

#include "CommandLine.h"
#include "ExportJobs.h"

#include <QCoreApplication>
#include <csignal>
#include <cstdint>
#include <optional>
#include <vector>

class CancellingSignals;

class ExportCommand {
    Q_DECLARE_TR_FUNCTIONS(ExportCommand)

public:
    static constexpr int kFailureStatus = 1;
    static inline const std::vector<int> kEndingSignals{SIGINT, SIGTERM, SIGHUP};

    // The exit status: 0 when the file is written, kFailureStatus otherwise.
    static int run(const CommandLine::ExportOptions& options,
                   const ExportJobs::Factory& makeJob = &ExportJobs::make);

private:
    // The request with the drawing read, or the sentence saying why it cannot be made.
    static std::optional<ExportRequest> request(const CommandLine::ExportOptions& options,
                                                QString& error);
    static std::optional<DrawingSnapshot> readDrawing(const QString& folder, QString& error);
    // Rewrites one line of the terminal with the steps done, and ends it at the last step.
    static void showProgress(std::int64_t done, std::int64_t total);
    static int fail(const QString& sentence);
    static int endBySignal(CancellingSignals& watched);
};
