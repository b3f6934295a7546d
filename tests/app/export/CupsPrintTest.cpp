// The print through a real CUPS: a cupsd of the test's own (as root, its configuration, spool and
// queue in a temporary folder, reached through CUPS_SERVER) with a queue whose device keeps each
// job's bytes as a file. The print of the board's drawing reaches the queue as one PDF page with
// the picture at the printer's pixels under the drawing's name; a stopped queue is told in one
// sentence and gets no job. Skipped, with the reason, where cupsd cannot be started.

#include "AppFixture.h"
#include "EventWait.h"
#include "ExportController.h"
#include "PicturePrint.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <unistd.h>

namespace {

constexpr const char* kQueue = "murvale-capture";

// A short write counts as a failure too. The file is closed on return, so cupsd later reads it
// complete.
bool writeFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

} // namespace

class CupsPrint : public AppFixture {
protected:
    void SetUp() override {
        // A skip here leaves the controller unmade and cupsd not started. TearDown() still runs
        // after it, which is why it checks the process's state before stopping it.
        if (::geteuid() != 0 || QStandardPaths::findExecutable("cupsd", {"/usr/sbin"}).isEmpty() ||
            QStandardPaths::findExecutable("pdfimages").isEmpty())
            GTEST_SKIP() << "a print system of the test's own needs root, cupsd (cups) and "
                            "pdfimages (poppler-utils)";
        // The scheduler comes up before the application does, so CUPS_SERVER already points to it
        // when the window is made.
        if (!startCups())
            GTEST_SKIP() << "cupsd could not be started here: " << why.toStdString();
        AppFixture::SetUp();
        settleLaunch();
        controller->colorRedButton();
        drawStroke({{40, 240}, {120, 240}, {200, 240}, {280, 240}});
    }
    void TearDown() override {
        // The application goes first, while the scheduler it may still be talking to is running.
        controller.reset();
        if (cupsd.state() != QProcess::NotRunning) {
            cupsd.terminate();
            cupsd.waitForFinished(10000);
        }
    }

    ExportController& exports() const { return *controller->exportController(); }
    QString path(const QString& name) const { return root.filePath(name); }

    bool startCups() {
        // "bin/backend" also creates "bin", where the links below are placed.
        for (const char* folder : {"spool", "log", "cache", "state", "bin/backend", "out"})
            QDir().mkpath(path(folder));
        // QTemporaryDir opens its folder to the owner alone; the scheduler's user has to pass
        // through it to reach the backend and "out".
        QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadGroup | QFile::ExeGroup |
                                               QFile::ReadOther | QFile::ExeOther);
        // The backends run as the scheduler's user, who writes the jobs here.
        QFile::setPermissions(path("out"), QFile::Permissions(0x7777));
        // ServerBin points to the test's own "bin" so that the capture backend is found there. The
        // scheduler's other programs are looked up under the same folder, hence the links to the
        // installed ones.
        for (const char* part : {"daemon", "filter", "cgi-bin", "notifier"})
            QFile::link(QString("/usr/lib/cups/") + part, path(QString("bin/") + part));
        // CUPS calls a backend without arguments to list its devices. For a job, the first
        // argument is the job's number and the sixth, if present, the file to print; otherwise the
        // data comes on standard input. Job 7 is thus kept as "out/job-7.pdf".
        const QByteArray backend = "#!/bin/sh\n"
                                   "[ $# -eq 0 ] && { echo 'direct capture \"Unknown\" "
                                   "\"Capture\"'; exit 0; }\n"
                                   "if [ -n \"$6\" ]; then cat \"$6\"; else cat; fi > \"" +
                                   path("out").toUtf8() + "/job-$1.pdf\"\n";
        const QByteArray conf = "Listen " + path("cups.sock").toUtf8() +
                                "\nBrowsing No\nLogLevel warn\n<Location />\n  Order allow,deny\n"
                                "  Allow all\n</Location>\n";
        QByteArray files;
        for (const auto& [key, value] : std::initializer_list<std::pair<const char*, QString>>{
                 {"ServerRoot", root.path()},
                 {"ServerBin", path("bin")},
                 {"RequestRoot", path("spool")},
                 {"CacheDir", path("cache")},
                 {"StateDir", path("state")},
                 {"ErrorLog", path("log/error_log")},
                 {"AccessLog", path("log/access_log")},
                 {"PageLog", path("log/page_log")},
                 {"Sandboxing", "Relaxed"}})
            files += QByteArray(key) + ' ' + value.toUtf8() + '\n';
        if (!writeFile(path("bin/backend/capture"), backend) ||
            !writeFile(path("cupsd.conf"), conf) || !writeFile(path("cups-files.conf"), files)) {
            why = "its configuration could not be written";
            return false;
        }
        // The backend must be executable, and CUPS refuses one that users other than its owner may
        // write to.
        QFile::setPermissions(path("bin/backend/capture"), QFile::ReadOwner | QFile::WriteOwner |
                                                               QFile::ExeOwner | QFile::ReadGroup |
                                                               QFile::ExeGroup | QFile::ReadOther |
                                                               QFile::ExeOther);
        // -f keeps cupsd in the foreground, so the process held here is the scheduler itself and
        // TearDown() can stop it.
        cupsd.start("/usr/sbin/cupsd",
                    {"-f", "-c", path("cupsd.conf"), "-s", path("cups-files.conf")});
        // A started process does not listen yet; the socket's file shows that it has come that
        // far.
        if (!cupsd.waitForStarted(10000) ||
            !waitFor([this] { return QFile::exists(path("cups.sock")); }, 10000)) {
            why = "no socket appeared; " + QString::fromUtf8(cupsd.readAllStandardError());
            return false;
        }
        // Set before lpadmin runs, which inherits it and would otherwise turn to the machine's own
        // scheduler.
        qputenv("CUPS_SERVER", path("cups.sock").toUtf8());
        // After -p, -E enables the queue and lets it accept jobs. The raw model passes the data on
        // unfiltered, so the backend gets the bytes as they were sent.
        if (!run("lpadmin", {"-p", kQueue, "-E", "-v", "capture:/", "-m", "raw"})) {
            why = "lpadmin could not add the queue";
            return false;
        }
        return true;
    }

    std::shared_ptr<QPrinter> queuePrinter() const {
        auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        PicturePrint::prepare(*printer, "A red line");
        printer->setPrinterName(kQueue);
        return printer;
    }

    QStringList jobs() const {
        QStringList written;
        // The backend's shell creates the file before any data is in it, so an empty one does not
        // count as a job yet. A listed file may still be growing.
        for (const QFileInfo& job : QDir(path("out")).entryInfoList({"job-*.pdf"}, QDir::Files))
            if (job.size() > 0)
                written.append(job.fileName());
        return written;
    }

    // Declared before cupsd and so destroyed after it: the folder is removed once the process
    // object is gone.
    QTemporaryDir root{QDir::tempPath() + "/murvale-cups-XXXXXX"};
    QProcess cupsd;
    QString why;
};

