/*
 * Turns arguments into either Options or an ExitRequest, which report() prints. parse() checks in
 * a fixed order: syntax, help, version, stray arguments, scale, then export, and the first that
 * applies decides. earlyAnswer(), earlyExport() and earlyWindowStart() rebuild the list from argv
 * and run that same parse(), so they judge a line by the same rules. earlyScale() scans argv by
 * itself, so an option unknown to parse() does not keep it from finding the factor. The help page
 * is built from the parser's own options and the table of keys.
 */
#include "CommandLine.h"

#include "FittedWindow.h"
#include "TerminalText.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QKeySequence>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

// --scale reaches as far as the window lets a start enlarge its scene.
static_assert(CommandLine::kMaximumScale == FittedWindow::kMaximumFactor);

namespace {

const QString kProgramName = QStringLiteral("murvale");
// Made when asked, so that the user's language is in place by then.
QString usageLine() {
    return QCoreApplication::translate("CommandLine", "Usage: murvale [options]");
}

// Holds the parser with its options, so that isSet() and value() are asked with the objects
// themselves and no option name is written twice. It is made anew in each parse(), which looks up
// the translations at that moment.
struct Parser {
    QCommandLineParser parser;
    QCommandLineOption help{
        {"h", "help"}, QCoreApplication::translate("CommandLine", "Displays this help and exits.")};
    QCommandLineOption version{
        {"v", "version"},
        QCoreApplication::translate("CommandLine", "Displays the version and exits.")};
    // The default "1" is what value() gives when the option is absent, so parse() can check the
    // text the same way in both cases.
    QCommandLineOption scale{
        "scale",
        QCoreApplication::translate("CommandLine",
                                    "Opens the window at <factor> times the board, 0.5 to 4."),
        "factor", "1"};
    QCommandLineOption noSound{
        "nosound", QCoreApplication::translate("CommandLine",
                                               "Starts silent; the stored sound setting stays.")};
    QCommandLineOption exportPicture{
        "export-picture",
        QCoreApplication::translate("CommandLine",
                                    "Writes the drawing's finished picture to <file>, a PNG "
                                    "file, and exits; no window opens."),
        "file"};
    QCommandLineOption exportReplay{
        "export-replay",
        QCoreApplication::translate("CommandLine",
                                    "Writes the drawing's replay to <file>, a WebM or MP4 "
                                    "video, and exits; no window opens."),
        "file"};
    // Has no default: value() is empty when the option is absent, which ExportOptions reads as the
    // kind's own size.
    QCommandLineOption size{"size",
                            QCoreApplication::translate(
                                "CommandLine", "The export's size in pixels, as WIDTHxHEIGHT "
                                               "(1280x1920 for a picture, 720x1080 for a video)."),
                            "WxH"};
    QCommandLineOption drawing{
        "drawing",
        QCoreApplication::translate("CommandLine",
                                    "Exports the drawing files (drawing0File, pathColorFile) "
                                    "in <folder> instead of the saved drawing."),
        "folder"};

