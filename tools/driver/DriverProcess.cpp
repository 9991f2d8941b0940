/*
 * Passes commands to an app in a child process, one line out and one line back. The options become
 * arguments for its command line, and the inherited operations then work through answer() as they
 * do within one process.
 */
#include "driver/DriverProcess.h"

#include "driver/ShellWords.h"

#include <fmt/core.h>

namespace brackwell {
namespace {

Words asArguments(const PlatformOptions& options) {
    Words arguments;
    // An empty value leaves the option out, so a width or dpi of 0 is not passed on.
    const auto add = [&](const char* name, const std::string& value) {
        if (!value.empty()) {
            arguments.insert(arguments.end(), {name, value});
        }
    };
    add("--data", options.dataFolder);
    add("--size", options.width > 0 ? fmt::format("{0}x{1}", options.width, options.height) : "");
    add("--dpi", options.dpi > 0 ? fmt::format("{0:.0f}", options.dpi) : "");
    add("--env", options.environment);
    add("--server", options.server);
    add("--ca", options.extraCertificateFile);
    if (options.isOffline) {
        arguments.emplace_back("--offline");
    }
    return arguments;
}

} // namespace

DriverProcess::DriverProcess(const PlatformOptions& options) : process("quillory-drive", asArguments(options)) {
    // The answer can come only when the child is reading commands, so this waits for its start,
    // and throws if it ends first.
    process.ask("wait 0");
}

std::string DriverProcess::answer(const Words& command) {
    const std::string line = joinShellWords(command);
    // A line break inside a command would reach the child as two lines, and its replies would no
    // longer match the questions.
    if (command.empty() || line.find('\n') != std::string::npos) {
        return R"({"ok":false,"error":"a command must be one line"})";
    }
    return process.ask(line);
}

} // namespace brackwell
