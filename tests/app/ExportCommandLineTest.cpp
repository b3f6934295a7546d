// murvale --export-picture and --export-replay as real processes with no display at all (no X,
// no Wayland, no Qt platform named): each success writes its file, each mistake says why in one
// line with status 1 (2 for the usage) and leaves no file, and an export runs beside a running
// murvale.

#include "ChildProcess.h"
#include "DrawingFiles.h"
#include "HostileFolder.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

// Gives each test its own home, runtime and output folder and runs the real program against them.
// The home folder holds the saved drawing, while the output folder receives the exports, so
// listing it shows whatever a run left behind.
class ExportCommandLineTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(home.isValid() && runtime.isValid() && output.isValid());
        // Qt prints a warning when the runtime folder is open to other users, and such a line
        // would upset the tests that count output lines.
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // No display of any kind reaches the program.
    ChildProcess::Environment environment() const {
        const std::string folder = runtime.path().toStdString();
        // The bus and sound addresses name sockets inside the test's own runtime folder that the
        // test never creates, so the program cannot reach the session bus or sound server of
        // whoever runs the tests.
        return {{"HOME", home.path().toStdString()},
                {"XDG_RUNTIME_DIR", folder},
                {"DISPLAY", std::nullopt},
                {"WAYLAND_DISPLAY", std::nullopt},
                {"QT_QPA_PLATFORM", std::nullopt},
                {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + folder + "/no-bus"},
                {"PULSE_SERVER", "unix:" + folder + "/no-sound-server"}};
    }

    // How a run ended together with what it printed, since most cases check both.
    struct Ending {
        ChildProcess::Ending ending;
        std::vector<std::string> lines; // standard output and standard error together
    };

    // Runs murvale with its standard error joined to its standard output, to its end.
    Ending run(const std::vector<std::string>& arguments,
               ChildProcess::Environment changes = {}) const {
        // The shell takes the word after its script as $0, here the program, and the rest as "$@",
        // so arguments with spaces pass through unsplit. Because of exec the program replaces the
        // shell, and the ending seen is its own.
        std::vector<std::string> words{"-c", "exec \"$0\" \"$@\" 2>&1", MURVALE_PROGRAM};
        words.insert(words.end(), arguments.begin(), arguments.end());
        ChildProcess::Environment variables = environment();
        // A caller's changes win over the common environment.
        for (auto& [name, value] : changes)
            variables[name] = value;
        ChildProcess program("/bin/sh", words, variables);
        Ending result;
        // Reads to the end of the output before waiting: a program blocked on a full pipe would
        // never end.
        while (const auto line = program.readLine())
            result.lines.push_back(*line);
        const auto ending = program.wait();
        EXPECT_TRUE(ending) << "still running";
        // A run that outlasts the wait gets an ending by signal 0, which no real process has, so
        // the caller's comparison fails too and nothing reads an empty optional.
        result.ending = ending.value_or(ChildProcess::killedBy(0));
        return result;
    }

    // Where the program keeps its saved drawing when HOME is the test's home folder. Nothing
    // exists here until a test creates it.
    std::filesystem::path documents() const {
        return std::filesystem::path(home.path().toStdString()) / ".local/share/Murvale/Murvale";
    }

    // Three strokes in three pens into the folder's drawing files.
    static void writeDrawing(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        StrokeRecord record;
        // Board points, with y counted upwards from the bottom. In a picture 480 pixels high these
        // strokes lie on rows 80, 240 and 400.
        const std::vector<std::vector<Point>> strokes = {
            {{40, 400}, {280, 400}}, {{40, 240}, {280, 240}}, {{40, 80}, {280, 80}}};
        const std::int32_t pens[] = {3, 6, 4};
        PathList paths;
        ColorList colours;
        for (std::size_t index = 0; index < strokes.size(); ++index) {
            // Paths and colours are both pushed to the front, which keeps them paired and newest
            // first: the colours end up as 4, 6, 3.
            paths.push_front(StrokeBytes::fromPoints(strokes[index]));
            colours.push_front(pens[index]);
        }
        record.newPathArray = paths;
        record.newPathColorArray = colours;
        const DrawingFiles files([folder] { return std::optional(folder); });
        // A failed assertion here returns from this helper only; the calling test goes on.
        ASSERT_FALSE(files.saveDrawingToFile(record, DrawingFiles::kDrawingFileName).error());
    }

    // Thousands of long strokes: an export of them runs for seconds, long enough to be signalled.
    static void writeLargeDrawing(const std::filesystem::path& folder) {
        std::filesystem::create_directories(folder);
        StrokeRecord record;
        PathList paths;
        ColorList colours;
        // 4000 strokes of 40 points make 160,000 points. Lower numbers could let an export finish
        // before its signal is sent.
        for (int stroke = 0; stroke < 4000; ++stroke) {
            std::vector<Point> points;
            // x jumps between 10 and 310, so every segment crosses nearly the whole width. The
            // remainder keeps y between 0 and 469: point 3 of stroke 2 lies at 14 + 33 = 47.
            for (int i = 0; i < 40; ++i)
                points.push_back(
                    {float(i % 2 == 0 ? 10 : 310), float((stroke * 7 + i * 11) % 470)});
            paths.push_front(StrokeBytes::fromPoints(points));
            colours.push_front(1 + stroke % 7);
        }
        record.newPathArray = paths;
        record.newPathColorArray = colours;
        const DrawingFiles files([folder] { return std::optional(folder); });
        ASSERT_FALSE(files.saveDrawingToFile(record, DrawingFiles::kDrawingFileName).error());
    }

    // Waits until the output folder holds a temporary (".NAME.XXXXXX") or the bound passes.
    bool waitForTemporary(const ChildProcess& program) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        // Gives up early once the program no longer counts as started, instead of sitting out the
        // full minute.
        while (std::chrono::steady_clock::now() < deadline && program.isStarted()) {
            const QStringList files = outputFiles();
            // The leading dot tells a temporary from a finished export.
            if (std::any_of(files.begin(), files.end(),
                            [](const QString& name) { return name.startsWith('.'); }))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // Only builds the path; the file itself is left for the program to create.
    std::string out(const std::string& name) const {
        return QDir(output.path()).filePath(QString::fromStdString(name)).toStdString();
    }

    // The files of the output folder, hidden ones (temporaries) included.
    QStringList outputFiles() const {
        return QDir(output.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    // Fresh folders for each test, since the fixture is constructed anew every time; they are
    // removed with it.
    QTemporaryDir home{QDir::homePath() + "/home-XXXXXX"};
    QTemporaryDir runtime{QDir::homePath() + "/runtime-XXXXXX"};
    QTemporaryDir output{QDir::homePath() + "/output-XXXXXX"};
};

// One successful export. The file name's extension also selects the format, as with .webm and
// .mp4.
struct SuccessRow {
    const char* name;
    std::vector<std::string> arguments; // after the file
    std::string file;
    QSize size; // of a picture; empty for a video
};

TEST_F(ExportCommandLineTest, ExportsWriteTheirFilesWithoutADisplay) {
    writeDrawing(documents());
    const SuccessRow rows[] = {
        {"picture at its default size", {"--export-picture"}, "default.png", QSize(1280, 1920)},
        {"picture at a size",
         {"--size", "640x960", "--export-picture"},
         "small.png",
         QSize(640, 960)},
        {"WebM replay at a size", {"--size", "320x480", "--export-replay"}, "replay.webm", {}},
        {"MP4 replay at its default size", {"--export-replay"}, "replay.mp4", {}},
    };
    for (const SuccessRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> arguments = row.arguments;
        // Each row's arguments end with the export option, so the file appended here becomes that
        // option's value.
        arguments.push_back(out(row.file));
        const Ending ended = run(arguments);
        EXPECT_EQ(ended.ending, ChildProcess::exitedWith(0));
        // Progress goes to a terminal only.
        EXPECT_TRUE(ended.lines.empty()) << ended.lines.front();
        ASSERT_TRUE(QFile::exists(QString::fromStdString(out(row.file))));
        const QString written = QString::fromStdString(out(row.file));
        // A default QSize is invalid, which marks the video rows. Those are not decoded, only
        // required to be larger than 1000 bytes.
        if (row.size.isValid()) {
            EXPECT_EQ(QImage(written).size(), row.size);
        } else {
            EXPECT_GT(QFileInfo(written).size(), 1000);
        }
    }
    // One file for each row. Hidden files are listed too, so a temporary left behind would raise
    // the count.
    EXPECT_EQ(outputFiles().size(), 4) << outputFiles().join(' ').toStdString();
}

TEST_F(ExportCommandLineTest, ADrawingFolderIsExportedInsteadOfTheSavedDrawing) {
    const std::filesystem::path folder = output.path().toStdString() + "/elsewhere";
    // The home folder gets no drawing in this test, so a picture with strokes can only come from
    // the folder named on the command line.
    writeDrawing(folder);
    const Ending ended = run(
        {"--drawing", folder.string(), "--export-picture", out("there.png"), "--size", "320x480"});
    EXPECT_EQ(ended.ending, ChildProcess::exitedWith(0));
    const QImage picture(QString::fromStdString(out("there.png")));
    ASSERT_EQ(picture.size(), QSize(320, 480));
    // At 320x480 one pixel equals one board unit: the stroke at y 400 is on row 480 - 400 = 80,
    // and row 160 is halfway to the next stroke on row 240.
    EXPECT_GT(qGray(picture.pixel(160, 80)), 40) << "the top stroke shows";
    EXPECT_LT(qGray(picture.pixel(160, 160)), 10) << "between the strokes is black";
}

// One refused command line. Status 1 goes with exactly one line of output; for the usage mistakes,
// status 2, only the first line is checked and more may follow.
struct FailureRow {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::string says; // a part of the one line
};

TEST_F(ExportCommandLineTest, EveryMistakeSaysWhyInOneLineAndLeavesNoFile) {
    writeDrawing(documents());
    // A user's file that is already there must survive: the export has to refuse it, and its
    // contents are read again at the end.
    const std::string existing = out("existing.png");
    {
        // The block closes the file, so its bytes are written out before the program runs.
        QFile file(QString::fromStdString(existing));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mine");
    }
    const std::string locked = output.path().toStdString() + "/locked";
    std::filesystem::create_directories(locked);
    // The folder can be entered and listed but not written to.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    // Most rows break one rule at a time. 4000x6000 has the right 2:3 shape and is only too large;
    // 322x483 has that shape as well, since 322 x 3 / 2 = 483, and fails for its odd height.
    const FailureRow rows[] = {
        {"unknown picture extension", {"--export-picture", out("a.jpg")}, 1, ".png"},
        {"unknown video extension", {"--export-replay", out("a.avi")}, 1, ".webm or .mp4"},
        {"size not of the form", {"--export-picture", out("a.png"), "--size", "big"}, 1, "big"},
        {"size of the wrong shape",
         {"--export-picture", out("a.png"), "--size", "500x500"},
         1,
         "500"},
        {"size too large", {"--export-replay", out("a.webm"), "--size", "4000x6000"}, 1, "4000"},
        {"video size with an odd height",
         {"--export-replay", out("a.webm"), "--size", "322x483"},
         1,
         "322 \u00d7 483"},
        {"a folder that is not there", {"--export-picture", out("none/a.png")}, 1, "a.png"},
        {"a drawing folder that is not there",
         {"--export-picture", out("a.png"), "--drawing", out("absent")},
         1,
         "absent"},
        {"a file already there", {"--export-picture", existing}, 1, "existing.png"},
        {"both exports",
         {"--export-picture", out("a.png"), "--export-replay", out("b.webm")},
         2,
         "not both"},
        {"an export without its file", {"--export-replay"}, 2, "--export-replay"},
        {"a size without an export", {"--size", "320x480"}, 2, "--size"},
    };
    // Root may write anywhere, so the locked folder only counts for other users.
    const bool locksHold = ::geteuid() != 0;
    for (const FailureRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Ending ended = run(row.arguments);
        EXPECT_EQ(ended.ending, ChildProcess::exitedWith(row.status));
        ASSERT_FALSE(ended.lines.empty());
        EXPECT_TRUE(ended.lines.front().starts_with("murvale: ")) << ended.lines.front();
        EXPECT_NE(ended.lines.front().find(row.says), std::string::npos) << ended.lines.front();
        if (row.status == 1) {
            EXPECT_EQ(ended.lines.size(), 1u) << ended.lines.back();
        }
        // Checked after every row, so a leftover is reported under the mistake that caused it. The
        // locked folder does not appear, because only files are listed.
        EXPECT_EQ(outputFiles(), QStringList{"existing.png"})
            << outputFiles().join(' ').toStdString();
    }
    if (locksHold) {
        const Ending ended = run({"--export-picture", locked + "/a.png"});
        EXPECT_EQ(ended.ending, ChildProcess::exitedWith(1));
        EXPECT_EQ(ended.lines.size(), 1u);
        EXPECT_TRUE(QDir(QString::fromStdString(locked)).isEmpty());
    }
    QFile kept(QString::fromStdString(existing));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "mine");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);
}

