// The real murvale on Qt's offscreen platform, in a HOME and runtime folder of its own: a second
// start hands over to the running one and leaves with status 0, --help and --version answer
// beside it, SIGTERM, SIGINT and SIGHUP end it with status 0 and take its socket with it, and a
// start without an audio device says so in at most one line.

#include "ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class RunningProgramTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid() && runtime.isValid());
        // Private to the user, as the desktop makes it.
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // No desktop bus and no sound server reach the program: the names given lead nowhere.
    ChildProcess::Environment environment() const {
        const std::string folder = runtime.path().toStdString();
        return {{"HOME", home.path().toStdString()},
                {"XDG_RUNTIME_DIR", folder},
                {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder + "/no-bus"},
                {"PULSE_SERVER", "unix:" + folder + "/no-sound-server"},
                {"XDG_ACTIVATION_TOKEN", std::nullopt}};
    }

    std::unique_ptr<ChildProcess> run(const std::vector<std::string>& arguments,
                                      const ChildProcess::Environment& changes = {},
                                      const std::string& errorFile = {}) const {
        ChildProcess::Environment variables = environment();
        for (const auto& [name, value] : changes)
            variables[name] = value;
        return std::make_unique<ChildProcess>(MURVALE_PROGRAM, arguments, variables, errorFile);
    }

    // A started murvale that watches SIGTERM, so that it is about to run its event loop.
    std::unique_ptr<ChildProcess> startRunning() const {
        auto program = run({"--nosound"});
        EXPECT_TRUE(program->waitUntilCatching(SIGTERM));
        return program;
    }

    QStringList sockets() const {
        return QDir(runtime.path()).entryList({"*.socket"}, QDir::System | QDir::Files);
    }

    QTemporaryDir home{QDir::homePath() + "/home-XXXXXX"};
    QTemporaryDir runtime{QDir::homePath() + "/runtime-XXXXXX"};
};

TEST_F(RunningProgramTest, ASecondStartHandsOverAndOnlyAnswersLeaveBeside) {
    const auto first = startRunning();
    ASSERT_EQ(sockets().size(), 1);
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        std::string output; // the start of its first line
    };
    const Row rows[] = {
        {"a second start", {}, ""},
        {"a second start with options", {"--scale", "2", "--nosound"}, ""},
        {"--version", {"--version"}, "murvale "},
        {"--help", {"--help"}, "Usage: "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto later = run(row.arguments);
        EXPECT_EQ(later->wait(), ChildProcess::exitedWith(0));
        const auto line = later->readLine();
        if (row.output.empty()) {
            EXPECT_FALSE(line) << "printed " << *line;
        } else {
            EXPECT_TRUE(line && line->starts_with(row.output)) << line.value_or("nothing");
        }
        EXPECT_FALSE(first->wait(std::chrono::milliseconds(0))) << "the first one ended";
    }
    ASSERT_TRUE(first->sendSignal(SIGTERM));
    EXPECT_EQ(first->wait(), ChildProcess::exitedWith(0));
}

std::vector<std::string> linesOf(const std::string& path);

// A second start asks the running one before it loads any GL, which a hand-over does not need:
// Mesa's EGL, asked to log everything, stays silent, and where EGL finds no driver at all the
// start still hands over. Qt's own options on the command line put the look after Qt's start-up,
// still before GL.
TEST_F(RunningProgramTest, ASecondStartHandsOverWithoutLoadingGL) {
    const auto first = startRunning();
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        ChildProcess::Environment changes;
    };
    const ChildProcess::Environment logEverything = {{"EGL_LOG_LEVEL", "debug"}};
    const Row rows[] = {
        {"a plain second start", {}, logEverything},
        {"with Qt's own options", {"-platform", "offscreen"}, logEverything},
        {"without any GL driver", {}, {{"__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent.json"}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string errors = home.filePath("errors.txt").toStdString();
        const auto later = run(row.arguments, row.changes, errors);
        EXPECT_EQ(later->wait(), ChildProcess::exitedWith(0));
        for (const std::string& line : linesOf(errors))
            ADD_FAILURE() << "printed " << line;
        EXPECT_FALSE(first->wait(std::chrono::milliseconds(0))) << "the first one ended";
    }
    ASSERT_TRUE(first->sendSignal(SIGTERM));
    EXPECT_EQ(first->wait(), ChildProcess::exitedWith(0));
}

TEST_F(RunningProgramTest, SessionSignalsEndItWithStatusZero) {
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signalNumber);
        const auto program = startRunning();
        ASSERT_TRUE(program->sendSignal(signalNumber));
        EXPECT_EQ(program->wait(), ChildProcess::exitedWith(0));
        EXPECT_TRUE(sockets().isEmpty()) << sockets().join(' ').toStdString();
    }
}

