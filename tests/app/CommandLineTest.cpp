// The command line as a table of argument lists, each with the options it gives or the text,
// stream and status it ends the program with.

#include "CommandLine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Stream = CommandLine::Stream;

// Kept apart from kHint because the help text begins with this line alone, while an error ends
// with both.
const QString kUsage = QStringLiteral("Usage: murvale [options]\n");
const QString kHint = QStringLiteral("Try 'murvale --help' for more information.\n");

// Puts the program's name in front, where parse expects it, so the rows list only what the user
// types after it.
QStringList commandLine(const QStringList& arguments) {
    // An installed program's argv[0], which the texts must not repeat.
    return QStringList{"/usr/bin/murvale"} + arguments;
}

struct AcceptedRow {
    const char* name;
    QStringList arguments;
    double scale;
    bool noSound;
};

TEST(CommandLineTest, AcceptedLinesGiveTheirOptions) {
    // The scale is 1.0 and the sound is on when nothing is said. Both ends of the range, 0.5 and
    // 4, are allowed.
    const AcceptedRow rows[] = {
        {"nothing", {}, 1.0, false},
        {"scale as a separate value", {"--scale", "2"}, 2.0, false},
        {"scale after an equals sign", {"--scale=1.5"}, 1.5, false},
        {"smallest scale", {"--scale", "0.5"}, 0.5, false},
        {"largest scale", {"--scale", "4"}, 4.0, false},
        {"no sound", {"--nosound"}, 1.0, true},
        {"no sound and a scale", {"--nosound", "--scale", "3"}, 3.0, true},
    };
    for (const AcceptedRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto parsed = CommandLine::parse(commandLine(row.arguments));
        // Points into parsed, which has to stay alive as long as options is used.
        const auto* options = std::get_if<CommandLine::Options>(&parsed);
        // The text after the check is only built when the check fails. That matters: std::get
        // would throw on a line that was accepted.
        ASSERT_NE(options, nullptr)
            << std::get<CommandLine::ExitRequest>(parsed).text.toStdString();
        EXPECT_DOUBLE_EQ(options->scale, row.scale);
        EXPECT_EQ(options->noSound, row.noSound);
        // scaleGiven tells a scale the user typed from the default of 1.0, which the number alone
        // cannot. The expected value comes from the arguments, in either form: "--scale" on its
        // own or one holding "--scale=".
        EXPECT_EQ(options->scaleGiven,
                  row.arguments.contains("--scale") || !row.arguments.filter("--scale=").isEmpty());
    }
}

// For lines that must end the program. ASSERT macros cannot be used in a function that returns a
// value, so an accepted line is recorded as a failure and an empty request is returned; the
// caller's own checks then go on.
CommandLine::ExitRequest exitRequestFor(const QStringList& arguments) {
    auto parsed = CommandLine::parse(commandLine(arguments));
    if (auto* request = std::get_if<CommandLine::ExitRequest>(&parsed))
        return *request;
    ADD_FAILURE() << "the line was accepted";
    return {};
}

struct AnswerRow {
    const char* name;
    QStringList arguments;
    // The whole answer in the help and version rows, but only the sentence about the mistake in
    // the error rows, where the test adds the program's name, the usage and the hint.
    QString text;
};

TEST(CommandLineTest, HelpAndVersionAnswerOnStandardOutputWithStatusZero) {
    // Taken from the program itself, so the rows below prove that each way of asking gives the
    // same text. What the text says is checked in the next test.
    const QString help = exitRequestFor({"--help"}).text;
    const QString version = "murvale " + QStringLiteral(MURVALE_PROJECT_VERSION) + "\n";
    // Help wins over version, and it is given even beside a scale that would be refused on its
    // own, such as "abc".
    const AnswerRow rows[] = {
        {"long help", {"--help"}, help},
        {"short help", {"-h"}, help},
        {"help before version", {"--help", "--version"}, help},
        {"help whatever the scale", {"--scale", "abc", "-h"}, help},
        {"long version", {"--version"}, version},
        {"short version", {"-v"}, version},
        {"version with other options", {"--nosound", "--version", "--scale", "2"}, version},
    };
    for (const AnswerRow& row : rows) {
        SCOPED_TRACE(row.name);
        const CommandLine::ExitRequest request = exitRequestFor(row.arguments);
        EXPECT_EQ(request.text, row.text);
        EXPECT_EQ(request.stream, Stream::Output);
        EXPECT_EQ(request.status, 0);
    }
}

