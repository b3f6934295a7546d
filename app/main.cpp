// Wires the application's services together, builds the controller and runs the event loop.

#include "AppServicesBuilder.h"
#include "BoardRasterizerThreads.h"
#include "Bundle.h"
#include "CommandLine.h"
#include "DragFiles.h"
#include "EGLDisplayWarmUp.h"
#include "ExportCommand.h"
#include "FirstFrameWatcher.h"
#include "FittedWindow.h"
#include "ForegroundWindow.h"
#include "LanguageFonts.h"
#include "Log.h"
#include "MurvaleAppDelegate.h"
#include "QtRunLoop.h"
#include "QuietAudioLog.h"
#include "SessionEnd.h"
#include "Settings.h"
#include "SingleInstance.h"
#include "SoundEffect.h"
#include "StartRequirements.h"
#include "SystemSoundService.h"
#include "Translations.h"

#include <QApplication>
#include <QDesktopServices>
#include <QIcon>
#include <QShortcut>
#include <QThreadPool>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr const char* kSoundsEnabledKey = "soundsEnabled";
constexpr int kIdlePoolThreadMilliseconds = 1000;

// Alt+S turns the sounds on or off for good; Ctrl+Q closes the shown window, which saves and
// quits. Both work from any of the program's windows: the alert after a save takes the focus.
void addApplicationShortcuts(MurvaleAppDelegate& controller, QWidget* shown, Settings& settings,
                             SystemSoundService& sounds) {
    QWidget* window = controller.window();
    auto* toggleSounds = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_S), window);
    toggleSounds->setContext(Qt::ApplicationShortcut);
    QObject::connect(toggleSounds, &QShortcut::activated, window,
                     [&controller, &settings, &sounds] {
                         controller.endTouchOnBoard();
                         const bool enabled = !settings.boolForKey(kSoundsEnabledKey, true);
                         settings.setBoolForKey(enabled, kSoundsEnabledKey);
                         sounds.setMuted(!enabled);
                     });
    auto* quit = new QShortcut(QKeySequence::Quit, window);
    quit->setContext(Qt::ApplicationShortcut);
    QObject::connect(quit, &QShortcut::activated, window, [shown] { shown->close(); });
}

// Qt Multimedia and the audio libraries come with the sound module, loaded once the first frame is
// shown: the sounds registered and played before it wait for it.
void startSounds(SystemSoundService& sounds) {
    std::string why;
    if (!sounds.loadOutput(why))
        logLine("murvale: sounds are off: " + why);
    else if (!sounds.isMuted() && !sounds.hasAudioOutput())
        logLine("murvale: no audio device; sounds are off");
}

void nameTheApplication() {
    QCoreApplication::setOrganizationName("Murvale");
    QCoreApplication::setApplicationName("Murvale");
}

// A start while one runs needs neither the window system nor GL: it asks the running one to show
// its window before it loads them, with a bare application object. Nothing when Qt's own options
// are on the command line: the look then waits for the full application object (claim()).
std::optional<SingleInstance::Look> lookForRunningProgram(int argc, char** argv) {
    if (!CommandLine::earlyWindowStart(argc, argv))
        return std::nullopt;
    const QCoreApplication looking(argc, argv);
    nameTheApplication();
    return SingleInstance::handOver(SingleInstance::defaultName());
}

} // namespace

