#include "SingleInstance.h"

#include "Log.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <unistd.h>

using namespace std::chrono_literals;

namespace {

// A start holds the lock for a connect and a listen, well under the stale time; a lock older than
// that belongs to a start that hangs, and a waiting start takes it over.
constexpr auto kLockWait = 20s;
constexpr auto kStaleLock = 15s;
constexpr auto kConnectWait = 2s;
constexpr auto kAnswerWait = 10s;
// A program that closed the hand-over is asked again after a pause, a few times.
constexpr int kAttempts = 5;
constexpr auto kPauseBeforeAgain = 100ms;
constexpr qint64 kLongestRequest = 1024;
constexpr qsizetype kLongestToken = 512;
constexpr char kShowWord[] = "show";
constexpr char kShownLine[] = "shown\n";

QString socketPath(const QString& name) {
    return name.startsWith('/') ? name : QDir::tempPath() + '/' + name;
}

QString lockPath(const QString& name) {
    return socketPath(name) + ".lock";
}

// Empty when the lock cannot be had within the bound.
std::unique_ptr<QLockFile> takeLock(const QString& name) {
    auto lock = std::make_unique<QLockFile>(lockPath(name));
    lock->setStaleLockTime(kStaleLock);
    if (!lock->tryLock(kLockWait))
        return {};
    return lock;
}

// A token is passed on only as a plain printable word of a sane length, so that a request cannot
// smuggle anything else into the environment.
bool isPlainWord(const QByteArray& text) {
    return !text.isEmpty() && text.size() <= kLongestToken &&
           std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

// "show", with this start's activation token when it has a usable one.
QByteArray showRequest() {
    const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    return QByteArray(kShowWord) + (isPlainWord(token) ? " " + token : QByteArray()) + '\n';
}

// The token of a show request ("show" or "show TOKEN"), or nothing for any other line.
std::optional<QByteArray> tokenOfRequest(const QByteArray& line) {
    if (line == kShowWord)
        return QByteArray();
    const QByteArray prefix = QByteArray(kShowWord) + ' ';
    if (!line.startsWith(prefix))
        return std::nullopt;
    const QByteArray token = line.mid(prefix.size());
    return isPlainWord(token) ? token : QByteArray();
}

int milliseconds(std::chrono::milliseconds duration) {
    return static_cast<int>(duration.count());
}

} // namespace

QString SingleInstance::defaultName() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QByteArray hash =
        QCryptographicHash::hash(data.toUtf8(), QCryptographicHash::Sha256).toHex().left(12);
    QString file = QCoreApplication::organizationName() + '-' +
                   QCoreApplication::applicationName() + '-' + QString::fromLatin1(hash) +
                   ".socket";
    file.replace('/', '_');
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // Without a runtime folder the socket goes into the shared temporary folder: the user's id
    // keeps users apart there.
    if (runtime.isEmpty())
        return QString::number(::getuid()) + '-' + file;
    return runtime + '/' + file;
}

std::unique_ptr<SingleInstance> SingleInstance::claim(const QString& name) {
    auto instance = std::make_unique<SingleInstance>(Key{}, name);
    if (instance->attempt(Serving::Take) == Outcome::HandedOver)
        return {};
    return instance;
}

SingleInstance::Look SingleInstance::handOver(const QString& name) {
    SingleInstance looking(Key{}, name);
    switch (looking.attempt(Serving::Leave)) {
    case Outcome::HandedOver:
        return Look::HandedOver;
    case Outcome::NoneRunning:
        return Look::NoneRunning;
    case Outcome::Primary:
    case Outcome::Alone:
    case Outcome::ProgramEnding:
        break;
    }
    return Look::Unanswered;
}

std::unique_ptr<SingleInstance> SingleInstance::alone(const QString& name) {
    return std::make_unique<SingleInstance>(Key{}, name);
}

SingleInstance::Outcome SingleInstance::attempt(Serving serving) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const Outcome outcome = tryToClaim(serving);
        if (outcome != Outcome::ProgramEnding)
            return outcome;
        std::this_thread::sleep_for(kPauseBeforeAgain);
    }
    logLine("murvale: the running murvale at " + socketPath(name_).toStdString() +
            " keeps closing the hand-over; this start runs alone");
    return Outcome::ProgramEnding;
}

