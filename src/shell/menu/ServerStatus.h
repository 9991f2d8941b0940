// The status document on the game's web host. It names the API server to use, and says when that is down.
#pragma once

#include "engine/core/Task.h"

#include <string>

namespace brackwell::ServerStatus {

// Takes on the document's API domain, and gives the text to show if the game is down for maintenance. A document that
// can't be had or read changes nothing.
Task<std::optional<std::string>> check();

} // namespace brackwell::ServerStatus