// One signal sent to one kind of export, so that pictures and both video formats are each
// interrupted at least once.
struct SignalRow {
    const char* name;
    std::vector<std::string> arguments; // before the file
    std::string file;
    int signalNumber;
    std::string says; // the signal as the line names it
};

// Each of the three signals to end a program, sent while an export is drawing: the temporary
// goes, one line says so, and the program ends by that signal.
TEST_F(ExportCommandLineTest, ASignalEndsAnExportAndLeavesNoTemporary) {
    writeLargeDrawing(documents());
    const SignalRow rows[] = {
        {"picture, SIGINT", {"--export-picture"}, "a.png", SIGINT, "SIGINT"},
        {"picture, SIGTERM", {"--export-picture"}, "b.png", SIGTERM, "SIGTERM"},
        {"picture, SIGHUP", {"--export-picture"}, "c.png", SIGHUP, "SIGHUP"},
        {"WebM video, SIGTERM", {"--export-replay"}, "d.webm", SIGTERM, "SIGTERM"},
        {"MP4 video, SIGINT", {"--export-replay"}, "e.mp4", SIGINT, "SIGINT"},
    };
    // Kept in the home folder, because the output folder must turn out empty.
    const std::string errors = home.filePath("errors").toStdString();
    for (const SignalRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> arguments = row.arguments;
        arguments.push_back(out(row.file));
        // Started directly, not through run(), which would wait for the end and leave no moment to
        // send a signal.
        ChildProcess program(MURVALE_PROGRAM, arguments, environment(), errors);
        // The temporary shows that the export is under way. A signal sent earlier would prove
        // nothing about removing it.
        ASSERT_TRUE(waitForTemporary(program)) << outputFiles().join(' ').toStdString();
        ASSERT_TRUE(program.sendSignal(row.signalNumber)) << "ended before the signal";
        // The program must really die by the signal, so that its parent can tell an interruption
        // from an ordinary failure status.
        EXPECT_EQ(program.wait(), ChildProcess::killedBy(row.signalNumber));
        // Neither the temporary nor a finished file may remain.
        EXPECT_TRUE(outputFiles().isEmpty()) << outputFiles().join(' ').toStdString();
        std::ifstream said(errors);
        std::vector<std::string> lines;
        for (std::string line; std::getline(said, line);)
            lines.push_back(line);
        // The path is shared by all rows, yet each expects a single line, so a run must not add to
        // the text of the one before. The condition keeps back() away from an empty list.
        ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? "" : lines.back());
        EXPECT_TRUE(lines[0].starts_with("murvale: ")) << lines[0];
        EXPECT_NE(lines[0].find(row.says), std::string::npos) << lines[0];
    }
}

