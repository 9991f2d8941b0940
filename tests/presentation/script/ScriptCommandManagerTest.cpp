/*
 * Tests how a script command text is split into a name and an argument, and what is logged for a
 * name that is not registered.
 */
#include "presentation/script/ScriptCommandManager.h"

#include "engine/core/Log.h"

#include <gmock/gmock.h>

namespace brackwell {
namespace {

using testing::ElementsAre;

struct RecordingCommand : ScriptCommand {
    void execute(const std::string& argument) override { arguments.push_back(argument); }

    std::vector<std::string> arguments;
};

TEST(ScriptCommandManager, TheNameIgnoresCaseAndTheArgumentIsAllAfterTheFirstColon) {
    auto command = std::make_unique<RecordingCommand>();
    // The command is handed over below, so its list is reached through a reference. Moving the
    // unique_ptr leaves the object itself in place.
    const auto& arguments = command->arguments;
    ScriptCommandManager::add("openurl", std::move(command));
    for (const char* text : {"openurl", "OpenURL:Privacy_Policy", "openurl:a:B:c"}) {
        ScriptCommandManager::execute(text);
    }
    EXPECT_THAT(arguments, ElementsAre("", "Privacy_Policy", "a:B:c"));
}

TEST(ScriptCommandManager, OnlyAnUnknownNameIsReported) {
    std::vector<std::string> lines;
    const int hook = Log::addHook([&](LogType, const std::string& message) { lines.push_back(message); });
    for (const char* text : {"match3", "Match5", "match7:x", "Explosion:Big", ""}) {
        ScriptCommandManager::execute(text);
    }
    // The hook writes to the local lines, so it has to be removed before they go out of scope.
    Log::removeHook(hook);
    // The name is reported in lower case and without its argument, and an empty text counts as an
    // unknown empty name.
    EXPECT_THAT(lines, ElementsAre("Unrecognized ScriptCommand: explosion", "Unrecognized ScriptCommand: "));
}

} // namespace
} // namespace brackwell