SingleInstance::SingleInstance(Key, QString name) : name_(std::move(name)) {}

SingleInstance::~SingleInstance() {
    release();
}

bool SingleInstance::isListening() const {
    return server_ && server_->isListening();
}

SingleInstance::Outcome SingleInstance::tryToClaim(Serving serving) {
    auto lock = takeLock(name_);
    if (!lock) {
        logLine("murvale: cannot take the start lock " + lockPath(name_).toStdString() +
                "; this start runs alone");
        return Outcome::Alone;
    }
    QLocalSocket socket;
    socket.connectToServer(socketPath(name_));
    if (!socket.waitForConnected(milliseconds(kConnectWait))) {
        // Refused: a socket left by a program that was killed. Any other failure (a full backlog,
        // no access) may hide a live program, so its name is not taken over.
        const auto error = socket.error();
        if (error == QLocalSocket::ServerNotFoundError ||
            error == QLocalSocket::ConnectionRefusedError) {
            if (serving == Serving::Leave)
                return Outcome::NoneRunning;
            return listen() ? Outcome::Primary : Outcome::Alone;
        }
        logLine("murvale: cannot reach the running murvale at " + socketPath(name_).toStdString() +
                ": " + socket.errorString().toStdString() + "; this start runs alone");
        return Outcome::Alone;
    }
    // This start will not take the name now, so others may look while it waits for the answer,
    // and a program that is ending can let go of the name meanwhile.
    lock.reset();
    const Outcome outcome = askToShow(socket);
    if (outcome == Outcome::Alone)
        logLine("murvale: the running murvale at " + socketPath(name_).toStdString() +
                " does not answer; this start runs alone");
    return outcome;
}

SingleInstance::Outcome SingleInstance::askToShow(QLocalSocket& socket) {
    socket.write(showRequest());
    const QDeadlineTimer deadline(kAnswerWait);
    while (!socket.canReadLine() && !deadline.hasExpired())
        if (!socket.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
            break; // closed, or the time is up
    if (socket.canReadLine())
        return socket.readLine(kLongestRequest) == kShownLine ? Outcome::HandedOver
                                                              : Outcome::Alone;
    // Closed without an answer: the program is on its way out.
    return socket.state() == QLocalSocket::ConnectedState ? Outcome::Alone : Outcome::ProgramEnding;
}

bool SingleInstance::listen() {
    server_ = std::make_unique<QLocalServer>();
    // A program on its way out takes no more hand-overs: later starts find the name free.
    if (const QCoreApplication* application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &SingleInstance::release);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::answerConnections);
    const QString path = socketPath(name_);
    // Only a socket nobody answers on is here: the lock is held and the connect was refused.
    QLocalServer::removeServer(path);
    if (server_->listen(path))
        return true;
    logLine("murvale: cannot serve " + path.toStdString() + ": " +
            server_->errorString().toStdString() + "; this start runs alone");
    server_.reset();
    return false;
}

void SingleInstance::release() {
    if (!server_)
        return;
    // Under the lock, so that a start looking at this moment never loses the socket it makes to
    // this removal; without it too, as the socket must not outlive the program.
    const auto lock = takeLock(name_);
    server_->close();
    // Its connections go with it: a start still waiting for an answer learns at once.
    server_.reset();
}

void SingleInstance::answerConnections() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequest(socket); });
        // A caller that never finishes its request does not keep the connection.
        QTimer::singleShot(kAnswerWait, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        readRequest(socket);
    }
}

void SingleInstance::readRequest(QLocalSocket* socket) {
    if (!socket->canReadLine()) {
        if (socket->bytesAvailable() > kLongestRequest)
            socket->abort();
        return;
    }
    const QByteArray line = socket->readLine(kLongestRequest + 1);
    const auto token = line.endsWith('\n') ? tokenOfRequest(line.trimmed()) : std::nullopt;
    if (!token) {
        socket->abort();
        return;
    }
    if (token->isEmpty())
        qunsetenv("XDG_ACTIVATION_TOKEN");
    else
        qputenv("XDG_ACTIVATION_TOKEN", *token);
    emit showRequested();
    socket->write(kShownLine);
    socket->disconnectFromServer();
}
