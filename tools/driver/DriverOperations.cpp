/*
 * Builds the shared operations on answer(), the one function that a subclass must supply. run()
 * sends the words and passes the reply line to requireOk(), which turns a failure into an
 * exception.
 */
#include "driver/DriverOperations.h"

#include "driver/ShellWords.h"

#include <fmt/core.h>

#include <algorithm>

namespace brackwell {

// A reply without "ok" counts as a failure, and one without "error" is quoted whole in the
// message.
JSON requireOk(const std::string& replyLine, const std::string& subject) {
    JSON reply(replyLine, false);
    if (!reply.getValue("ok", false)) {
        throw DriverError(fmt::format("{0}: {1}", subject, reply.getValue("error", replyLine)));
    }
    return reply;
}

JSON DriverOperations::run(const Words& command) {
    return requireOk(answer(command), joinShellWords(command));
}

void DriverOperations::wait(double seconds) {
    run({"wait", fmt::format("{0}", seconds)});
}

std::optional<std::string> DriverOperations::pref(const std::string& key) {
    const JSON reply = run({"pref", key});
    // A missing value gives nullopt, which is distinct from a stored empty text.
    return reply.hasKey("value") ? std::optional(reply.getValue("value", "")) : std::nullopt;
}

void DriverOperations::choose(const std::string& target) {
    settle();
    tap(target);
    settle();
}

bool DriverOperations::shows(const std::string& text) {
    // The text must lie within a single label.
    return std::ranges::any_of(texts(),
                               [&](const std::string& label) { return label.find(text) != std::string::npos; });
}

} // namespace brackwell