std::vector<std::string> linesOf(const std::string& path) {
    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

// The sounds load on Qt's threads once the event loop runs; Qt reports a missing device then.
TEST_F(RunningProgramTest, AStartWithoutAudioSaysSoInOneLineUnlessQtsLinesAreAskedFor) {
    struct Row {
        const char* name;
        std::vector<std::string> arguments;
        ChildProcess::Environment changes;
        std::vector<std::string> expected; // nothing: Qt's own lines come through
    };
    const Row rows[] = {
        {"a plain start", {}, {}, {"murvale: no audio device; sounds are off"}},
        {"sounds turned off", {"--nosound"}, {}, {}},
        {"Qt's multimedia lines asked for", {}, {{"QT_LOGGING_RULES", "qt.multimedia*=true"}}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string errors = home.filePath("errors.txt").toStdString();
        const auto program = run(row.arguments, row.changes, errors);
        ASSERT_TRUE(program->waitUntilCatching(SIGTERM));
        EXPECT_FALSE(program->wait(std::chrono::milliseconds(2000))) << "it ended by itself";
        ASSERT_TRUE(program->sendSignal(SIGTERM));
        const auto status = program->wait();
        const std::vector<std::string> lines = linesOf(errors);
        EXPECT_EQ(status, ChildProcess::exitedWith(0)) << testing::PrintToString(lines);
        if (row.changes.empty()) {
            EXPECT_EQ(lines, row.expected);
        } else {
            EXPECT_NE(std::find(lines.begin(), lines.end(), "No audio device detected"),
                      lines.end());
        }
    }
}

// With no display and no platform named, Qt would abort (status 134) after its plugin lines; the
// program says in one line what it needs and what works without it, and ends with status 1.
TEST_F(RunningProgramTest, WithoutADisplayItSaysSoInOneLineAndEndsWithStatusOne) {
    struct Row {
        const char* name;
        ChildProcess::Environment changes;
    };
    const Row rows[] = {
        {"none set",
         {{"DISPLAY", std::nullopt},
          {"WAYLAND_DISPLAY", std::nullopt},
          {"QT_QPA_PLATFORM", std::nullopt}}},
        {"all empty", {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::string errors = home.filePath("errors.txt").toStdString();
        const auto program = run({"--nosound"}, row.changes, errors);
        const auto status = program->wait();
        const std::vector<std::string> lines = linesOf(errors);
        EXPECT_EQ(status, ChildProcess::exitedWith(1)) << testing::PrintToString(lines);
        ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
        for (const char* named : {"murvale: ", "DISPLAY", "WAYLAND_DISPLAY", "--export-picture"})
            EXPECT_NE(lines[0].find(named), std::string::npos) << named << " in " << lines[0];
        EXPECT_TRUE(sockets().isEmpty());
    }
}

// A resources folder the program cannot read: one line names what cannot be read, and the start
// ends with status 1, rather than a window with no panel, square brushes and four lines about a
// null path.
TEST_F(RunningProgramTest, UnreadableResourcesAreNamedOnceAndStopTheStart) {
    namespace fs = std::filesystem;
    const fs::path resources = home.filePath("resources").toStdString();
    fs::copy(MURVALE_TEST_RESOURCES_DIR, resources, fs::copy_options::recursive);
    const fs::path sound = resources / "chalk2.wav";
    const fs::path notAFolder = home.filePath("not-a-folder").toStdString();
    std::ofstream(notAFolder) << "plain";
    struct Row {
        const char* name;
        fs::path folder;                   // MURVALE_RESOURCES
        fs::path named;                    // what the line names
        std::function<void()> spoil, mend; // around the run
        bool asRootToo;
    };
    const Row rows[] = {
        {"a sound is a link to nowhere", resources, sound,
         [&] {
             fs::remove(sound);
             fs::create_symlink("/nowhere/chalk2.wav", sound);
         },
         [&] {
             fs::remove(sound);
             fs::copy_file(fs::path(MURVALE_TEST_RESOURCES_DIR) / "chalk2.wav", sound);
         },
         true},
        {"the folder is a file", notAFolder, notAFolder, [] {}, [] {}, true},
        {"the folder may not be read", resources, resources,
         [&] { fs::permissions(resources, fs::perms::none); },
         [&] { fs::permissions(resources, fs::perms::owner_all); }, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (!row.asRootToo && ::geteuid() == 0)
            continue; // root reads every folder
        row.spoil();
        const std::string errors = home.filePath("errors.txt").toStdString();
        const auto program =
            run({"--nosound"}, {{"MURVALE_RESOURCES", row.folder.string()}}, errors);
        const auto status = program->wait(std::chrono::seconds(20));
        row.mend();
        const std::vector<std::string> lines = linesOf(errors);
        EXPECT_EQ(status, ChildProcess::exitedWith(1)) << testing::PrintToString(lines);
        ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
        EXPECT_TRUE(lines[0].starts_with("murvale: ")) << lines[0];
        EXPECT_NE(lines[0].find(row.named.string()), std::string::npos) << lines[0];
    }
}

} // namespace
