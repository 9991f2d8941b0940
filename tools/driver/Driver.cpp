/*
 * Turns a command in words into a call of the registered extension of that name, and its result
 * into one line of JSON. answer() finds the command, checks the number of words and runs it;
 * whatever is thrown on the way as a std::exception becomes a reply with "ok" false, so a bad
 * command does not end the process. Targets are looked up by name in the same way, through
 * locate().
 */
#include "driver/Driver.h"

#include "driver/Extensions.h"
#include "driver/ShellWords.h"
#include "shell/App.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace brackwell {
namespace {

template <class Extension>
const Extension* findNamed(std::string_view name) {
    for (const Extension* extension : Extension::all()) {
        const std::string_view usage = extension->usage;
        // The name ends at the first space or colon: "drag TARGET TARGET" is found as drag,
        // "cell:X,Y" as cell, and "trash" as a whole.
        if (usage.substr(0, usage.find_first_of(" :")) == name) {
            return extension;
        }
    }
    return nullptr;
}

// Both counts include the command's own name: "drag TARGET TARGET" needs 3 words and takes no
// more. Words in brackets are not required, and only a last word ending in "..." lifts the upper
// limit.
void checkWordCount(const DriverCommand& command, std::size_t count) {
    const Words usage = splitShellWords(command.usage);
    const std::size_t required = std::ranges::count_if(usage, [](const auto& word) { return !word.starts_with('['); });
    if (count < required || (count > usage.size() && !usage.back().ends_with("..."))) {
        throw DriverError(fmt::format("usage: {0}", command.usage));
    }
}

} // namespace

Driver::Driver(const PlatformOptions& options, LocalServer* server) : harness(options), server(server) {
    App::start();
    harness.step();
}

std::string Driver::answer(const Words& command) {
    try {
        // at() throws for an empty command, which thus gets a failure line too.
        const auto* found = findNamed<DriverCommand>(command.at(0));
        if (!found) {
            throw DriverError(fmt::format("unknown command \"{0}\"", command[0]));
        }
        checkWordCount(*found, command.size());
        Dictionary reply{{"ok", true}};
        found->run(*this, {command.begin() + 1, command.end()}, reply);
        return JSON::createJsonString(reply);
    } catch (const std::exception& failure) {
        return failureLine(failure.what());
    }
}

std::string Driver::failureLine(const std::string& error) {
    return JSON::createJsonString(Dictionary{{"ok", false}, {"error", error}});
}

// A named kind comes first, with all that follows the first colon as its argument. Only a target
// without a colon, but with a comma, is read as a pair of pixels.
Vec2 Driver::locate(const std::string& target) {
    const std::size_t colon = target.find(':');
    if (const auto* kind = findNamed<DriverTarget>(target.substr(0, colon))) {
        return kind->locate(colon == std::string::npos ? "" : target.substr(colon + 1));
    }
    if (colon != std::string::npos || target.find(',') == std::string::npos) {
        throw DriverError(fmt::format("unknown target \"{0}\"", target));
    }
    const Vec2 fromTop = parsePair(target);
    // Pairs count from the top and the result from the bottom: in a window 600 high, "10,20"
    // becomes 10, 580.
    return {fromTop.x, static_cast<float>(Platform::window().height()) - fromTop.y};
}

std::string Driver::describeCommands() {
    // The set puts the lines in alphabetical order, whatever the order of registration.
    std::set<std::string> lines;
    for (const DriverCommand* command : DriverCommand::all()) {
        lines.insert(fmt::format("  {0:<24} {1}\n", command->usage, command->help));
    }
    std::string text = "Commands:\n";
    for (const std::string& line : lines) {
        text += line;
    }
    text += "\nTargets: ";
    for (const DriverTarget* target : DriverTarget::all()) {
        text += fmt::format("{0}  ", target->usage);
    }
    return text + "X,Y (pixels from the top left)\n";
}

} // namespace brackwell
