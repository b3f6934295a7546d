// One running instance, with real processes: murvale_instance_probe claims the instance as
// murvale does and says what came of it. Later starts hand over, pass their activation token and
// leave with status 0; the instance answers nothing but show requests; whatever a killed instance
// left behind does not stop a start; a start while the running one ends takes the name; starts at
// the same moment make exactly one primary; and the default name keeps users' runtime folders and
// drawing folders apart.

#include "ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

using Probe = std::unique_ptr<ChildProcess>;

// A folder as the desktop makes the runtime folder: private to the user.
class PrivateFolder {
public:
    PrivateFolder() : folder_(QDir::homePath() + "/runtime-XXXXXX") {
        QFile::setPermissions(folder_.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool isValid() const { return folder_.isValid(); }
    std::string path() const { return folder_.path().toStdString(); }
    std::string file(const char* name) const { return folder_.filePath(name).toStdString(); }
    QStringList entries() const {
        return QDir(folder_.path())
            .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir folder_;
};

// The probe, with no activation token unless the changes give one.
Probe start(const std::string& name, ChildProcess::Environment changes = {}) {
    changes.try_emplace("XDG_ACTIVATION_TOKEN", std::nullopt);
    return std::make_unique<ChildProcess>(MURVALE_INSTANCE_PROBE, std::vector<std::string>{name},
                                          changes);
}

// A probe that has said it serves the name.
Probe startPrimary(const std::string& socket) {
    Probe probe = start(socket);
    EXPECT_EQ(probe->readLine(), "primary");
    return probe;
}

// A later start hands over to the primary and leaves with status 0; the primary says so.
void expectHandOver(const std::string& name, ChildProcess& primary,
                    ChildProcess::Environment changes = {}) {
    const Probe later = start(name, std::move(changes));
    EXPECT_EQ(later->readLine(), "handed-over");
    EXPECT_EQ(later->wait(), ChildProcess::exitedWith(0));
    EXPECT_EQ(primary.readLine(), "shown");
}

void expectCleanEnd(ChildProcess& primary) {
    ASSERT_TRUE(primary.sendSignal(SIGTERM));
    EXPECT_EQ(primary.wait(), ChildProcess::exitedWith(0));
}

bool exists(const std::string& path) {
    return QFileInfo::exists(QString::fromStdString(path));
}

class SingleInstanceTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(runtime.isValid()); }

    PrivateFolder runtime;
    const std::string socket = runtime.file("instance.socket");
};

TEST_F(SingleInstanceTest, LaterStartsHandOverPassTheirTokenAndLeave) {
    struct Row {
        const char* name;
        std::optional<std::string> token;
        const char* shown;
    };
    const Row rows[] = {
        {"no token", std::nullopt, "shown"},
        {"a token", "murvale-test_token.42", "shown murvale-test_token.42"},
        {"a token of two words", "two words", "shown"},
        {"a token with a control byte", "bad\001token", "shown"},
        {"an overlong token", std::string(2000, 't'), "shown"},
    };
    const Probe primary = startPrimary(socket);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Probe later = start(socket, {{"XDG_ACTIVATION_TOKEN", row.token}});
        EXPECT_EQ(later->readLine(), "handed-over");
        EXPECT_EQ(later->wait(), ChildProcess::exitedWith(0));
        EXPECT_EQ(primary->readLine(), row.shown);
    }
    expectCleanEnd(*primary);
    EXPECT_FALSE(exists(socket)) << "the socket outlived its program";
}

// Anything else than a show request on the socket is dropped unanswered, and the instance keeps
// answering later starts.
TEST_F(SingleInstanceTest, TheInstanceAnswersShowRequestsOnly) {
    struct Row {
        const char* name;
        QByteArray request;
        bool answered;
    };
    const Row rows[] = {
        {"a show request", "show\n", true},
        {"another word", "hello\n", false},
        {"show glued to more", "showme\n", false},
        {"a token with a control byte", "show bad\001token\n", true},
        {"no end of line", "show", false},
        {"an endless line", QByteArray(5000, 's'), false},
        {"binary bytes", QByteArray("\0\377\n", 3), false},
    };
    const Probe primary = startPrimary(socket);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QLocalSocket client;
        client.connectToServer(QString::fromStdString(socket));
        ASSERT_TRUE(client.waitForConnected(30000));
        client.write(row.request);
        ASSERT_TRUE(client.waitForBytesWritten(30000));
        // The instance closes every connection, at the latest when its answer time is over.
        QByteArray answer;
        while (client.state() == QLocalSocket::ConnectedState && client.waitForReadyRead(30000))
            answer += client.readAll();
        answer += client.readAll();
        EXPECT_NE(client.state(), QLocalSocket::ConnectedState);
        EXPECT_EQ(answer, row.answered ? "shown\n" : "");
        if (row.answered) {
            EXPECT_EQ(primary->readLine(), "shown");
        }
    }
    expectHandOver(socket, *primary);
    expectCleanEnd(*primary);
}

