// What the game and its driver share in starting up: their options, and the root of the scene.
#pragma once

#include "platform/PlatformOptions.h"

#include <functional>
#include <string>
#include <vector>

namespace brackwell::App {

// Throws std::invalid_argument, with a text for the user. Of an option given twice, the last counts.
PlatformOptions parseOptions(const std::vector<std::string>& arguments);

// The whole of a program's main: answers --help with `introduction` and the options, reports failures on standard
// error, and otherwise gives what `body` returns.
int runProgram(int argc, char** argv, const std::string& introduction,
               const std::function<int(const PlatformOptions&)>& body);

// Builds the root template in the open scene. Throws when the app's resources are missing.
void start();

} // namespace brackwell::App
