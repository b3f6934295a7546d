#pragma once

// The command line of murvale, read with Qt's parser: --help, --version, --scale FACTOR,
// --nosound, and the exports (--export-picture FILE or --export-replay FILE, with --size WxH and
// --drawing DIR). It only decides; printing an answer and leaving the program are the caller's.

#include "ExportRequest.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

class CommandLine {
public:
    // An export asked for from the command line, run instead of opening the window. The size
    // and the names are checked when it runs, which reports their mistakes itself.
    struct ExportOptions {
        ExportRequest::Kind kind = ExportRequest::Kind::Picture;
        QString path;
        // "WxH"; empty for the kind's default size.
        QString size;
        // The folder holding the drawing files; empty for the documents directory.
        QString drawingFolder;
    };

    // What a command line that starts the program asks of it.
    struct Options {
        double scale = 1.0;
        // Whether --scale was given, which then wins over the remembered window size.
        bool scaleGiven = false;
        bool noSound = false;
        // An export to run instead of opening the window.
        std::optional<ExportOptions> exportAsked;
    };

    enum class Stream { Output, Error };

    // A command line that ends the program at once: help or version on standard output with
    // status 0, or a mistake on standard error with the usage status.
    struct ExitRequest {
        QString text;
        Stream stream = Stream::Output;
        int status = 0;
    };

    static constexpr double kMinimumScale = 0.5;
    static constexpr double kMaximumScale = 4.0;
    static constexpr int kUsageStatus = 2;

    // The arguments as QCoreApplication::arguments() gives them: program name first, Qt's own
    // options already taken out.
    static std::variant<Options, ExitRequest> parse(const QStringList& arguments);

    // The answer to --help or --version, or a mistake, read straight from argv, so that they
    // work before the application object exists (and so without a window system). A mistake
    // waits when Qt's own options, such as -platform, may be among the arguments.
    static std::optional<ExitRequest> earlyAnswer(int argc, char** argv);

    // The factor of --scale read straight from argv, so that it can be applied before the
    // application object exists; nothing when absent or not a valid factor (parse then says why).
    static std::optional<double> earlyScale(int argc, char** argv);

    // The export that argv asks for, read before the application object exists, so that an
    // export needs no window system.
    static std::optional<ExportOptions> earlyExport(int argc, char** argv);

    // Whether argv asks for the window and holds only this program's options, read before the
    // application object exists, so that a second start can hand over before the window system
    // is loaded. False for anything else, Qt's own options included (the full parse decides).
    static bool earlyWindowStart(int argc, char** argv);

    // Writes the request's text to its stream and returns its status, for main to return.
    static int report(const ExitRequest& request);

    // The project's version, as --version gives it.
    static QString version();
};
