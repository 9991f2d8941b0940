/*
 * Keeps commands in one shared map and runs them by name, at once or after a wait. Both add and
 * execute lower the name's case, so the keys of the built-in entries must be lower case too.
 */
#include "presentation/script/ScriptCommandManager.h"

#include "common/text/Text.h"
#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "presentation/script/CueScriptCommands.h"
#include "presentation/script/InvalidSwapScriptCommand.h"

#include <map>

namespace brackwell::ScriptCommandManager {
namespace {

using Commands = std::map<std::string, std::shared_ptr<ScriptCommand>>;

Commands& commands() {
    // Built on first use, so add works at any point of start-up.
    static Commands all = {
        {"invalidswap", std::make_shared<InvalidSwapScriptCommand>()},
        {"match3", std::make_shared<Match3ScriptCommand>()},
        {"match5", std::make_shared<Match5ScriptCommand>()},
        {"match7", std::make_shared<Match7ScriptCommand>()},
    };
    return all;
}

// Takes the text by value, since it must last through the wait. An unknown name is reported only
// afterwards.
Task<> executeLater(std::string commandText, float seconds) {
    co_await waitSeconds(seconds);
    execute(commandText);
}

} // namespace

void add(const std::string& name, std::unique_ptr<ScriptCommand> command) {
    commands()[Common::toLower(name)] = std::move(command);
}

void execute(const std::string& commandText) {
    // Only the first colon splits: "Name:a:b" runs "name" with "a:b". Without a colon the whole
    // text is the name.
    const size_t colon = commandText.find(':');
    const std::string name = Common::toLower(commandText.substr(0, colon));
    const auto found = commands().find(name);
    if (found == commands().end()) {
        Log::warning("Unrecognized ScriptCommand: {0}", name);
        return;
    }
    found->second->execute(colon == std::string::npos ? "" : commandText.substr(colon + 1));
}

void executeDelayed(const std::string& commandText, float seconds) {
    executeLater(commandText, seconds);
}

} // namespace brackwell::ScriptCommandManager
