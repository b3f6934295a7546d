#pragma once

// A program a test starts as a process of its own, with the test's environment and some changes,
// its standard output piped back to the test and its standard error left as the test's or put in
// a file. Spawned rather than forked, as the test process has Qt's threads around. Every wait is
// bounded; a process still running when the object goes is killed and reaped.

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

class ChildProcess {
public:
    // A value sets a variable, nothing removes it.
    using Environment = std::map<std::string, std::optional<std::string>>;

    // How the process ended: its exit status, or the signal that ended it.
    struct Ending {
        bool exited = false;
        int code = 0;
        friend bool operator==(const Ending&, const Ending&) = default;
        friend std::ostream& operator<<(std::ostream& out, const Ending& ending) {
            return out << (ending.exited ? "exit status " : "signal ") << ending.code;
        }
    };

    static Ending exitedWith(int status) { return {true, status}; }
    static Ending killedBy(int signalNumber) { return {false, signalNumber}; }

    // With an error file, standard error goes into that file instead.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const Environment& changes = {}, const std::string& errorFile = {}) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0)
            return;
        output_ = ends[0];
        std::vector<std::string> words{program};
        words.insert(words.end(), arguments.begin(), arguments.end());
        std::vector<std::string> variables = environmentWith(changes);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        if (!errorFile.empty())
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const auto argv = pointers(words);
        const auto envp = pointers(variables);
        if (::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(ends[1]);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        if (pid_ > 0 && !ending_) {
            ::kill(pid_, SIGKILL);
            reap(0);
        }
        if (output_ >= 0)
            ::close(output_);
    }

    bool isStarted() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    // The next line of standard output without its newline; nothing when the output ends or the
    // bound passes first.
    std::optional<std::string> readLine(std::chrono::milliseconds bound = kGenerousWait) {
        const auto deadline = Clock::now() + bound;
        std::size_t end;
        while ((end = text_.find('\n')) == std::string::npos)
            if (!readSome(deadline))
                return std::nullopt;
        std::string line = text_.substr(0, end);
        text_.erase(0, end + 1);
        return line;
    }

    bool sendSignal(int signalNumber) const {
        return pid_ > 0 && !ending_ && ::kill(pid_, signalNumber) == 0;
    }

    // Waits, for at most the bound, until the process has a handler of its own for the signal,
    // which Linux's /proc tells; false when the bound passes or the process ends first.
    bool waitUntilCatching(int signalNumber, std::chrono::milliseconds bound = kGenerousWait) {
        const auto deadline = Clock::now() + bound;
        while (!catches(signalNumber)) {
            if (wait(std::chrono::milliseconds(0)) || Clock::now() >= deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    // How the process ended, waiting for at most the bound; nothing while it still runs.
    std::optional<Ending> wait(std::chrono::milliseconds bound = kGenerousWait) {
        const auto deadline = Clock::now() + bound;
        while (!ending_ && pid_ > 0) {
            reap(WNOHANG);
            if (ending_ || Clock::now() >= deadline)
                break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return ending_;
    }

    static constexpr std::chrono::milliseconds kGenerousWait{60000};

private:
    using Clock = std::chrono::steady_clock;

    static std::vector<std::string> environmentWith(const Environment& changes) {
        std::vector<std::string> variables;
        for (char** entry = environ; *entry; ++entry) {
            const std::string variable = *entry;
            if (!changes.contains(variable.substr(0, variable.find('='))))
                variables.push_back(variable);
        }
        for (const auto& [name, value] : changes)
            if (value)
                variables.push_back(name + '=' + *value);
        return variables;
    }

    static std::vector<char*> pointers(std::vector<std::string>& words) {
        std::vector<char*> list;
        for (std::string& word : words)
            list.push_back(word.data());
        list.push_back(nullptr);
        return list;
    }

    bool catches(int signalNumber) const {
        std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("SigCgt:"))
                return (std::stoull(line.substr(7), nullptr, 16) >> (signalNumber - 1) & 1) != 0;
        return false;
    }

    bool readSome(Clock::time_point deadline) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd ready{output_, POLLIN, 0};
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0)
            return false;
        char buffer[4096];
        ssize_t got;
        do
            got = ::read(output_, buffer, sizeof buffer);
        while (got < 0 && errno == EINTR);
        if (got <= 0)
            return false;
        text_.append(buffer, static_cast<std::size_t>(got));
        return true;
    }

    void reap(int options) {
        int status = 0;
        pid_t reaped;
        do
            reaped = ::waitpid(pid_, &status, options);
        while (reaped < 0 && errno == EINTR);
        if (reaped != pid_)
            return;
        ending_ = WIFEXITED(status) ? exitedWith(WEXITSTATUS(status))
                                    : killedBy(WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    }

    pid_t pid_ = -1;
    int output_ = -1;
    std::string text_;
    std::optional<Ending> ending_;
};