// Whatever a program that ended leaves at the socket's path, the next start runs, and serves the
// name whenever the path can be cleared.
TEST(SingleInstanceLeftovers, WhatAnEndedInstanceLeftNeverStopsAStart) {
    struct Row {
        const char* name;
        std::function<void(const std::string& socket)> leave;
        const char* outcome;
    };
    const Row rows[] = {
        {"the socket of an instance killed with SIGKILL",
         [](const std::string& socket) {
             const Probe killed = startPrimary(socket);
             ASSERT_TRUE(killed->sendSignal(SIGKILL));
             ASSERT_EQ(killed->wait(), ChildProcess::killedBy(SIGKILL));
             ASSERT_TRUE(exists(socket));
         },
         "primary"},
        {"nothing, from an instance that ended on SIGTERM",
         [](const std::string& socket) {
             const Probe ended = startPrimary(socket);
             expectCleanEnd(*ended);
             ASSERT_FALSE(exists(socket));
         },
         "primary"},
        {"the lock of a start killed while it looked",
         [](const std::string& socket) {
             ChildProcess holder(MURVALE_INSTANCE_PROBE, {"--hold-lock", socket});
             ASSERT_EQ(holder.readLine(), "locked");
             ASSERT_TRUE(holder.sendSignal(SIGKILL));
             ASSERT_EQ(holder.wait(), ChildProcess::killedBy(SIGKILL));
             ASSERT_TRUE(exists(socket + ".lock"));
         },
         "primary"},
        {"a plain file",
         [](const std::string& socket) {
             QFile file(QString::fromStdString(socket));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("not a socket");
         },
         "primary"},
        {"a folder that cannot be removed",
         [](const std::string& socket) {
             ASSERT_TRUE(QDir().mkpath(QString::fromStdString(socket + "/inside")));
         },
         "alone"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PrivateFolder runtime;
        ASSERT_TRUE(runtime.isValid());
        const std::string socket = runtime.file("instance.socket");
        row.leave(socket);
        const Probe next = start(socket);
        EXPECT_EQ(next->readLine(), row.outcome);
        if (std::string(row.outcome) == "primary")
            expectHandOver(socket, *next);
        expectCleanEnd(*next);
    }
}

// A start that asks a program which is just ending, and so closes the connection unanswered,
// waits for the name to come free and takes it; it neither runs alone nor waits out the time for
// an answer.
TEST_F(SingleInstanceTest, AStartWhileTheRunningOneEndsTakesTheName) {
    ChildProcess ending(MURVALE_INSTANCE_PROBE, {"--end-slowly", socket},
                        {{"XDG_ACTIVATION_TOKEN", std::nullopt}});
    ASSERT_EQ(ending.readLine(), "primary");
    ASSERT_TRUE(ending.sendSignal(SIGTERM));
    ASSERT_EQ(ending.readLine(), "ending");
    const Probe next = start(socket);
    EXPECT_EQ(next->readLine(), "primary");
    EXPECT_EQ(ending.wait(), ChildProcess::exitedWith(0));
    expectHandOver(socket, *next);
    expectCleanEnd(*next);
}

// The lock lets one start at a time look and take the name: however the starts interleave,
// exactly one serves and every other hands over to it.
TEST_F(SingleInstanceTest, StartsAtTheSameMomentMakeExactlyOnePrimary) {
    struct Row {
        const char* name;
        int starts;
        int rounds;
    };
    const Row rows[] = {{"two starts", 2, 10}, {"six starts", 6, 3}};
    for (const Row& row : rows) {
        for (int round = 0; round < row.rounds; ++round) {
            SCOPED_TRACE(std::string(row.name) + ", round " + std::to_string(round));
            std::vector<Probe> probes;
            for (int i = 0; i < row.starts; ++i)
                probes.push_back(start(socket));
            std::vector<ChildProcess*> primaries;
            int handedOver = 0;
            for (const Probe& probe : probes) {
                const auto outcome = probe->readLine();
                if (outcome == "primary")
                    primaries.push_back(probe.get());
                else if (outcome == "handed-over" && probe->wait() == ChildProcess::exitedWith(0))
                    ++handedOver;
            }
            ASSERT_EQ(primaries.size(), 1u);
            EXPECT_EQ(handedOver, row.starts - 1);
            for (int i = 0; i < handedOver; ++i)
                EXPECT_EQ(primaries.front()->readLine(), "shown");
            expectCleanEnd(*primaries.front());
        }
    }
}

// Programs with their own runtime folder (another user's) or their own drawing folder (another
// HOME) run side by side; the same user with the same drawings hands over.
TEST_F(SingleInstanceTest, TheDefaultNameIsPerRuntimeFolderAndDrawingFolder) {
    const QTemporaryDir home(QDir::homePath() + "/home-XXXXXX");
    const QTemporaryDir otherHome(QDir::homePath() + "/home-XXXXXX");
    const PrivateFolder otherRuntime;
    ASSERT_TRUE(home.isValid() && otherHome.isValid() && otherRuntime.isValid());
    const ChildProcess::Environment mine = {{"HOME", home.path().toStdString()},
                                            {"XDG_RUNTIME_DIR", runtime.path()}};
    const Probe primary = start("-", mine);
    ASSERT_EQ(primary->readLine(), "primary");
    const QStringList sockets =
        runtime.entries().filter(QRegularExpression("^Murvale-Murvale-.*\\.socket$"));
    EXPECT_EQ(sockets.size(), 1) << "the socket is in the runtime folder: "
                                 << runtime.entries().join(' ').toStdString();

    expectHandOver("-", *primary, mine);
    struct Row {
        const char* name;
        ChildProcess::Environment environment;
    };
    const Row apart[] = {
        {"another drawing folder",
         {{"HOME", otherHome.path().toStdString()}, {"XDG_RUNTIME_DIR", runtime.path()}}},
        {"another runtime folder",
         {{"HOME", home.path().toStdString()}, {"XDG_RUNTIME_DIR", otherRuntime.path()}}},
    };
    for (const Row& row : apart) {
        SCOPED_TRACE(row.name);
        const Probe beside = start("-", row.environment);
        EXPECT_EQ(beside->readLine(), "primary");
        expectCleanEnd(*beside);
    }
    expectCleanEnd(*primary);
}

} // namespace
