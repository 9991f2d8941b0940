// Runs commands written as "name" or "name:argument", with the name in any case. It starts with the commands that
// this layer can serve; those that open screens above it ("openurl", "inbox", "friends") are added at start-up.
#pragma once

#include "presentation/script/ScriptCommand.h"

#include <memory>
#include <string>

namespace brackwell::ScriptCommandManager {

// Takes the place of an earlier command of that name.
void add(const std::string& name, std::unique_ptr<ScriptCommand> command);

void execute(const std::string& commandText);

// Waits in game time, and outlives whatever screen or sound asked for it.
void executeDelayed(const std::string& commandText, float seconds);

} // namespace brackwell::ScriptCommandManager
