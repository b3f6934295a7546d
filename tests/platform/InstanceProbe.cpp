// Claims the single instance as murvale does, for the tests of SingleInstance, and says on
// standard output what came of it, one line at a time, at once:
//
//   murvale_instance_probe [--end-slowly] NAME    NAME "-" for SingleInstance::defaultName()
//   murvale_instance_probe --hold-lock NAME
//
// "handed-over" and status 0 when a running instance took the hand-over. Otherwise "primary"
// when later starts can reach this one or "alone" when not, then "shown TOKEN" ("shown" without
// one) each time a later start asked for the window, with the activation token it passed on,
// until SIGTERM ends it with status 0. With --end-slowly, SIGTERM makes it say "ending" and keep
// the event loop busy for 3 s before it quits, as a program that saves on its way out does. With
// --hold-lock it takes the start lock beside NAME as a start does, says "locked" and waits to be
// killed.

#include "SignalNotifier.h"
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QString>
#include <QThread>
#include <cstdio>
#include <unistd.h>

namespace {

void say(const QByteArray& line) {
    std::printf("%s\n", line.constData());
    std::fflush(stdout);
}

int holdLock(const QString& name) {
    QLockFile lock(name + ".lock");
    if (!lock.tryLock(10000))
        return 1;
    say("locked");
    for (;;)
        ::pause();
}

int claim(const QString& name, bool endSlowly) {
    const auto instance = SingleInstance::claim(name == "-" ? SingleInstance::defaultName() : name);
    if (!instance) {
        say("handed-over");
        return 0;
    }
    QObject::connect(instance.get(), &SingleInstance::showRequested, [] {
        const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
        say(token.isEmpty() ? "shown" : "shown " + token);
    });
    const auto termination = SignalNotifier::create({SIGTERM});
    if (!termination)
        return 1;
    QObject::connect(termination.get(), &SignalNotifier::received, [endSlowly] {
        if (endSlowly) {
            say("ending");
            QThread::sleep(3);
        }
        QCoreApplication::quit();
    });
    say(instance->isListening() ? "primary" : "alone");
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setOrganizationName("Murvale");
    QCoreApplication::setApplicationName("Murvale");
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments[1] == "--hold-lock")
        return holdLock(arguments[2]);
    if (arguments.size() == 3 && arguments[1] == "--end-slowly")
        return claim(arguments[2], true);
    if (arguments.size() == 2)
        return claim(arguments[1], false);
    std::fprintf(stderr, "usage: murvale_instance_probe [--end-slowly | --hold-lock] NAME\n");
    return 2;
}