TEST_F(CupsPrint, TheJobReachesTheQueueAsOnePageWithThePictureAtThePrintersPixels) {
    ASSERT_FALSE(QPrinterInfo::printerInfo(kQueue).isNull()) << "Qt sees the test's queue";
    const std::shared_ptr<QPrinter> printer = queuePrinter();
    // In PDF format the printer would write a file of its own and nothing would reach the queue.
    ASSERT_EQ(printer->outputFormat(), QPrinter::NativeFormat);
    const QSize picture = PicturePrint::pictureSize(*printer);
    exports().startPrint(printer, board->drawingSnapshot(), PicturePrint::Background::Board);
    ASSERT_TRUE(waitFor([this] { return !exports().isExporting(); }));
    // The streamed text is evaluated only when the expectation fails, that is, when there is a
    // message to read.
    EXPECT_FALSE(exports().message()) << exports().message()->text().toStdString();
    // The export is over once the job is handed to the queue; the backend runs later, in the
    // scheduler's own time.
    ASSERT_TRUE(waitFor([this] { return !jobs().isEmpty(); }, 60000)) << "no job reached cupsd";
    // The backend has written its file whole once lpstat lists no job left.
    waitFor([] { return run("lpstat", {"-o"}).value_or("x").isEmpty(); }, 30000);
    const QString pdf = path("out/" + jobs().front());
    const QString info = run("pdfinfo", {pdf}).value_or("");
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+A red line\\n"))) << info.toStdString();
    const QStringList images =
        run("pdfimages", {"-list", pdf}).value_or("").split('\n', Qt::SkipEmptyParts);
    // pdfimages -list prints two heading lines and then one line for each image, so three lines
    // mean a single image.
    ASSERT_EQ(images.size(), 3) << images.join('\n').toStdString();
    // The columns begin with page, number, type, width and height, which puts the size in fields 3
    // and 4.
    const QStringList fields = images[2].split(' ', Qt::SkipEmptyParts);
    EXPECT_EQ(fields[3].toInt(), picture.width());
    EXPECT_EQ(fields[4].toInt(), picture.height());
    EXPECT_GT(picture.width(), 640) << "the printer's pixels, not the screen's";
}

TEST_F(CupsPrint, AStoppedQueueIsToldAndGetsNoJob) {
    // run() returns an empty string, not nothing, for a tool that succeeds silently, so this
    // checks the exit code alone.
    ASSERT_TRUE(run("cupsdisable", {kQueue}));
    ASSERT_TRUE(
        waitFor([] { return QPrinterInfo::printerInfo(kQueue).state() == QPrinter::Error; }, 10000))
        << "Qt sees the queue stopped";
    exports().startPrint(queuePrinter(), board->drawingSnapshot(), PicturePrint::Background::Board);
    waitFor([this] { return !exports().isExporting(); });
    QMessageBox* message = exports().message();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->windowTitle(), "Not printed");
    EXPECT_TRUE(message->text().contains("stopped")) << message->text().toStdString();
    // A job that never comes cannot be waited for, so a stray one gets half a second to show up.
    QThread::msleep(500);
    EXPECT_TRUE(jobs().isEmpty());
}