int main(int argc, char** argv) {
    // --help and --version answer before a window system is needed, so they work without a
    // display, in the user's language.
    if (CommandLine::earlyAnswer(argc, argv)) {
        const QCoreApplication core(argc, argv);
        const Translations translations(Translations::folderBeside(Bundle::mainBundle()));
        return CommandLine::report(*CommandLine::earlyAnswer(argc, argv));
    }
    // An export runs without a window system, and beside a running murvale.
    if (const auto exportAsked = CommandLine::earlyExport(argc, argv)) {
        QCoreApplication application(argc, argv);
        nameTheApplication();
        const Translations translations(Translations::folderBeside(Bundle::mainBundle()));
        return ExportCommand::run(*exportAsked);
    }
    // The window needs a window system; without one, say so instead of Qt's abort.
    if (!StartRequirements::hasDisplay(argc, argv)) {
        const QCoreApplication core(argc, argv);
        const Translations translations(Translations::folderBeside(Bundle::mainBundle()));
        return StartRequirements::reportNoDisplay();
    }
    // Every move of a finger or pen counts: compressed events would make strokes jagged.
    QApplication::setAttribute(Qt::AA_CompressHighFrequencyEvents, false);
    QApplication::setAttribute(Qt::AA_CompressTabletEvents, false);
    const std::optional<SingleInstance::Look> running = lookForRunningProgram(argc, argv);
    if (running == SingleInstance::Look::HandedOver)
        return 0;
    // Loading the GL driver takes longer than anything else before the first frame; it runs
    // beside Qt's start-up and the building of the window, and the board's context waits for it.
    // Only a start sure to run loads it: a hand-over needs no GL.
    std::optional<EGLDisplayWarmUp> graphics;
    if (running) {
        // Still the only thread: the board's display takes its own rasterizer count here.
        BoardRasterizerThreads::apply();
        graphics.emplace();
    }
    QApplication application(argc, argv);
    nameTheApplication();
    // Qt scales the board's picture on the shared pool's threads, one per processor; idle
    // between paints for a second, they end rather than sit in memory until the 30 s default.
    QThreadPool::globalInstance()->setExpiryTimeout(kIdlePoolThreadMilliseconds);
    QApplication::setApplicationVersion(CommandLine::version());
    QGuiApplication::setDesktopFileName(MURVALE_APP_ID);
    // The user's language for every text from here on, Qt's own included.
    const Translations translations(Translations::folderBeside(Bundle::mainBundle()));
    const auto parsed = CommandLine::parse(QApplication::arguments());
    if (const auto* exit = std::get_if<CommandLine::ExitRequest>(&parsed))
        return CommandLine::report(*exit);
    const auto options = std::get<CommandLine::Options>(parsed);
    if (options.exportAsked)
        return ExportCommand::run(*options.exportAsked);
    if (const std::optional<int> failed = StartRequirements::checkResources(Bundle::mainBundle()))
        return *failed;
    // Modes that only answer from the command line, and so may run beside a running murvale,
    // return above this line. From here on there is one murvale per user: a later start shows
    // the running one's window and leaves with status 0.
    const auto instance = running == SingleInstance::Look::Unanswered
                              ? SingleInstance::alone(SingleInstance::defaultName())
                              : SingleInstance::claim(SingleInstance::defaultName());
    if (!instance)
        return 0;
    if (!graphics)
        graphics.emplace();

    QtRunLoop runLoop;
    AppServicesBuilder parts(runLoop);
    Settings& settings = parts.settings();
    const Bundle& bundle = parts.bundle();
    // A machine without sound says so in one line of ours rather than in Qt's many.
    const QuietAudioLog quietAudio;
    SystemSoundService sounds;
    sounds.setMuted(options.noSound || !settings.boolForKey(kSoundsEnabledKey, true));

    AppServices services = parts.build();
    services.loadSound = [&sounds](const QString& path) -> std::unique_ptr<Sound> {
        return SoundEffect::createWithContentsOfFile(sounds, path);
    };
    services.openURL = [](const QUrl& address) { return QDesktopServices::openUrl(address); };
    services.awaitGraphics = [&graphics] { graphics->wait(); };
    // The scene is shown at whatever factor fits the window; touches stay in board units. The
    // window is placed before the board is made, so that the board is made at its pixels. The
    // window lets go of the scene should the controller go first.
    std::unique_ptr<FittedWindow> fitted;
    services.placeWindow = [&fitted, &settings, &options](QWidget* window) {
        fitted = std::make_unique<FittedWindow>(window);
        fitted->placeAtStart(settings, options.scaleGiven ? std::optional<qreal>(options.scale)
                                                          : std::nullopt);
        return fitted->placedPixelScale();
    };

    auto controller = MurvaleAppDelegate::create(std::move(services));
    if (!controller) {
        std::fprintf(stderr,
                     "murvale: cannot draw: no EGL display with OpenGL ES 1 is available\n");
        return 1;
    }
    controller->setScreenCapture([&fitted] { return fitted->sceneImage(); });
    // The board draws at the pixels the scene is shown with, and follows every change of them.
    PaintingView* board = controller->drawingView();
    QObject::connect(fitted.get(), &FittedWindow::pixelScaleChanged, board,
                     &EAGLView::setPixelScale);
    QObject::connect(&application, &QCoreApplication::aboutToQuit, fitted.get(),
                     [&fitted, &settings] { fitted->saveGeometryTo(settings); });
    // The pictures dragged out were for the drops of this run only.
    QObject::connect(&application, &QCoreApplication::aboutToQuit, &DragFiles::removeAll);
    QWidget* shown = fitted.get();
    addApplicationShortcuts(*controller, shown, settings, sounds);
    QObject::connect(instance.get(), &SingleInstance::showRequested, shown,
                     [shown] { ForegroundWindow::bringToFront(shown); });
    // The session's end and SIGTERM, SIGINT and SIGHUP save the drawing without asking anything
    // and quit: with status 0, or 1 when it could not be saved.
    SessionEnd sessionEnd([&controller] { return controller->saveForSessionEnd(); });
    controller->applicationDidFinishLaunching();
    // Looking the icon up in the desktop's theme takes a while; the first frame does not wait.
    auto* firstFrame = new FirstFrameWatcher(shown);
    QObject::connect(firstFrame, &FirstFrameWatcher::firstFrameShown, shown, [shown, &bundle] {
        const auto icon = bundle.pathForResource("AppIcon.png");
        shown->setWindowIcon(QIcon::fromTheme(MURVALE_APP_ID, QIcon(icon.value_or(QString()))));
    });
    // Told once the program is sure to run, so that a start that fails says only why.
    QObject::connect(firstFrame, &FirstFrameWatcher::firstFrameShown, shown,
                     [&sounds] { startSounds(sounds); });
    // A language whose letters no installed font has would show as empty boxes; a line says which
    // package brings them. Looking through the fonts waits too: the first frame draws no text.
    QObject::connect(firstFrame, &FirstFrameWatcher::firstFrameShown, shown, [&translations] {
        LanguageFonts::tellWhatIsMissing(translations.language(), translations.sample());
    });
    shown->show();
    return application.exec();
}