    Parser() {
        parser.setApplicationDescription(QCoreApplication::translate(
            "CommandLine", "A finger-painting board with glowing replay."));
        parser.addOptions(
            {help, version, scale, noSound, exportPicture, exportReplay, size, drawing});
    }
};

CommandLine::ExitRequest usageError(const QString& message) {
    return {kProgramName + ": " + message + "\n" + usageLine() + "\n" +
                QCoreApplication::translate("CommandLine",
                                            "Try 'murvale --help' for more information.") +
                "\n",
            CommandLine::Stream::Error, CommandLine::kUsageStatus};
}

// The keys the window answers, listed after the options.
struct KeyHelp {
    std::vector<QKeyCombination> keys; // any one of them
    // The untranslated source text; helpText() looks up its translation when it writes the row.
    const char* meaning;
};
// QT_TRANSLATE_NOOP only marks the texts for the translation tools, since this table is filled at
// program start, before a language can be loaded. The rows appear on the help page in this order.
const KeyHelp kKeys[] = {
    {{Qt::Key_W, Qt::Key_Y, Qt::Key_R, Qt::Key_B, Qt::Key_G, Qt::Key_P, Qt::Key_O},
     QT_TRANSLATE_NOOP("CommandLine",
                       "Chooses the white, yellow, red, blue, green, pink or orange pen.")},
    {{Qt::SHIFT | Qt::Key_W},
     QT_TRANSLATE_NOOP("CommandLine", "Starts the colour cycle, as holding the white pen does.")},
    {{Qt::CTRL | Qt::Key_Z},
     QT_TRANSLATE_NOOP("CommandLine", "Undoes the newest stroke, or a clear right after it.")},
    {{Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y},
     QT_TRANSLATE_NOOP("CommandLine",
                       "Redoes the stroke undone last, as holding the undo button does.")},
    {{Qt::Key_Delete}, QT_TRANSLATE_NOOP("CommandLine", "Clears the board.")},
    {{Qt::Key_Space}, QT_TRANSLATE_NOOP("CommandLine", "Replays the drawing with the glow.")},
    {{Qt::CTRL | Qt::Key_S},
     QT_TRANSLATE_NOOP("CommandLine", "Saves a picture of the board into the Pictures folder.")},
    {{Qt::Key_F1}, QT_TRANSLATE_NOOP("CommandLine", "Opens the project's website.")},
    {{Qt::CTRL | Qt::Key_O},
     QT_TRANSLATE_NOOP("CommandLine", "Shows My drawings, to open, start or remove drawings.")},
    {{Qt::CTRL | Qt::Key_E},
     QT_TRANSLATE_NOOP("CommandLine", "Exports the glowing picture at a large size.")},
    {{Qt::CTRL | Qt::SHIFT | Qt::Key_E},
     QT_TRANSLATE_NOOP("CommandLine", "Exports the replay as a video.")},
    {{Qt::CTRL | Qt::Key_P},
     QT_TRANSLATE_NOOP("CommandLine", "Prints the glowing picture, or makes a PDF of it.")},
    {{Qt::CTRL | Qt::Key_C},
     QT_TRANSLATE_NOOP("CommandLine", "Copies the glowing picture to the clipboard.")},
    {{Qt::ALT | Qt::Key_S}, QT_TRANSLATE_NOOP("CommandLine", "Turns the sounds off or on.")},
    {{Qt::Key_F11},
     QT_TRANSLATE_NOOP("CommandLine", "Turns fullscreen on or off; Escape leaves it.")},
    {{Qt::CTRL | Qt::Key_Q}, QT_TRANSLATE_NOOP("CommandLine", "Quits.")},
};
// The descriptions of options and keys start in one column, but never right of the middle.
constexpr int kLabelGap = 2;

// Puts alternatives side by side with a space between them, so the redo row reads like
// "Ctrl+Shift+Z Ctrl+Y".
QString keyNames(const std::vector<QKeyCombination>& keys) {
    QStringList names;
    for (const QKeyCombination key : keys)
        // Qt shortens Delete to "Del"; the help calls it what the tooltips do.
        names.append(key == QKeyCombination(Qt::Key_Delete)
                         ? QCoreApplication::translate("CommandLine", "Delete", "the key")
                         : QKeySequence(key).toString(QKeySequence::NativeText));
    return names.join(' ');
}

// An option as Qt's help names it: "-h, --help", "--scale <factor>".
QString optionNames(const QCommandLineOption& option) {
    QStringList names;
    for (const QString& name : option.names())
        names.append((name.size() == 1 ? "-" : "--") + name);
    QString text = names.join(", ");
    // Only an option that takes a value has a value name, so --nosound ends without the angle
    // brackets.
    if (!option.valueName().isEmpty())
        text += " <" + option.valueName() + ">";
    return text;
}

// The help page, wrapped to the terminal: usage, description, the options, then the keys the
// window answers (help2man turns both lists into sections of the manual page). Key names come
// from Qt in the user's language, as the keyboard labels them there (Strg, Entf); the pen letters
// are the keys themselves. Qt's help is not used: it wraps at a fixed width and counts
// characters, not the columns a terminal gives them.
QString helpText(const Parser& line) {
    const int width = TerminalText::terminalWidth();
    const QList<QCommandLineOption> options = {line.help,    line.version,       line.scale,
                                               line.noSound, line.exportPicture, line.exportReplay,
                                               line.size,    line.drawing};
    // Options and keys are both measured before the first line is written, because the two lists
    // share one column. Widths are counted in terminal columns, so wide characters in a
    // translation still line up.
    int labelWidth = 0;
    for (const QCommandLineOption& option : options)
        labelWidth = std::max(labelWidth, TerminalText::displayWidth(optionNames(option)));
    for (const KeyHelp& row : kKeys)
        labelWidth = std::max(labelWidth, TerminalText::displayWidth(keyNames(row.keys)));
    // Two columns, the widest label and the gap: a label of 24 gives 28 on a terminal 80 wide,
    // while one 40 wide caps it at 20.
    const int column = std::min(2 + labelWidth + kLabelGap, width / 2);

    QString text = usageLine() + "\n";
    for (const QString& part : TerminalText::wrap(line.parser.applicationDescription(), width))
        text += part + "\n";
    text += "\n" + QCoreApplication::translate("CommandLine", "Options:") + "\n";
    for (const QCommandLineOption& option : options)
        text += TerminalText::entry(optionNames(option), option.description(), column, width);
    text += "\n" + QCoreApplication::translate("CommandLine", "Keys:") + "\n";
    for (const KeyHelp& row : kKeys)
        text += TerminalText::entry(keyNames(row.keys),
                                    QCoreApplication::translate("CommandLine", row.meaning), column,
                                    width);
    return text;
}

// Both ends of the range count: "0.5" and "4" pass, while "4.1", "inf" and "abc" give nothing.
std::optional<double> scaleFrom(const QString& text) {
    bool isNumber = false;
    const double value = text.toDouble(&isNumber);
    // The range test also turns away NaN, which compares false with everything.
    if (!isNumber || !std::isfinite(value) || !(value >= CommandLine::kMinimumScale) ||
        !(value <= CommandLine::kMaximumScale))
        return std::nullopt;
    return value;
}

// The export the parsed line asks for, or a mistake in how it asks.
std::variant<std::optional<CommandLine::ExportOptions>, CommandLine::ExitRequest>
exportFrom(const Parser& line) {
    const bool picture = line.parser.isSet(line.exportPicture);
    const bool replay = line.parser.isSet(line.exportReplay);
    if (picture && replay)
        return usageError(QCoreApplication::translate(
            "CommandLine", "Give either --export-picture or --export-replay, not both."));
    // Without this check a lone --size or --drawing would be dropped silently and the window would
    // open.
    if (!picture && !replay) {
        if (line.parser.isSet(line.size) || line.parser.isSet(line.drawing))
            return usageError(QCoreApplication::translate(
                "CommandLine",
                "--size and --drawing go with --export-picture or --export-replay."));
        // An empty optional inside the variant: no export was asked for, and nothing is wrong.
        return std::nullopt;
    }
    CommandLine::ExportOptions options;
    options.kind = picture ? ExportRequest::Kind::Picture : ExportRequest::Kind::ReplayVideo;
    options.path = line.parser.value(picture ? line.exportPicture : line.exportReplay);
    // Passed on as typed; a malformed size is reported when the export runs.
    options.size = line.parser.value(line.size);
    options.drawingFolder = line.parser.value(line.drawing);
    // Reached by "--export-picture=" with nothing after the sign: the option is set, but its value
    // is empty.
    if (options.path.isEmpty())
        return usageError(
            QCoreApplication::translate("CommandLine", "The file to export to has no name."));
    // An absent --drawing also reads as an empty folder, which stands for the documents directory,
    // so isSet() is needed to tell a blank name from no option.
    if (line.parser.isSet(line.drawing) && options.drawingFolder.isEmpty())
        return usageError(
            QCoreApplication::translate("CommandLine", "The drawing folder has no name."));
    return options;
}

// The arguments as the system passed them, before Qt has seen them.
QStringList argumentsOf(int argc, char** argv) {
    // Stops at argc or at a null entry, whichever comes first. An argc of 0 gives an empty list,
    // which the early functions check for before they call parse().
    QStringList arguments;
    for (int index = 0; index < argc && argv[index]; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    return arguments;
}

} // namespace

std::variant<CommandLine::Options, CommandLine::ExitRequest>
CommandLine::parse(const QStringList& arguments) {
    Parser line;
    // QCommandLineParser::parse() only reports failure, whereas process() would print the message
    // and end the program itself. An unknown option fails here, even next to --help.
    if (!line.parser.parse(arguments))
        return usageError(line.parser.errorText());
    // Comes before the checks of values, so "--help --scale 9" shows the page instead of
    // complaining about the scale.
    if (line.parser.isSet(line.help))
        return ExitRequest{helpText(line), Stream::Output, 0};
    if (line.parser.isSet(line.version))
        return ExitRequest{kProgramName + " " + version() + "\n", Stream::Output, 0};
    // Only the first stray argument is named in the message.
    if (const QStringList extra = line.parser.positionalArguments(); !extra.isEmpty())
        return usageError(QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                              .arg(extra.first()));

    const QString scaleText = line.parser.value(line.scale);
    const std::optional<double> scale = scaleFrom(scaleText);
    if (!scale)
        return usageError(QCoreApplication::translate(
                              "CommandLine", "Invalid scale '%1': give a number from 0.5 to 4.")
                              .arg(scaleText));
    auto exported = exportFrom(line);
    // Past this point the variant holds the optional, so the std::get below cannot throw.
    if (auto* mistake = std::get_if<ExitRequest>(&exported))
        return std::move(*mistake);
    // Filled in the order the fields are declared. scaleGiven and noSound are both bool, so
    // swapping them would still compile. scaleGiven keeps an explicit "--scale 1" apart from the
    // default of 1.
    return Options{*scale, line.parser.isSet(line.scale), line.parser.isSet(line.noSound),
                   std::get<std::optional<ExportOptions>>(std::move(exported))};
}

std::optional<CommandLine::ExitRequest> CommandLine::earlyAnswer(int argc, char** argv) {
    const QStringList arguments = argumentsOf(argc, argv);
    // The search below starts at begin() + 1, which needs at least the program name in the list.
    if (arguments.isEmpty())
        return std::nullopt;
    auto parsed = parse(arguments);
    auto* request = std::get_if<ExitRequest>(&parsed);
    if (!request)
        return std::nullopt;
    // Qt's own options take one dash (-platform, -display); with none of them present a mistake
    // is ours to report now, before a missing display could stop the program first.
    const bool mayHoldQtOptions =
        std::any_of(arguments.begin() + 1, arguments.end(), [](const QString& argument) {
            // Matches more than Qt's options: -h does too, and so does the value in "--scale -1".
            // For a mistake that only means it is left to the later parse.
            return argument.startsWith('-') && !argument.startsWith("--");
        });
    // Help and version have status 0 and are answered at once, so "murvale -h" works although -h
    // has one dash. "-platform xcb" is a mistake to parse(), which does not know it, and so gives
    // nothing here.
    if (request->status != 0 && mayHoldQtOptions)
        return std::nullopt;
    return std::move(*request);
}

// Takes both spellings, "--scale 2" and "--scale=2". The first one found decides: if its value is
// invalid the search ends with nothing.
std::optional<double> CommandLine::earlyScale(int argc, char** argv) {
    const QString option = QStringLiteral("--scale");
    for (int index = 1; index < argc && argv[index]; ++index) {
        const QString argument = QString::fromLocal8Bit(argv[index]);
        QString value;
        // A --scale at the very end has no value to read; it matches neither branch and is passed
        // over, and parse() reports it.
        if (argument == option && index + 1 < argc && argv[index + 1])
            value = QString::fromLocal8Bit(argv[index + 1]);
        else if (argument.startsWith(option + '='))
            value = argument.mid(option.size() + 1);
        else
            continue;
        bool isNumber = false;
        const double factor = value.toDouble(&isNumber);
        // The same limits as in scaleFrom(); the two have to change together, or a factor could be
        // applied early and then refused.
        if (isNumber && std::isfinite(factor) && factor >= kMinimumScale && factor <= kMaximumScale)
            return factor;
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<CommandLine::ExportOptions> CommandLine::earlyExport(int argc, char** argv) {
    const QStringList arguments = argumentsOf(argc, argv);
    if (arguments.isEmpty())
        return std::nullopt;
    auto parsed = parse(arguments);
    auto* options = std::get_if<Options>(&parsed);
    // Help, version and mistakes end here and look the same to the caller as a start without an
    // export.
    if (!options)
        return std::nullopt;
    return std::move(options->exportAsked);
}

bool CommandLine::earlyWindowStart(int argc, char** argv) {
    const QStringList arguments = argumentsOf(argc, argv);
    if (arguments.isEmpty())
        return false;
    const auto parsed = parse(arguments);
    const auto* options = std::get_if<Options>(&parsed);
    // "--scale 2" gives true; "--export-picture a.png", "--help" and "-platform xcb" give false.
    return options && !options->exportAsked;
}

int CommandLine::report(const ExitRequest& request) {
    std::FILE* stream = request.stream == Stream::Output ? stdout : stderr;
    std::fputs(request.text.toLocal8Bit().constData(), stream);
    // Output to a pipe or file is buffered in full, so the text is pushed out before the status is
    // returned.
    std::fflush(stream);
    return request.status;
}

QString CommandLine::version() {
    // QStringLiteral needs a literal, so MURVALE_VERSION has to expand to a quoted string.
    return QStringLiteral(MURVALE_VERSION);
}