TEST_F(ExportCommandLineTest, AMissingOrDamagedDrawingSaysSo) {
    // The home folder is still empty here, so there is no saved drawing to find.
    const Ending missing = run({"--export-picture", out("a.png")});
    EXPECT_EQ(missing.ending, ChildProcess::exitedWith(1));
    ASSERT_EQ(missing.lines.size(), 1u);
    EXPECT_NE(missing.lines[0].find("There is no drawing"), std::string::npos) << missing.lines[0];

    std::filesystem::create_directories(documents());
    {
        QFile damaged(QString::fromStdString((documents() / "drawing0File").string()));
        ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
        // The XML breaks off inside the data element, with nothing closed, like a file cut short
        // while being written.
        damaged.write("<?xml version=\"1.0\"?><plist><array><data>AAAA");
    }
    const Ending ended = run({"--export-replay", out("a.webm")});
    EXPECT_EQ(ended.ending, ChildProcess::exitedWith(1));
    ASSERT_EQ(ended.lines.size(), 1u);
    EXPECT_NE(ended.lines[0].find("damaged"), std::string::npos) << ended.lines[0];
    EXPECT_TRUE(outputFiles().isEmpty());
}

// Hostile drawing folders given with --drawing: an export reads them as they are and changes
// nothing in them or outside them (they may be someone's backup, or read-only media).
struct HostileDrawingRow {
    const char* name;
    // Turns a good drawing folder into the hostile one. It runs after writeDrawing and before the
    // checksums are taken.
    void (*prepare)(const std::filesystem::path& folder, const Decoys& decoys);
    int status;
    // Null for a row whose export must succeed.
    const char* says; // part of the one line a failure prints
};