TEST(CommandLineTest, HelpNamesTheProgramAndEveryOption) {
    const QString help = exitRequestFor({"--help"}).text;
    EXPECT_TRUE(help.startsWith(kUsage + "A finger-painting board with glowing replay.\n"))
        << help.toStdString();
    for (const char* option : {"-h, --help", "-v, --version", "--scale <factor>", "--nosound"})
        EXPECT_TRUE(help.contains(option)) << option;
    EXPECT_FALSE(help.contains("/usr/bin"));
    EXPECT_TRUE(help.endsWith('\n'));
}

// Every shortcut the window answers is in the keys table after the options, one row each.
TEST(CommandLineTest, HelpListsTheKeysAfterTheOptions) {
    const QString help = exitRequestFor({"--help"}).text;
    // indexOf gives -1 for a missing heading, and the check below then fails, as it does when the
    // table stands before the options.
    const qsizetype keys = help.indexOf("\nKeys:\n");
    ASSERT_GT(keys, help.indexOf("--nosound")) << help.toStdString();
    // Cut from the heading on, so that a row of the options cannot pass for a row of keys.
    const QStringList rows = help.mid(keys).split('\n');
    for (const char* key :
         {"W Y R B G P O", "Shift+W", "Ctrl+Z", "Ctrl+Shift+Z Ctrl+Y", "Delete", "Space", "Ctrl+S",
          "F1", "Ctrl+O", "Ctrl+E", "Ctrl+Shift+E", "Ctrl+P", "Ctrl+C", "Alt+S", "F11", "Ctrl+Q"}) {
        // A row is two spaces, the key and at least two more spaces. The spaces after it keep a
        // key from matching a longer one: without them "F1" would be found in the row of "F11".
        const bool listed = std::any_of(rows.begin(), rows.end(), [key](const QString& row) {
            return row.startsWith(QStringLiteral("  ") + key + "  ");
        });
        EXPECT_TRUE(listed) << key;
    }
}

// The sentence for a refused scale, with the value just as it was typed, even when that is
// nothing. The limits it names are the ones the accepted rows reach.
QString invalidScale(const char* value) {
    return QString("Invalid scale '%1': give a number from 0.5 to 4.").arg(value);
}

TEST(CommandLineTest, MistakesAreUsageErrorsOnStandardError) {
    // An unknown option is an error even next to --help, unlike a bad scale, which help overrides.
    // 0.49 and 4.5 lie just outside the range. NaN needs its own row because each comparison with
    // it is false, so a test for "below 0.5 or above 4" would let it through. "-2" has to be read
    // as the value of --scale and not as another option.
    const AnswerRow rows[] = {
        {"unknown long option", {"--frobnicate"}, "Unknown option 'frobnicate'."},
        {"unknown short option", {"-x"}, "Unknown option 'x'."},
        {"unknown option beside help", {"--help", "--frobnicate"}, "Unknown option 'frobnicate'."},
        {"positional argument", {"picture.png"}, "Unexpected argument 'picture.png'."},
        {"scale without its value", {"--scale"}, "Missing value after '--scale'."},
        {"empty scale", {"--scale="}, invalidScale("")},
        {"zero scale", {"--scale", "0"}, invalidScale("0")},
        {"scale just too small", {"--scale", "0.49"}, invalidScale("0.49")},
        {"scale too large", {"--scale", "4.5"}, invalidScale("4.5")},
        {"negative scale", {"--scale", "-2"}, invalidScale("-2")},
        {"scale not a number", {"--scale", "abc"}, invalidScale("abc")},
        {"scale NaN", {"--scale", "nan"}, invalidScale("nan")},
        {"scale infinite", {"--scale", "inf"}, invalidScale("inf")},
    };
    for (const AnswerRow& row : rows) {
        SCOPED_TRACE(row.name);
        const CommandLine::ExitRequest request = exitRequestFor(row.arguments);
        // For "-x" the whole text is "murvale: Unknown option 'x'." followed by the usage line and
        // the hint, each on its own line.
        EXPECT_EQ(request.text, "murvale: " + row.text + "\n" + kUsage + kHint);
        EXPECT_EQ(request.stream, Stream::Error);
        EXPECT_EQ(request.status, 2);
    }
}

