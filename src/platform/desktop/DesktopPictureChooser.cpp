/*
 * Runs a file chooser as a child process and gathers the path that it prints through a pipe.
 * `open` starts the first command that will spawn, and `takeChoice` is then polled: it never
 * blocks, and hands out each result once, be it a picture, a cancellation or an error. A
 * `processId` of 0 means that no chooser is running, which both methods go by.
 */
#include "platform/desktop/DesktopPictureChooser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <climits>
#include <csignal>

namespace brackwell {
namespace {

constexpr int CANCELLED_STATUS = 1;

} // namespace

DesktopPictureChooser::DesktopPictureChooser(std::vector<Command> candidates) : commands(std::move(candidates)) {}

DesktopPictureChooser::~DesktopPictureChooser() {
    if (processId > 0) {
        kill(processId, SIGKILL);
        // Reaps the child, which would otherwise stay behind as a zombie for as long as the game
        // runs.
        waitpid(processId, nullptr, 0);
    }
}

std::vector<DesktopPictureChooser::Command> DesktopPictureChooser::usualCommands() {
    const std::string title = "Choose a picture";
    const std::string patterns = "*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG";
    return {{"zenity", "--file-selection", "--title=" + title, "--file-filter=Pictures | " + patterns},
            {"kdialog", "--title", title, "--getopenfilename", ".", "Pictures (" + patterns + ")"}};
}

void DesktopPictureChooser::open() {
    // A second call while a chooser is open does nothing. `none_of` stops at the first command
    // that starts, and is true for an empty list too.
    if (processId == 0) {
        didFailToStart = std::ranges::none_of(commands, [this](const Command& command) { return start(command); });
    }
}

// Takes a copy, since spawning wants pointers to writable characters, and `words` points into
// these strings.
bool DesktopPictureChooser::start(Command command) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) {
        return false;
    }
    output = FileDescriptor(ends[0]);
    const FileDescriptor childsEnd(ends[1]);
    fcntl(output.get(), F_SETFL, O_NONBLOCK);

    // One more than the command has, left null, as the end of the argument list.
    std::vector<char*> words(command.size() + 1);
    std::ranges::transform(command, words.begin(), [](std::string& word) { return word.data(); });
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy on standard output stays open in the new program, while both original ends close
    // there through `O_CLOEXEC`.
    posix_spawn_file_actions_adddup2(&actions, childsEnd.get(), STDOUT_FILENO);
    // The chooser must not hold on to the game's sockets and locks.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    if (posix_spawnp(&processId, words.front(), &actions, nullptr, words.data(), environ) != 0) {
        processId = 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    return processId != 0;
}

void DesktopPictureChooser::readOutput() {
    std::array<char, PATH_MAX> buffer{};
    for (ssize_t count = 0; (count = read(output.get(), buffer.data(), buffer.size())) > 0;) {
        printed.append(buffer.data(), count);
    }
}

std::optional<PictureChoice> DesktopPictureChooser::takeChoice() {
    if (std::exchange(didFailToStart, false)) {
        return PictureChoice{.error = "PictureChooser: no file chooser was found. Install zenity or kdialog."};
    }
    if (processId == 0) {
        return std::nullopt;
    }
    int status = 0;
    // Asked before the last read: once the child has ended, all that it wrote is in the pipe. The
    // other way round, a path printed between the two calls would be lost.
    const bool hasEnded = waitpid(processId, &status, WNOHANG) != 0;
    readOutput();
    if (!hasEnded) {
        return std::nullopt;
    }
    processId = 0;
    output = FileDescriptor();
    std::string path = std::exchange(printed, {});
    // Only the newline that the chooser adds goes, so a file name that itself ends in one stays
    // whole.
    if (path.ends_with('\n')) {
        path.pop_back();
    }
    // Status 0 is a choice and 1 a cancellation; 2 and above, or death by a signal, count as a
    // failure.
    if (!WIFEXITED(status) || WEXITSTATUS(status) > CANCELLED_STATUS) {
        return PictureChoice{.error = "PictureChooser: the file chooser failed."};
    }
    return WEXITSTATUS(status) == CANCELLED_STATUS || path.empty() ? PictureChoice{} : PictureChoice::load(path);
}

} // namespace brackwell