// Replaces whatever the file held. The stream is a temporary, so the file is closed before the
// function returns.
void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// The folder's drawing moved to temporaries that a pending commit's intent record names, with
// junk left in the files themselves: only a reader that follows the record finds the drawing.
void pendCommit(const std::filesystem::path& folder, const Decoys&) {
    std::rename((folder / "drawing0File").c_str(), (folder / ".drawing0File.AAAAAA").c_str());
    std::rename((folder / "pathColorFile").c_str(), (folder / ".pathColorFile.BBBBBB").c_str());
    writeBytes(folder / "drawing0File", "junk");
    // The record is a header line, then four names each ended by a zero byte, then "end". The
    // names come in pairs, a temporary followed by the file it is to become.
    std::string intent = "murvale drawing pair 1\n";
    for (const char* name :
         {".drawing0File.AAAAAA", "drawing0File", ".pathColorFile.BBBBBB", "pathColorFile"})
        intent.append(name).append(1, '\0');
    writeBytes(folder / ".drawingPair.intent", intent + "end\n");
}

// The link leads to an intact copy of the drawing, so the export must fail because of the link
// itself and not because of bad contents.
void linkOutside(const std::filesystem::path& folder, const Decoys& decoys) {
    std::filesystem::copy_file(folder / "drawing0File", decoys.folder() / "kept 1" / "real",
                               std::filesystem::copy_options::overwrite_existing);
    // A symbolic link cannot be created over an existing name.
    std::filesystem::remove(folder / "drawing0File");
    std::filesystem::create_symlink(decoys.folder() / "kept 1" / "real", folder / "drawing0File");
}

