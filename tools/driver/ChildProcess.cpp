/*
 * Starts a program with one socket as both its standard input and its standard output, and
 * exchanges lines with it. ask() sends a line and waits for one in return, while bytes that arrive
 * beyond that line stay in `unread` for the next call. The child's id is positive only until it
 * has been waited for, and finish() is where that happens, also for terminate() and kill().
 */
#include "driver/ChildProcess.h"

#include "platform/Platform.h"

#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <utility>

namespace brackwell {
namespace {

constexpr int PATIENCE_MILLISECONDS = 200'000;

} // namespace

ChildProcess::ChildProcess(std::string program, Words arguments) : name(std::move(program)) {
    std::string path = Platform::programFolder() + "/" + name;
    // argv points into `path` and `arguments`, which must therefore stay unchanged until the spawn
    // is done.
    std::vector<char*> argv{path.data()};
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    // A socket rather than two pipes: writing to one whose reader has died needn't raise a signal.
    std::array<int, 2> ends{};
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) != 0) {
        throw DriverError("couldn't open a channel to " + name);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Both ends close on exec, but the copies made by dup2 do not, so the child keeps just its
    // standard input and output.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int error = posix_spawn(&id, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this copy left open, the end of the child would not show as the end of the stream in
    // readLine().
    close(ends[1]);
    channel = ends[0];
    if (error != 0) {
        // The destructor does not run when a constructor throws, so the channel is closed here.
        close(channel);
        throw DriverError("couldn't start " + path);
    }
}

ChildProcess::~ChildProcess() {
    finish();
    close(channel);
}

std::string ChildProcess::readLine() {
    while (unread.find('\n') == std::string::npos) {
        pollfd waiting{.fd = channel, .events = POLLIN};
        std::array<char, BUFSIZ> buffer{};
        // A timeout is treated like the end of the stream. The wait of 200 seconds starts anew
        // with each piece that arrives.
        const ssize_t count =
            poll(&waiting, 1, PATIENCE_MILLISECONDS) > 0 ? read(channel, buffer.data(), buffer.size()) : 0;
        if (count <= 0) {
            kill();
            throw DriverError(name + " gave no answer");
        }
        unread.append(buffer.data(), count);
    }
    std::string line = unread.substr(0, unread.find('\n'));
    // The extra one removes the line break, which is not part of the result.
    unread.erase(0, line.size() + 1);
    return line;
}

std::string ChildProcess::ask(const std::string& line) {
    const std::string ended = line + "\n";
    if (send(channel, ended.data(), ended.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(ended.size())) {
        throw DriverError(name + " is not running");
    }
    return readLine();
}

int ChildProcess::finish() {
    if (isRunning()) {
        int status = 0;
        shutdown(channel, SHUT_WR);
        // Setting the id to 0 makes further calls return the stored status instead of waiting for
        // the same child again.
        waitpid(std::exchange(id, 0), &status, 0);
        exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return exitStatus;
}

int ChildProcess::terminate() {
    if (isRunning()) {
        ::kill(id, SIGTERM);
    }
    return finish();
}

void ChildProcess::kill() {
    if (isRunning()) {
        ::kill(id, SIGKILL);
        finish();
    }
}

} // namespace brackwell