// A C argument vector over strings the caller keeps alive, ending in a null pointer.
std::vector<char*> argvOf(std::vector<std::string>& storage) {
    std::vector<char*> argv;
    // By reference: the pointers must lead into the caller's strings, not into copies that end
    // with each pass. The caller must not change or add strings while the vector is in use.
    for (std::string& argument : storage)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    return argv;
}

struct EarlyRow {
    const char* name;
    std::vector<std::string> argv;
    // Whether the early call is expected to return something: an answer in one test, an export in
    // the other.
    bool answered;
};

TEST(CommandLineTest, HelpVersionAndPlainMistakesAreAnsweredBeforeTheApplicationExists) {
    const EarlyRow rows[] = {
        {"help", {"murvale", "--help"}, true},
        {"version", {"murvale", "-v"}, true},
        {"plain start", {"murvale"}, false},
        {"options to start with", {"murvale", "--scale", "2", "--nosound"}, false},
        {"mistake", {"murvale", "--frobnicate"}, true},
        {"bad scale", {"murvale", "--scale", "9"}, true},
        // Qt takes its own options out when the application is made; only then can they be told
        // apart from mistakes.
        {"a Qt option and a mistake", {"murvale", "-platform", "offscreen", "--frobnicate"}, false},
        {"a Qt option before version", {"murvale", "-platform", "offscreen", "--version"}, false},
        {"no argv at all", {}, false},
    };
    for (const EarlyRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The row is const, but argv needs characters that may be written to, so the strings are
        // copied first.
        std::vector<std::string> storage = row.argv;
        std::vector<char*> argv = argvOf(storage);
        // The count leaves out the closing null pointer, as main's argc does. The last row
        // therefore passes 0 and an argv that starts with null.
        const auto answer = CommandLine::earlyAnswer(static_cast<int>(storage.size()), argv.data());
        EXPECT_EQ(answer.has_value(), row.answered);
        if (answer) {
            QStringList arguments;
            // Starts at 1 because commandLine puts a program name of its own in front. The early
            // answer must match word for word what parse gives for the same arguments, so the user
            // sees no difference between the two paths.
            for (std::size_t index = 1; index < storage.size(); ++index)
                arguments.append(QString::fromStdString(storage[index]));
            EXPECT_EQ(answer->text, exitRequestFor(arguments).text);
        }
    }
}

} // namespace