TEST_F(ExportCommandLineTest, AHostileDrawingFolderIsReadAsItIsAndNeverChanged) {
    const HostileDrawingRow rows[] = {
        {"a pending commit", pendCommit, 0, nullptr},
        {"the drawing file links outside", linkOutside, 1, "link"},
    };
    for (const HostileDrawingRow& row : rows) {
        SCOPED_TRACE(row.name);
        const std::filesystem::path folder = output.path().toStdString() + "/drawing";
        const Decoys decoys(home.path().toStdString() + "/decoys");
        writeDrawing(folder);
        row.prepare(folder, decoys);
        // Taken after the preparation, so any difference found later is the export's doing. The
        // decoys are measured separately, to notice a write that went through the link.
        const auto before = treeChecksum(folder);
        const auto outside = treeChecksum(home.path().toStdString() + "/decoys");
        const Ending ended = run({"--drawing", folder.string(), "--export-picture",
                                  out("drawing.png"), "--size", "320x480"});
        EXPECT_EQ(ended.ending, ChildProcess::exitedWith(row.status));
        if (row.says) {
            // The reader's own log line may come first; the export's sentence ends it.
            ASSERT_FALSE(ended.lines.empty());
            EXPECT_NE(ended.lines.back().find(row.says), std::string::npos) << ended.lines.back();
        } else {
            EXPECT_EQ(QImage(QString::fromStdString(out("drawing.png"))).size(), QSize(320, 480));
        }
        EXPECT_EQ(treeChecksum(folder), before) << "the export changed the folder it read";
        EXPECT_EQ(treeChecksum(home.path().toStdString() + "/decoys"), outside);
        // The next row uses the same paths. A picture left here would make its export fail because
        // the file already exists, and an old folder would mix with the new drawing.
        std::filesystem::remove_all(folder);
        std::filesystem::remove(out("drawing.png"));
    }
}

TEST_F(ExportCommandLineTest, AnExportRunsBesideARunningMurvale) {
    writeDrawing(documents());
    // The lambda is called on the spot to build the variables. This process opens a window and
    // needs a Qt platform, so it gets the offscreen one; the export beside it still gets none.
    // Both share the same home and runtime folders.
    ChildProcess running(MURVALE_PROGRAM, {"--nosound"}, [this] {
        ChildProcess::Environment variables = environment();
        variables["QT_QPA_PLATFORM"] = "offscreen";
        return variables;
    }());
    // Until its handler is in place, SIGTERM would kill the program outright and the status 0
    // expected at the end could not come.
    ASSERT_TRUE(running.waitUntilCatching(SIGTERM));
    const Ending ended = run({"--export-picture", out("beside.png"), "--size", "320x480"});
    EXPECT_EQ(ended.ending, ChildProcess::exitedWith(0));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(out("beside.png"))));
    // A wait of zero only looks: no ending means that the program is still running.
    EXPECT_FALSE(running.wait(std::chrono::milliseconds(0))) << "the running one ended";
    ASSERT_TRUE(running.sendSignal(SIGTERM));
    // A running murvale answers SIGTERM by closing normally with status 0, unlike an export, which
    // ends by the signal.
    EXPECT_EQ(running.wait(), ChildProcess::exitedWith(0));
}

} // namespace
