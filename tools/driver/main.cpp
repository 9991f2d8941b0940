/*
 * Runs a session of commands from standard input. drive() fills in the missing options, starts a
 * local server if one is needed, and then builds the one driver that every line goes through in
 * turn. A command that fails with a DriverError gets a failure reply and the session goes on, but
 * the exit code remembers it.
 */
#include "driver/Driver.h"
#include "driver/LocalServer.h"
#include "driver/ShellWords.h"
#include "platform/desktop/DesktopDevice.h"
#include "shell/App.h"

#include <iostream>

using namespace brackwell;

namespace {

constexpr const char* INTRODUCTION = R"(Usage: quillory-drive [OPTION...] < COMMANDS

Runs the game without a window, on a virtual clock, and answers each line of standard input with a line of JSON.
Unless given --server or --offline it runs a local server of its own, with its data under --data.

)";

// None for a line with no command on it.
std::optional<std::string> answerLine(Driver& driver, const std::string& line) {
    try {
        const Words command = splitShellWords(line);
        return command.empty() ? std::nullopt : std::optional(driver.answer(command));
    } catch (const DriverError& failure) {
        return Driver::failureLine(failure.what());
    }
}

int drive(PlatformOptions options) {
    if (options.dataFolder.empty()) {
        options.dataFolder = DesktopDevice::defaultDataFolder();
    }
    if (options.environment.empty()) {
        options.environment = "local";
    }
    std::optional<LocalServer> server;
    if (options.server.empty() && !options.isOffline) {
        // Has to come before the driver, which is built from the same options and a pointer to
        // this server. Being declared first, the server also outlives it.
        server.emplace(options.dataFolder + "/server").admit(options);
    }
    Driver driver(options, server ? &*server : nullptr);

    bool didAllWork = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (const std::optional<std::string> reply = answerLine(driver, line)) {
            // Once false, this stays false. Failure is told by the prefix, so a good reply must
            // begin with its "ok" key.
            didAllWork = didAllWork && reply->starts_with(R"({"ok":true)");
            // Flushed each time, because a program at the other end of a pipe may wait for this
            // reply before it sends its next line.
            std::cout << *reply << '\n' << std::flush;
        }
    }
    return didAllWork ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    return App::runProgram(argc, argv, INTRODUCTION + Driver::describeCommands(), drive);
}