TEST(CommandLineTest, EarlyScaleIsReadBeforeTheApplicationExists) {
    struct Row {
        const char* name;
        std::vector<std::string> argv;
        // Empty when the early reading has no usable scale to offer. A value out of range, such as
        // 0.1, counts as none and is not moved to the nearest limit.
        std::optional<double> scale;
    };
    // The scale is found even behind a Qt option, a line on which earlyAnswer gives no answer.
    // With "--scale" at the very end the next pointer is the closing null, which must not be read
    // as a value.
    const Row rows[] = {
        {"none", {"murvale"}, std::nullopt},
        {"separate value", {"murvale", "--scale", "2"}, 2.0},
        {"joined value", {"murvale", "--nosound", "--scale=1.5"}, 1.5},
        {"after a Qt option", {"murvale", "-platform", "offscreen", "--scale", "3"}, 3.0},
        {"too small", {"murvale", "--scale", "0.1"}, std::nullopt},
        {"not a number", {"murvale", "--scale", "big"}, std::nullopt},
        {"missing value", {"murvale", "--scale"}, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> storage = row.argv;
        std::vector<char*> argv = argvOf(storage);
        // Two empty optionals are equal, so this one check serves the rows with a scale and those
        // without.
        EXPECT_EQ(CommandLine::earlyScale(static_cast<int>(storage.size()), argv.data()),
                  row.scale);
    }
}

namespace {

// An empty size or drawing stands for an option that was not given.
struct ExportRow {
    const char* name;
    QStringList arguments;
    ExportRequest::Kind kind;
    QString path;
    QString size;
    QString drawing;
};

TEST(CommandLineTest, ExportsGiveTheirKindFileSizeAndDrawing) {
    using Kind = ExportRequest::Kind;
    // The options may come in any order, and the file may follow a space or an equals sign, as the
    // replay row shows with --drawing first.
    const ExportRow rows[] = {
        {"picture", {"--export-picture", "a.png"}, Kind::Picture, "a.png", "", ""},
        {"picture with a size",
         {"--export-picture", "a.png", "--size", "640x960"},
         Kind::Picture,
         "a.png",
         "640x960",
         ""},
        {"replay from a folder",
         {"--drawing", "/d", "--export-replay=v.mp4"},
         Kind::ReplayVideo,
         "v.mp4",
         "",
         "/d"},
        // The size is checked when the export runs, which says why in its own words.
        {"replay with any size text",
         {"--export-replay", "v.webm", "--size", "big"},
         Kind::ReplayVideo,
         "v.webm",
         "big",
         ""},
    };
    for (const ExportRow& row : rows) {
        SCOPED_TRACE(row.name);
        const auto parsed = CommandLine::parse(commandLine(row.arguments));
        const auto* options = std::get_if<CommandLine::Options>(&parsed);
        ASSERT_NE(options, nullptr);
        // Has to hold before the fields are read, since exportAsked is empty on a line without an
        // export.
        ASSERT_TRUE(options->exportAsked);
        EXPECT_EQ(options->exportAsked->kind, row.kind);
        EXPECT_EQ(options->exportAsked->path, row.path);
        EXPECT_EQ(options->exportAsked->size, row.size);
        EXPECT_EQ(options->exportAsked->drawingFolder, row.drawing);
    }
    // An ordinary start must not carry an export; std::get throws, and so fails the test, if the
    // line were refused.
    const auto plain = CommandLine::parse(commandLine({"--nosound"}));
    EXPECT_FALSE(std::get<CommandLine::Options>(plain).exportAsked);
}

TEST(CommandLineTest, ExportMistakesAreUsageErrors) {
    // A missing value and an empty one are different mistakes: "--export-replay" at the end of the
    // line lacks its value, while "--export-picture=" gives one with nothing in it, and each has
    // its own sentence.
    const AnswerRow rows[] = {
        {"both exports",
         {"--export-picture", "a.png", "--export-replay", "b.webm"},
         "Give either --export-picture or --export-replay, not both."},
        {"size alone",
         {"--size", "640x960"},
         "--size and --drawing go with --export-picture or --export-replay."},
        {"drawing alone",
         {"--drawing", "/d"},
         "--size and --drawing go with --export-picture or --export-replay."},
        {"export without its file", {"--export-replay"}, "Missing value after '--export-replay'."},
        {"export to an empty name", {"--export-picture="}, "The file to export to has no name."},
        {"an empty drawing folder",
         {"--export-picture", "a.png", "--drawing="},
         "The drawing folder has no name."},
    };
    for (const AnswerRow& row : rows) {
        SCOPED_TRACE(row.name);
        const CommandLine::ExitRequest request = exitRequestFor(row.arguments);
        EXPECT_EQ(request.text, "murvale: " + row.text + "\n" + kUsage + kHint);
        EXPECT_EQ(request.stream, Stream::Error);
        EXPECT_EQ(request.status, 2);
    }
}

TEST(CommandLineTest, AnExportIsReadBeforeTheApplicationExists) {
    // Here answered means that an export was found. "--export-picture" without its file gives
    // none, which leaves the line to be answered as a mistake.
    const EarlyRow rows[] = {
        {"picture", {"murvale", "--export-picture", "a.png"}, true},
        {"replay with a size", {"murvale", "--export-replay", "a.mp4", "--size", "720x1080"}, true},
        {"plain start", {"murvale", "--nosound"}, false},
        {"a mistake is answered instead", {"murvale", "--export-picture"}, false},
        // Qt's own options need the application object; the export then runs after it is made.
        {"a Qt option", {"murvale", "-platform", "offscreen", "--export-picture", "a.png"}, false},
    };
    for (const EarlyRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> storage = row.argv;
        std::vector<char*> argv = argvOf(storage);
        const auto asked = CommandLine::earlyExport(static_cast<int>(storage.size()), argv.data());
        // Only the presence of the export is compared; its kind, file and size are checked through
        // parse in the test of accepted exports.
        EXPECT_EQ(asked.has_value(), row.answered);
    }
}

} // namespace
