#pragma once

// One running program per user and drawing folder. The first start serves a local socket in the
// user's runtime folder; a later start asks it to show its window instead of running, and leaves.
// A lock file beside the socket (the socket's name with ".lock" added) lets one start at a time
// look for a running program and take the name, and a socket left by a killed program is taken
// over.

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
class QLocalSocket;

class SingleInstance : public QObject {
    Q_OBJECT

    struct Key {
        explicit Key() = default;
    };

public:
    // "<runtime folder>/<organisation>-<application>-<hash of the data folder>.socket": per user
    // (the runtime folder is the user's own), per application, and per drawing folder, since
    // programs that keep different drawings may run side by side.
    static QString defaultName();

    // Empty when a running program answered that it shows its window: this start should end.
    // Otherwise this start is the one that runs; isListening() says whether later starts can reach
    // it. It runs alone, with a line in the log, when the lock cannot be had within 20 s, when the
    // running program does not answer within 10 s, or when the name cannot be served. A program
    // that ends while it is asked is waited for. A name that is not an absolute path is a socket
    // in the temporary folder. Needs the application object, and serves the name until it quits.
    static std::unique_ptr<SingleInstance> claim(const QString& name);

    // What a look for a running program before this start has a window system found.
    enum class Look { HandedOver, NoneRunning, Unanswered };

    // Asks a running program to show its window as claim() does, but never takes the name, so
    // that a start can hand over before it loads its window system and GL. NoneRunning: claim()
    // follows once the application object that runs is there. Unanswered: a running program did
    // not answer or kept closing the hand-over (said in the log); this start runs alone(). Needs
    // an application object.
    static Look handOver(const QString& name);
    // This start, running alone without serving the name.
    static std::unique_ptr<SingleInstance> alone(const QString& name);

    SingleInstance(Key, QString name);
    ~SingleInstance() override;
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    QString name() const { return name_; }
    bool isListening() const;

signals:
    // A later start asked for the window. Before this, the activation token the desktop gave that
    // start is put in this program's XDG_ACTIVATION_TOKEN, where Qt's Wayland support takes it
    // when the window asks to be activated (a compositor lets a window forward only with it); the
    // variable is cleared when that start had none, or one that is not a plain printable word.
    void showRequested();

private:
    enum class Outcome { Primary, Alone, HandedOver, ProgramEnding, NoneRunning };
    enum class Serving { Take, Leave };

    // Asks again while the running program is ending; ProgramEnding when it kept closing.
    Outcome attempt(Serving serving);
    Outcome tryToClaim(Serving serving);
    static Outcome askToShow(QLocalSocket& socket);
    bool listen();
    void release();
    void answerConnections();
    void readRequest(QLocalSocket* socket);

    QString name_;
    std::unique_ptr<QLocalServer> server_;
};
